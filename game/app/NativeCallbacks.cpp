#include "game/app/NativeCallbacks.h"

#include "engine/base/Log.h"

void nativeFreeGiftPointsUpdated(int points) {
    engine::log("host callback: updateFreeGiftPoint(%d)", points);
}

void nativeFreeGiftCompleted() {
    engine::log("host callback: completeFreeGift()");
}

void nativeVideoPlayCompleted(bool completed) {
    engine::log("host callback: completeVideoPlay(%s)", completed ? "true" : "false");
}

void nativeInAppPurchaseCompleted(int result) {
    engine::log("host callback: purchaseInAppComplete(%d)", result);
}
