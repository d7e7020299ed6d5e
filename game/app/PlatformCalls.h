#pragma once

#include <string>

// Product identifiers of the four coin packs; the host receives their index 0 to 3.
inline constexpr const char* kSmallCoinPackId = "org.oxu.game.smallcoinpack";
inline constexpr const char* kMediumCoinPackId = "org.oxu.game.mediumcoinpack";
inline constexpr const char* kLargeCoinPackId = "org.oxu.game.largecoinpack";
inline constexpr const char* kStockpileOfCoinsId = "org.oxu.game.stockpileofcoins";
inline constexpr const char* kCoinPackIds[4] = {kSmallCoinPackId, kMediumCoinPackId, kLargeCoinPackId,
                                                kStockpileOfCoinsId};
// The coins each pack pays when the host reports it bought.
inline constexpr int kCoinPackCoins[4] = {2000, 4500, 7000, 10000};

// This platform's fixed answers of the facade. Tests change them to walk the pages' other branches and
// put them back with `PlatformCalls::answers = {}`.
struct PlatformAnswers {
    bool fbButtonShow = true;
    bool pushHolderAdAvailable = false;
    int oxuClassicIdentity = 1;
};

// What the pages asked of the host so far, counted by the facade because a host may not answer at all.
struct PlatformRequests {
    int bannerShows = 0;
    int bannerHides = 0;
    int userSupports = 0;
    int siblingOpens = 0;
    int fullScreenAds = 0;
    int leaderboardShows = 0;
    // The War leaderboard reports and the score submits, with the last of each.
    int warScoreReports = 0;
    int lastWarScore = 0;
    int scoreSubmits = 0;
    int lastSubmittedScore = 0;
    std::string lastSubmittedMode;
    int lastSubmittedTime = 0;
    // The Facebook and Twitter score shares, with the score of the last.
    int scoreShares = 0;
    int lastSharedScore = 0;
    // The Survival leaderboard reports, with the last, and the mail shares.
    int survivalScoreReports = 0;
    int lastSurvivalScore = 0;
    int mailShares = 0;
};

// The one interface through which pages reach platform services. Each operation forwards to the host
// bridge, keeps a little state in the settings store, posts a notification, or gives this platform's
// fixed answer. Callers never need to know which.
class PlatformCalls {
public:
    PlatformCalls() = delete;

    // This platform's fixed answers (tests change them) and what was asked of the host so far.
    static inline PlatformAnswers answers;
    static inline PlatformRequests requests;

    // --- ads ----------------------------------------------------------------------------------------
    static void bannerAdShowCall();
    static void bannerAdHideCall();
    static void gameOverAdCall();
    static void initPauseAdd() {}
    static void showPauseMenuAd(bool) {}
    static bool isPushHolderAdAvailabel() { return answers.pushHolderAdAvailable; }
    static void pushHolderAdShow() {}

    // --- leaderboards and scores --------------------------------------------------------------------
    static void callGameCenter();
    static void reportScoreSurvival(int score);
    static void reportScoreWar(int score);
    // Counted only: this platform has no score service of its own.
    static void kbzScoreSubmit(int score, const std::string& mode, int seconds);
    static void submitScoreSurvival() {}
    static void submitScoreWar() {}

    // --- shares -------------------------------------------------------------------------------------
    static void fbAppShareCall();
    static void twAppShareCall();
    static void mailShareCall();
    static void fbScoreShareCall(int score);
    static void twScoreShareCall(int score);
    static bool fbButtonShow() { return answers.fbButtonShow; }
    static bool twButtonShow() { return true; }

    // --- social log-in: never logged in on this platform ---------------------------------------------
    static bool isFBLogin() { return false; }
    static bool isTwLogin() { return false; }
    static void fbLoginCall() {}
    static void twLogingCall() {}
    static bool fbLogoutCall() { return true; }
    static bool twLogoutCall() { return true; }

    // --- more apps, support, links and notices ------------------------------------------------------
    static void moreAppsCall();
    static void userSuportCall();
    static void moreAppsNotificationCall() {}
    static void moreNotificationHide() {}
    static void moreNotificationShow() {}
    static void OpenURL(const std::string&) {}
    // Counts nothing on this platform; answers the page name it was given.
    static std::string increasePageView(const std::string& page) { return page; }
    static void pushNotificationSetupCall() {}
    static bool localPushSetupCall() { return false; }
    static void localPushConfigureCall() {}

    // --- offer wall and free-gift points ------------------------------------------------------------
    // The sound flag is not passed on on this platform.
    static void freeGiftPageCall(bool soundOn);
    static bool isFreeGiftPageApeared();
    static void freeGiftPageCancel();
    // "KBZ-SDK-POINTS" += points (saturating), flushed, in one step under the store's guard; any thread.
    static void freeGiftUpdatePoint(int points);
    // Posts "test".
    static void freeGiftComplet();
    // Takes every waiting point: answers "KBZ-SDK-POINTS" and leaves it 0 (flushed), in one step under the
    // store's guard. The name is ignored.
    static int getReardValue(const std::string& name);

    // --- purchases ----------------------------------------------------------------------------------
    // The pack index of a product identifier (exact match), or -1.
    static int coinPackIndex(const std::string& productId);
    // Asks the host to sell the pack of this identifier (-1 for an unknown one). A request for a known
    // pack is first counted in "COINPACKREQUESTS" and flushed, so that its report is credited whatever
    // the game does by then, across launches too.
    static void purchaseInAppProductWithId(const std::string& productId);
    // The host reports a purchase's result: a pack index 0 to 3 while a request is outstanding pays the
    // pack's coins into "NUMBEROFCOINS" (saturating) and closes one request, in one step under the
    // store's guard, flushed; any thread. Every other result (a failure, an unknown pack, a report with
    // no request outstanding: a duplicate) is logged and credits nothing.
    static void creditCoinPack(int result);
    // Posts "BuyCoinsNotification" carrying result + 1; on the game thread, after the credit.
    static void inAppResult(int result);
    // Reports an item bought for coins; this platform only logs its id.
    static void purchaseInGameProductWithId(const std::string& id);

    // --- sibling game, device and director ----------------------------------------------------------
    static int oxuClassicIdentity() { return answers.oxuClassicIdentity; }
    static void oxuClassicOpen(int identity);
    static void appStoreCall_obj() {}
    static bool checkRetina() { return true; }
    static int checkDevice() { return 0; }
    static void stopDirectorAnim();
    static void resumeDirectorAnim();
};
