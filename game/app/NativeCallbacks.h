#pragma once

// The work of the host's four native callbacks. The library's entry points queue each callback to the
// game thread as it arrives (from whatever thread the host uses), so these run on the game thread at
// the start of the next frame, in arrival order.
//
// Each passes the callback on through the host bridge to the platform facade.

// The offer wall reports earned points.
void nativeFreeGiftPointsUpdated(int points);
// The offer wall reports a completed free gift.
void nativeFreeGiftCompleted();
// A video ad has finished playing; nothing follows from it.
void nativeVideoPlayCompleted(bool completed);
// A coin-pack purchase has ended; `result` is the pack index when it succeeded.
void nativeInAppPurchaseCompleted(int result);
