#include "game/app/NativeCallbacks.h"

#include "game/app/ActivityClassHelper.h"

void nativeFreeGiftPointsUpdated(int points) {
    ActivityClassHelper::freeGiftPointsUpdate(points);
}
void nativeFreeGiftCompleted() {
    ActivityClassHelper::freeGiftsComplete();
}
void nativeVideoPlayCompleted(bool completed) {
    ActivityClassHelper::videoAdComplete(completed);
}
void nativeInAppPurchaseCompleted(int result) {
    ActivityClassHelper::purchaseInAppComplete(result);
}
