/*
 * Forwards each host call to the engine's shared director, its touch and keypad dispatchers, the
 * application object or the game's native callbacks. It keeps no state of its own. surfaceCreated
 * has to come first, because it creates the application and settles the window height that the
 * touch functions use to flip y.
 */
#include "host/jni/EntryPoints.h"

#include <cmath>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/media/RenderDevice.h"
#include "engine/platform/Application.h"
#include "game/app/GameApplication.h"
#include "game/app/NativeCallbacks.h"

using engine::Director;

namespace oxu {

namespace {

// Flips y against the director's current window height: in a 960 high window, y = 100 becomes 860,
// while x is unchanged.
engine::Vec2 toGl(float x, float y) {
    return {x, Director::shared().getWinSize().height - y};
}

}  // namespace

void surfaceCreated(int width, int height) {
    // An existing application means the game has already started, so width and height are ignored
    // here and the window size stays as it was.
    if (engine::Application::shared()) {
        engine::RenderDevice::reloadTextures();
        engine::NotificationCenter::shared().postNotification("event_come_to_foreground");
        return;
    }
    Director& director = Director::shared();
    // The size is set before the launch below, so the application starts with it already in place.
    if (width > 0 && height > 0) {
        director.setWinSize({static_cast<float>(width), static_cast<float>(height)});
    } else {
        engine::Size s = director.getWinSize();
        engine::log("native init: surface size %d x %d is not usable; keeping %.0f x %.0f", width, height,
                    s.width, s.height);
    }
    // The application object lives as long as the process; it registers itself as the shared one.
    auto* app = new GameApplication();
    if (!app->applicationDidFinishLaunching()) {
        engine::log("native init: the application did not start");
        director.end();
    }
}

void frame(double seconds) {
    // A NaN, infinite or negative time becomes 0, so the main loop still runs but no bad step
    // reaches it.
    if (!std::isfinite(seconds) || seconds < 0) seconds = 0;
    Director::shared().mainLoop(seconds);
}

void touchBegan(int id, float x, float y) {
    Director::shared().getTouchDispatcher().touchBegan(id, toGl(x, y));
}

void touchMoved(int id, float x, float y) {
    Director::shared().getTouchDispatcher().touchMoved(id, toGl(x, y));
}

void touchEnded(int id, float x, float y) {
    Director::shared().getTouchDispatcher().touchEnded(id, toGl(x, y));
}

void touchCancelled(int id, float x, float y) {
    Director::shared().getTouchDispatcher().touchCancelled(id, toGl(x, y));
}

void backKey() {
    Director::shared().getKeypadDispatcher().dispatchBackKey();
}

void enterBackground() {
    // Touches are cancelled before the application's hook runs, and also when there is no
    // application yet.
    Director::shared().getTouchDispatcher().cancelAllTouches();
    if (auto* app = engine::Application::shared()) app->applicationDidEnterBackground();
}

void enterForeground() {
    if (auto* app = engine::Application::shared()) app->applicationWillEnterForeground();
}

// The callbacks run on the host's thread; game/app/NativeCallbacks.h says what each keeps at once and
// what it queues for the game thread.
void updateFreeGiftPoint(int points) {
    nativeFreeGiftPointsUpdated(points);
}

void completeFreeGift() {
    nativeFreeGiftCompleted();
}

void completeVideoPlay(bool completed) {
    nativeVideoPlayCompleted(completed);
}

void purchaseInAppComplete(int result) {
    nativeInAppPurchaseCompleted(result);
}

}  // namespace oxu
