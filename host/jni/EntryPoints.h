#pragma once

// The library's entry points: what a host calls to run the game. The Java host reaches them through
// the JNI exports of the library (JniExports.cpp); the desktop program calls them directly. Apart from
// the four callbacks, every entry point runs on the game thread.
namespace oxu {

// A drawing surface of width x height pixels exists. The first one sets the window size and starts the
// game's application object; a later one (the GL context was lost and made anew) reloads the textures
// and posts "event_come_to_foreground".
void surfaceCreated(int width, int height);
// Runs one frame of `seconds` (the host's clock: the fixed step headless, the elapsed time in a window).
void frame(double seconds);

// Touches by pointer id, at window coordinates with y growing downwards; the engine receives them in
// GL coordinates (y growing upwards from the bottom edge).
void touchBegan(int id, float x, float y);
void touchMoved(int id, float x, float y);
void touchEnded(int id, float x, float y);
void touchCancelled(int id, float x, float y);
void backKey();

// The application goes to the background and returns (the application object's hooks). Touches that
// are down when it leaves are cancelled.
void enterBackground();
void enterForeground();

// The host's native callbacks. Any thread may call them, frames running or not: what a callback must keep
// is in the settings store, on disk, before it returns; its work on nodes, labels and notifications is
// queued for the game thread, where it runs at the start of the next frame, in arrival order.
void updateFreeGiftPoint(int points);
void completeFreeGift();
void completeVideoPlay(bool completed);
void purchaseInAppComplete(int result);

// The JNI version the library answers when it is loaded (1.4).
constexpr int kJniVersion = 0x00010004;

}  // namespace oxu
