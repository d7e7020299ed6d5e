#pragma once

#include <functional>

namespace engine {
class SettingsStore;
}

// The work of the host's four native callbacks. The library's entry points call these on whatever thread
// the host uses, while the game runs or while it is in the background (frames stopped), and the process
// may end soon after. So each callback is split in two, through runHostCallback:
// - what must survive the process (points, coins) is written to the settings store at once, on the
//   host's thread, under the store's guard, and flushed before the callback returns;
// - what touches nodes, labels or notifications is queued for the game thread and runs at the start of
//   the next frame that runs, in arrival order.
// A new callback, or a new persistent effect of one, follows the same split.

// Runs `keep` at once through SettingsStore::update (guarded, flushed before this returns), then queues
// `then` for the game thread. Either may be empty.
void runHostCallback(const std::function<void(engine::SettingsStore&)>& keep, std::function<void()> then);

// The offer wall reports earned points: they are added to the waiting points at once.
void nativeFreeGiftPointsUpdated(int points);
// The offer wall reports a completed free gift: "test" is posted on the game thread.
void nativeFreeGiftCompleted();
// A video ad has finished playing; nothing follows from it.
void nativeVideoPlayCompleted(bool completed);
// A coin-pack purchase has ended; `result` is the pack index when it succeeded. The pack's coins are
// credited at once for an outstanding request (PlatformCalls::creditCoinPack); "BuyCoinsNotification"
// is posted on the game thread.
void nativeInAppPurchaseCompleted(int result);
