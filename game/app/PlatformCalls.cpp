/*
 * Carries the pages' requests to the host bridge, the settings store or the notification center.
 * Many requests are also counted in a shared record before they are forwarded, so the count holds
 * whatever the host does. Coin packs take the longest path: a purchase raises a stored count of
 * open requests, the host's report pays coins against that count, and a notification then tells
 * the pages. Balances and counts are changed inside a store update, so that reading and writing
 * form one step.
 */
#include "game/app/PlatformCalls.h"

#include <climits>

#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/SettingsStore.h"
#include "game/app/ActivityClassHelper.h"
#include "game/app/SaturatingAdd.h"

namespace {
// How many coin-pack purchases the host was asked for and has not reported bought.
constexpr const char* kCoinPackRequests = "COINPACKREQUESTS";
}  // namespace

void PlatformCalls::bannerAdShowCall() {
    ++requests.bannerShows;
    ActivityClassHelper::bannerAdShow();
}
void PlatformCalls::bannerAdHideCall() {
    ++requests.bannerHides;
    ActivityClassHelper::bannerAdHide();
}
void PlatformCalls::gameOverAdCall() {
    ++requests.fullScreenAds;
    ActivityClassHelper::fullViewAdShow();
}

void PlatformCalls::callGameCenter() {
    ++requests.leaderboardShows;
    ActivityClassHelper::allLeaderboardsShow();
}
// The first argument selects the leaderboard: 0 here, 1 in reportScoreWar.
void PlatformCalls::reportScoreSurvival(int score) {
    ++requests.survivalScoreReports;
    requests.lastSurvivalScore = score;
    ActivityClassHelper::scoreSubmitt(0, score);
}
void PlatformCalls::reportScoreWar(int score) {
    ++requests.warScoreReports;
    requests.lastWarScore = score;
    ActivityClassHelper::scoreSubmitt(1, score);
}

void PlatformCalls::fbAppShareCall() {
    ActivityClassHelper::facebookAppShare();
}
void PlatformCalls::twAppShareCall() {
    ActivityClassHelper::twitterAppShare();
}
void PlatformCalls::mailShareCall() {
    ++requests.mailShares;
    ActivityClassHelper::mailAppShare();
}
void PlatformCalls::kbzScoreSubmit(int score, const std::string& mode, int seconds) {
    ++requests.scoreSubmits;
    requests.lastSubmittedScore = score;
    requests.lastSubmittedMode = mode;
    requests.lastSubmittedTime = seconds;
}

void PlatformCalls::fbScoreShareCall(int score) {
    ++requests.scoreShares;
    requests.lastSharedScore = score;
    ActivityClassHelper::facebookScoreShare(score);
}
void PlatformCalls::twScoreShareCall(int score) {
    ++requests.scoreShares;
    requests.lastSharedScore = score;
    ActivityClassHelper::twitterScoreShare(score);
}

void PlatformCalls::moreAppsCall() {
    ActivityClassHelper::moreAppCall();
}
void PlatformCalls::userSuportCall() {
    ++requests.userSupports;
    ActivityClassHelper::userSupportCall();
}

void PlatformCalls::freeGiftPageCall(bool) {
    ActivityClassHelper::freeGiftsCall();
}
bool PlatformCalls::isFreeGiftPageApeared() {
    return ActivityClassHelper::isFreeGiftApeared();
}
void PlatformCalls::freeGiftPageCancel() {
    ActivityClassHelper::freeGiftsCancel();
}

void PlatformCalls::freeGiftUpdatePoint(int points) {
    // The read belongs inside the update: done outside, points added by another thread between the
    // read and the write would be lost.
    engine::SettingsStore::shared().update([points](engine::SettingsStore& settings) {
        settings.setInt("KBZ-SDK-POINTS", saturatingAdd(settings.getInt("KBZ-SDK-POINTS", 0), points));
    });
}

void PlatformCalls::freeGiftComplet() {
    engine::NotificationCenter::shared().postNotification("test");
}

int PlatformCalls::getReardValue(const std::string&) {
    // One step under the store's guard: points the host reports meanwhile wait for the next collection.
    int points = 0;
    engine::SettingsStore::shared().update([&points](engine::SettingsStore& settings) {
        points = settings.getInt("KBZ-SDK-POINTS", 0);
        settings.setInt("KBZ-SDK-POINTS", 0);
    });
    return points;
}

// The position found also indexes kCoinPackCoins, so both tables must keep the same order: the
// medium pack's identifier gives 1, which pays 4500.
int PlatformCalls::coinPackIndex(const std::string& productId) {
    for (int i = 0; i < 4; ++i)
        if (productId == kCoinPackIds[i]) return i;
    return -1;
}

void PlatformCalls::purchaseInAppProductWithId(const std::string& productId) {
    const int pack = coinPackIndex(productId);
    // The request is counted before the host is asked, because a report that arrived first would
    // find nothing outstanding and pay nothing. An unknown identifier is not counted, yet the host
    // is still called, with -1.
    if (pack >= 0) {
        engine::SettingsStore::shared().update([](engine::SettingsStore& settings) {
            settings.setInt(kCoinPackRequests, saturatingAdd(settings.getInt(kCoinPackRequests, 0), 1));
        });
    }
    ActivityClassHelper::purchaseInAppItem(pack);
}

void PlatformCalls::creditCoinPack(int result) {
    // This check must come before any use of kCoinPackCoins, which has entries only for 0 to 3.
    if (result < 0 || result > 3) {
        engine::log("Coin pack: the host reports %d, no pack bought; nothing is credited", result);
        return;
    }
    engine::SettingsStore::shared().update([result](engine::SettingsStore& settings) {
        // This local count hides the class's static record of the same name within the lambda.
        const int requests = settings.getInt(kCoinPackRequests, 0);
        if (requests <= 0) {
            engine::log(
                "Coin pack: the host reports pack %d, but no purchase is outstanding; nothing is credited",
                result);
            return;
        }
        const int coins = settings.getInt("NUMBEROFCOINS", 0);
        // The test only decides whether to log; saturatingAdd does the limiting. Subtracting from
        // INT_MAX keeps the test itself from overflowing: a balance of 2147483000 plus 2000 stops
        // at 2147483647.
        if (coins > INT_MAX - kCoinPackCoins[result])
            engine::log("Coin pack: the balance stops at %d", INT_MAX);
        // Coins and count change in the same update, so a repeated report cannot be paid twice
        // from one request. With 500 coins and one request open, pack 1 leaves 5000 coins and no
        // open request.
        settings.setInt("NUMBEROFCOINS", saturatingAdd(coins, kCoinPackCoins[result]));
        settings.setInt(kCoinPackRequests, requests - 1);
    });
}

void PlatformCalls::purchaseInGameProductWithId(const std::string& id) {
    engine::log("In-game product %s bought", id.c_str());
}

// The notification carries the result raised by one, so pack 0 arrives as 1 and a result of -1 as
// 0; listeners have to allow for that shift.
void PlatformCalls::inAppResult(int result) {
    // A result at the top of the int range would wrap when raised by one; it can name no pack anyway.
    const int carried = result == INT_MAX ? INT_MAX : result + 1;
    engine::NotificationCenter::shared().postNotification("BuyCoinsNotification",
                                                          engine::Integer::create(carried));
}

void PlatformCalls::oxuClassicOpen(int) {
    ++requests.siblingOpens;
    ActivityClassHelper::openOXUClassic();
}
// Stops the director's animation until resumeDirectorAnim starts it again.
void PlatformCalls::stopDirectorAnim() {
    engine::Director::shared().stopAnimation();
}
void PlatformCalls::resumeDirectorAnim() {
    engine::Director::shared().startAnimation();
}
