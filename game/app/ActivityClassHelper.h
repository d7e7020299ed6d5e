#pragma once

#include <string>

// The bridge to the host activity: each operation calls one static method of the host class
// (`classRefName`) by name and JNI signature, looked up at the moment of the call. A method the host
// lacks makes its operation a no-op; queries then answer false or 0. The platform facade is the only
// caller; the four operations at the end pass the host's callbacks on to the facade.
class ActivityClassHelper {
public:
    ActivityClassHelper() = delete;

    // Asks the host for an image path and saves a screenshot of the running scene there. Answers the
    // path, or "" when the host gave none or the file could not be written (nothing is saved then).
    static std::string getScreenShotPath();

    static int getPlatformType();
    static bool isNetworkAvailable();
    static void noInternetAlertShow();
    static void setCurrentLanguage();
    static void fullViewAdShow();
    static void bannerAdShow();
    static void bannerAdHide();
    static void moreAppCall();
    static void allLeaderboardsShow();
    static void showLeaderboardWithID(int leaderboard);
    static void scoreSubmitt(int leaderboard, int score);
    static void appReviewCall();
    static void youtubeSubscribeCall();
    static void userSupportCall();
    static void twitterFanpageCall();
    static void twitterAppFanpageCall();
    static void twitterAppShare();
    static void twitterScoreShare(int score);
    static void facebookLikeCall();
    static void facebookAppLikeCall();
    static void facebookAppShare();
    static void facebookScoreShare(int score);
    static void mailAppShare();
    static void intentScoreShare(int score);
    static bool isVideoAvailable();
    static void playVideoAd();
    static bool isFreeGiftApeared();
    static void freeGiftsCall();
    static void freeGiftsCancel();
    static void purchaseInAppItem(int packIndex);
    static void openOXUClassic();

    // The host's callbacks, passed on to the facade.
    static void freeGiftPointsUpdate(int points);
    static void freeGiftsComplete();
    static void purchaseInAppComplete(int result);
    static void videoAdComplete(bool completed);
};
