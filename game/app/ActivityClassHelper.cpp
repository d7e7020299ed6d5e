/*
 * Turns each game request into a static JNI call on the host class, through a few shared helpers
 * that supply the class name and the fallback answers. Score shares take a longer path: the host
 * names an image path, the running scene is rendered and saved there, and the path goes back to
 * the host as an argument. The last few operations run the other way and hand host events to
 * PlatformCalls. No state is kept here; the language answer goes straight to the settings store.
 */
#include "game/app/ActivityClassHelper.h"

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Scene.h"
#include "engine/ui/RenderTexture.h"
#include "game/app/HostClass.h"
#include "game/app/PlatformCalls.h"

using engine::JniHelper;

namespace {

constexpr const char* kVoid = "()V";

// The defaults fit a host method without parameters, so most operations pass just a name. Any
// other call must give a signature and an argument list that agree in number, order and type.
void callVoid(const char* method, const char* signature = kVoid,
              const std::vector<JniHelper::Arg>& args = {}) {
    JniHelper::callStaticVoidMethod(classRefName, method, signature, args);
}

// A call without a result reads as false, so the caller cannot tell a host without the method from
// one that answered no.
bool callBool(const char* method) {
    return JniHelper::callStaticBooleanMethod(classRefName, method, "()Z").value_or(false);
}

// A score share looks its own method up first, and only then takes the screenshot: a host without the
// method gets no file written.
void scoreShare(const char* method, const char* signature, int score, bool passScore) {
    if (!JniHelper::hasStaticMethod(classRefName, method, signature)) return;
    const std::string path = ActivityClassHelper::getScreenShotPath();
    // Without a saved picture the share ends here and the host's share method is not called.
    if (path.empty()) return;
    // The path comes first and the score second, matching "(Ljava/lang/String;I)V". With passScore
    // false the list holds the path alone, matching "(Ljava/lang/String;)V".
    std::vector<JniHelper::Arg> args{path};
    if (passScore) args.emplace_back(score);
    callVoid(method, signature, args);
}

}  // namespace

std::string ActivityClassHelper::getScreenShotPath() {
    const std::optional<std::string> path =
        JniHelper::callStaticStringMethod(classRefName, "getExternalImagePath", "()Ljava/lang/String;");
    // A host without the method gives no path, silently, like every missing host method; a null or
    // empty answer is logged.
    if (!path) return {};
    if (path->empty()) {
        engine::log("ActivityClassHelper: the host gave no image path; no screenshot is saved");
        return {};
    }
    engine::Director& director = engine::Director::shared();
    const engine::Size size = director.getWinSize();
    // The casts drop fractions: a window 1136.5 wide gives a picture 1136 wide. A side below 1
    // becomes 0, for which create returns null.
    engine::RenderTexture* texture =
        engine::RenderTexture::create(static_cast<int>(size.width), static_cast<int>(size.height));
    if (!texture) return {};
    texture->begin();
    // With no running scene, visit skips the null and end works on an empty list.
    texture->visit(director.getRunningScene());
    // The order matters: the file is written only after end has succeeded, and the path is
    // returned only after the file was written. A caller holding a non-empty path can therefore
    // rely on this call having written the picture.
    if (!texture->end() || !texture->saveToFile(*path)) {
        engine::log("ActivityClassHelper: the screenshot could not be saved at \"%s\"", path->c_str());
        return {};
    }
    return *path;
}

int ActivityClassHelper::getPlatformType() {
    // A result of 0 is ambiguous: it is either the host's own answer or the fallback for a call
    // that gave none.
    return JniHelper::callStaticIntMethod(classRefName, "getPlatformType", "()I").value_or(0);
}

bool ActivityClassHelper::isNetworkAvailable() {
    return callBool("isNetworkAvailable");
}
void ActivityClassHelper::noInternetAlertShow() {
    callVoid("showNoInternetAlert");
}

void ActivityClassHelper::setCurrentLanguage() {
    const std::optional<int> language =
        JniHelper::callStaticIntMethod(classRefName, "appLanguageConfig", "()I");
    // Without an answer the stored language stays as it was, instead of being overwritten by a
    // default.
    if (!language) return;
    auto& settings = engine::SettingsStore::shared();
    settings.setInt("SelectedLanguage", *language);
    settings.flush();
}

void ActivityClassHelper::fullViewAdShow() {
    // The quoted name is the host's and often differs from the C++ one. JNI finds methods by text
    // at run time, so a changed string still compiles but no longer reaches the host method.
    callVoid("interstitialAdShow");
}
void ActivityClassHelper::bannerAdShow() {
    callVoid("showBannerAd");
}
void ActivityClassHelper::bannerAdHide() {
    callVoid("hideBannerAd");
}
void ActivityClassHelper::moreAppCall() {
    callVoid("moreAppCall");
}
void ActivityClassHelper::allLeaderboardsShow() {
    callVoid("showAllLeaderboards");
}
void ActivityClassHelper::showLeaderboardWithID(int leaderboard) {
    callVoid("showLeaderboards", "(I)V", {leaderboard});
}
void ActivityClassHelper::scoreSubmitt(int leaderboard, int score) {
    // Both arguments are ints, so swapping them would still match "(II)V"; the leaderboard has to
    // stay first.
    callVoid("updateTopScoreLeaderboard", "(II)V", {leaderboard, score});
}
void ActivityClassHelper::appReviewCall() {
    callVoid("appReviewCall");
}
void ActivityClassHelper::youtubeSubscribeCall() {
    callVoid("youtubeChanelCall");
}
void ActivityClassHelper::userSupportCall() {
    callVoid("userSupportCall");
}
void ActivityClassHelper::twitterFanpageCall() {
    callVoid("callTwitterFanPage");
}
void ActivityClassHelper::twitterAppFanpageCall() {
    callVoid("callTwitterAppPage");
}
void ActivityClassHelper::twitterAppShare() {
    callVoid("twitterAppShare");
}
void ActivityClassHelper::twitterScoreShare(int score) {
    scoreShare("twitterScoreShare", "(Ljava/lang/String;I)V", score, true);
}
void ActivityClassHelper::facebookLikeCall() {
    callVoid("callFacebookLike");
}
void ActivityClassHelper::facebookAppLikeCall() {
    callVoid("callFacebookAppLike");
}
void ActivityClassHelper::facebookAppShare() {
    callVoid("facebookAppShare");
}
void ActivityClassHelper::facebookScoreShare(int score) {
    // This host method takes only the picture's path, so the score is not sent.
    scoreShare("facebookScoreShare", "(Ljava/lang/String;)V", score, false);
}
void ActivityClassHelper::mailAppShare() {
    callVoid("mailAppShare");
}
void ActivityClassHelper::intentScoreShare(int score) {
    scoreShare("intentScoreShare", "(Ljava/lang/String;I)V", score, true);
}
bool ActivityClassHelper::isVideoAvailable() {
    return callBool("isVideoAdAvailable");
}
void ActivityClassHelper::playVideoAd() {
    callVoid("playVideoAd");
}
bool ActivityClassHelper::isFreeGiftApeared() {
    return callBool("isFreeGiftApeared");
}
void ActivityClassHelper::freeGiftsCall() {
    callVoid("freeGiftPageCall");
}
void ActivityClassHelper::freeGiftsCancel() {
    callVoid("freeGiftCancel");
}
void ActivityClassHelper::purchaseInAppItem(int packIndex) {
    callVoid("purchaseInAppItem", "(I)V", {packIndex});
}
void ActivityClassHelper::openOXUClassic() {
    callVoid("openOXUClassic");
}

void ActivityClassHelper::freeGiftPointsUpdate(int points) {
    PlatformCalls::freeGiftUpdatePoint(points);
}
void ActivityClassHelper::freeGiftsComplete() {
    PlatformCalls::freeGiftComplet();
}
void ActivityClassHelper::purchaseInAppComplete(int result) {
    PlatformCalls::inAppResult(result);
}
void ActivityClassHelper::videoAdComplete(bool) {}
