/*
 * Routes each host report through one helper that stores first and queues second, so the queued
 * part finds the stored values already written.
 */
#include "game/app/NativeCallbacks.h"

#include "engine/core/MainThreadQueue.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/ActivityClassHelper.h"
#include "game/app/PlatformCalls.h"

using engine::SettingsStore;

void runHostCallback(const std::function<void(SettingsStore&)>& keep, std::function<void()> then) {
    // A failed flush is logged by the store; the change stays pending for its next flush.
    if (keep) SettingsStore::shared().update(keep);
    if (then) engine::MainThreadQueue::shared().post(std::move(then));
}

void nativeFreeGiftPointsUpdated(int points) {
    runHostCallback([points](SettingsStore&) { ActivityClassHelper::freeGiftPointsUpdate(points); }, nullptr);
}
void nativeFreeGiftCompleted() {
    runHostCallback(nullptr, [] { ActivityClassHelper::freeGiftsComplete(); });
}
void nativeVideoPlayCompleted(bool completed) {
    runHostCallback(nullptr, [completed] { ActivityClassHelper::videoAdComplete(completed); });
}
void nativeInAppPurchaseCompleted(int result) {
    // creditCoinPack calls SettingsStore::update itself, so here it runs inside the outer update:
    // the store's guard has to allow nesting on one thread. Listeners notified later read the
    // balance after the credit.
    runHostCallback([result](SettingsStore&) { PlatformCalls::creditCoinPack(result); },
                    [result] { ActivityClassHelper::purchaseInAppComplete(result); });
}
