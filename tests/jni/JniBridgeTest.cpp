// The JNI bridge against a real Java VM started in this process: the engine's JNI helper reaches every
// host method by name and signature, missing methods are no-ops, the host's callbacks from Java threads
// take effect at the next frame, and the Java host drives the library through its native methods. On top
// of it, the game's platform facade: each operation's host call, the score shares' screenshots, and a
// free-gift page against the host's offer wall.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>
#include <unistd.h>

#include <climits>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/base/Integer.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Image.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/JniHelper.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Node.h"
#include "engine/scene/Scene.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/Menu.h"
#include "game/app/ActivityClassHelper.h"
#include "game/app/FreeGiftLayer.h"
#include "game/app/GameGlobals.h"
#include "game/app/HostClass.h"
#include "game/app/PlatformCalls.h"
#include "game/pages/HomePage.h"
#include "game/store/StorePage.h"
#include "game/survival/SurvivalGameOver.h"
#include "host/jni/EntryPoints.h"
#include "host/jni/JavaVmLauncher.h"

using engine::JniHelper;
using engine::SettingsStore;
namespace fs = std::filesystem;

namespace {

// Given to the host as a VM property, and expected back from getExternalImagePath by the test that
// calls every host method.
constexpr const char* kImagePath = "/tmp/oxu-jni-test-share.png";

// One VM per process, started at first use and kept to the end (a VM cannot be started twice).
JavaVM* testVm() {
    // The initialiser of a static runs once, so a failed start is kept too: the null comes back on
    // each later call and stops every test in SetUp.
    static JavaVM* vm = [] {
        // The frame counts differ on purpose, so that the answers come in a known order: purchase
        // after one host frame, free gift after two, video after three. -Xcheck:jni makes the VM
        // check the JNI calls made in all these tests.
        oxu::JavaVmStart start = oxu::startJavaVm({
            std::string("-Djava.class.path=") + OXU_HOST_JAR + ":" + OXU_JNI_PROBE_JAR,
            std::string("-Djava.library.path=") + OXU_LIBRARY_DIR,
            "-Doxu.host.quiet=true",
            std::string("-Doxu.host.imagePath=") + kImagePath,
            "-Doxu.host.purchaseFrames=1",
            "-Doxu.host.offerFrames=2",
            "-Doxu.host.offerPoints=30",
            "-Doxu.host.videoFrames=3",
            "-Xcheck:jni",
        });
        if (!start.vm) ADD_FAILURE() << "no Java VM: " << start.error;
        return start.vm;
    }();
    return vm;
}

// The environment belongs to the calling thread and must not be passed to another one. Without a
// VM it is null.
JNIEnv* env() {
    return JniHelper::getEnv();
}

// The host's record, one call a line, oldest first. "?" stands for a record that could not be
// read, so that it cannot pass for the empty record of a host nobody called.
std::string recordedCalls() {
    return JniHelper::callStaticStringMethod(classRefName, "recordedCalls", "()Ljava/lang/String;")
        .value_or("?");
}

// A host method call and what it answers and records.
using Answer = std::variant<std::monostate, bool, int, std::string>;
// The alternative held by answer also chooses the kind of call: call() looks at it to decide
// between the void, boolean, int and string helpers, so a query needs an answer of the right type
// even where the call is expected to fail.
struct HostCall {
    const char* name;
    const char* signature;
    std::vector<JniHelper::Arg> args;
    Answer answer;  // monostate for a void method
    const char* record;
};

// Folds the helpers' results into one Answer in which a failed call cannot look like a good one. A
// void call gives monostate on success and false on failure; a query gives its value on success
// and monostate on failure.
Answer call(const std::string& cls, const HostCall& c) {
    switch (c.answer.index()) {
        case 0:
            return JniHelper::callStaticVoidMethod(cls, c.name, c.signature, c.args) ? Answer{}
                                                                                     : Answer{false};
        case 1: {
            auto r = JniHelper::callStaticBooleanMethod(cls, c.name, c.signature, c.args);
            return r ? Answer{*r} : Answer{};
        }
        case 2: {
            auto r = JniHelper::callStaticIntMethod(cls, c.name, c.signature, c.args);
            return r ? Answer{*r} : Answer{};
        }
        default: {
            auto r = JniHelper::callStaticStringMethod(cls, c.name, c.signature, c.args);
            return r ? Answer{*r} : Answer{};
        }
    }
}

// Calls the Java host's native methods, as the host does.
class HostNatives {
public:
    // FindClass returns a local reference, kept for the object's lifetime and released by the
    // destructor. It is valid only on the thread that made it, so the object must be created, used
    // and destroyed on one thread.
    HostNatives() : e(env()), cls(e->FindClass(classRefName)) {}
    ~HostNatives() { e->DeleteLocalRef(cls); }
    // Calls a static void Java method with C variable arguments, which must match the signature
    // exactly, since nothing checks them here. A float arrives promoted to double, which is how
    // JNI expects an F argument in a va_list.
    void call(const char* name, const char* sig, ...) {
        jmethodID m = e->GetStaticMethodID(cls, name, sig);
        ASSERT_NE(m, nullptr) << name;
        va_list args;
        va_start(args, sig);
        e->CallStaticVoidMethodV(cls, m, args);
        va_end(args);
        // A native method that Java cannot link to the library throws UnsatisfiedLinkError, which
        // shows up here as a pending exception.
        ASSERT_FALSE(e->ExceptionCheck()) << name << " did not reach the library";
    }
    // The touch methods for moves and cancels take parallel arrays, one entry for each pointer.
    // This sends a single pointer, as arrays of length one, and releases the three local
    // references after the call.
    void pointers(const char* name, int id, float x, float y) {
        jintArray ids = e->NewIntArray(1);
        jfloatArray xs = e->NewFloatArray(1), ys = e->NewFloatArray(1);
        e->SetIntArrayRegion(ids, 0, 1, &id);
        e->SetFloatArrayRegion(xs, 0, 1, &x);
        e->SetFloatArrayRegion(ys, 0, 1, &y);
        call(name, "([I[F[F)V", ids, xs, ys);
        e->DeleteLocalRef(ids);
        e->DeleteLocalRef(xs);
        e->DeleteLocalRef(ys);
    }

private:
    JNIEnv* e;
    jclass cls;
};

// Sets what the host's getExternalImagePath answers, null included.
void setHostImagePath(const char* path) {
    // Uses JNI directly because the helper takes its string arguments as std::string, which cannot
    // express null, and a null answer is one of the cases to be tested.
    JNIEnv* e = env();
    jclass cls = e->FindClass(classRefName);
    ASSERT_NE(cls, nullptr);
    jmethodID m = e->GetStaticMethodID(cls, "setExternalImagePath", "(Ljava/lang/String;)V");
    ASSERT_NE(m, nullptr);
    jstring s = path ? e->NewStringUTF(path) : nullptr;
    e->CallStaticVoidMethod(cls, m, s);
    if (s) e->DeleteLocalRef(s);
    e->DeleteLocalRef(cls);
    ASSERT_FALSE(e->ExceptionCheck());
}

// Hears "BuyCoinsNotification" and "test" and writes down, for each, what it carried and how many
// offer-wall points were waiting at that moment.
struct HostEvents : engine::Ref {
    std::vector<std::string> heard;
    // Read at the moment of the notification, so each entry shows whether the points were already
    // stored when the observer was told.
    static std::string waiting() {
        return std::to_string(SettingsStore::shared().getInt("KBZ-SDK-POINTS", 0)) + " points waiting";
    }
    // The notification should carry an Integer. Anything else, null included, is written as "?",
    // so a wrong payload shows in the comparison instead of crashing the test.
    void onBuyCoins(engine::Ref* object) {
        auto* carried = dynamic_cast<engine::Integer*>(object);
        heard.push_back("bought " + (carried ? std::to_string(carried->getValue()) : "?") + ", " + waiting());
    }
    void onGift(engine::Ref*) { heard.push_back("gift, " + waiting()); }
    // The caller has to keep the returned pointer for as long as it wants to listen. When the last
    // reference goes, the destructor takes both observers out of the notification center.
    static engine::RefPtr<HostEvents> listen() {
        auto events = engine::RefPtr<HostEvents>::adopt(new HostEvents);
        engine::NotificationCenter::shared().addObserver(events.get(), &HostEvents::onBuyCoins,
                                                         "BuyCoinsNotification");
        engine::NotificationCenter::shared().addObserver(events.get(), &HostEvents::onGift, "test");
        return events;
    }
    ~HostEvents() override { engine::NotificationCenter::shared().removeAllObservers(this); }
};

// A page with a free-gift button and no coin label.
class GiftPage : public FreeGiftLayer {};

class JniBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testVm(), nullptr);
        // Set again for every test, because some of them take the VM away from the helper and a
        // failed assertion could leave it so.
        JniHelper::setJavaVM(reinterpret_cast<JavaVM_*>(testVm()));
        // The VM and the host's state outlive a test, so its record and any open offer wall have
        // to be cleared here.
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "resetHost", "()V"));
        engine::Director::shared().reset();
        engine::MainThreadQueue::shared().clear();
        // Lines can also come from the host's worker thread, hence the lock here and in logged().
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
        // The process id keeps test processes that run at the same time out of each other's
        // folder.
        dir = fs::temp_directory_path() / ("oxu-jni-" + std::to_string(::getpid()));
        fs::remove_all(dir);
        fs::create_directories(dir);
        ASSERT_TRUE(SettingsStore::shared().open((dir / "data").string()));
        engine::AudioEngine::shared().setDummyDriver(true);
        scaleForRetinaDevice = 2;
        newScaleMultiplier = 1.0f;
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it goes first: lines logged during the rest
        // of the teardown must not reach it.
        engine::setLogSink({});
        engine::Director::shared().reset();
        engine::MainThreadQueue::shared().clear();
        engine::AudioEngine::shared().shutdown();
        // The store is closed before its folder is removed, and its values are cleared so that
        // they do not leak into the next test.
        SettingsStore::shared().close();
        SettingsStore::shared().clearForTesting();
        scaleForRetinaDevice = 0;
        newScaleMultiplier = 0;
        isSoundOnForFreeGift = false;
        fs::remove_all(dir);
    }

    bool logged(const std::string& fragment) {
        std::lock_guard<std::mutex> lock(logMutex);
        for (const auto& l : logLines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    // Moves the host's clock on by one frame, apart from the game's frames. Tests look at the
    // worker thread's results straight after this returns, so they rely on the host finishing the
    // work due in that frame first.
    void hostFrame() { ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "onHostFrame", "()V")); }

    // One game frame of a sixtieth of a second. Work queued for the game thread is carried out
    // here, so tests check what is queued before calling it and what took effect afterwards.
    void frame() { engine::Director::shared().mainLoop(1.0 / 60); }

    std::mutex logMutex;
    std::vector<std::string> logLines;
    fs::path dir;
};

TEST_F(JniBridge, TheHostLoadsTheLibraryWhichAnswersVersion14) {
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isNativeLoaded", "()Z"), true);

    // The load entry records the VM for the helper.
    using OnLoad = jint (*)(JavaVM*, void*);
    // Looked up by name among the symbols already loaded in the process, the way a VM finds the
    // entry point of a library it loads.
    auto onLoad = reinterpret_cast<OnLoad>(dlsym(RTLD_DEFAULT, "JNI_OnLoad"));
    ASSERT_NE(onLoad, nullptr);
    // The helper forgets the VM first. Otherwise the last check would pass on what SetUp had set,
    // even if the entry point recorded nothing.
    JniHelper::setJavaVM(nullptr);
    // 0x00010004 is JNI_VERSION_1_4, the version the library asks the VM for.
    EXPECT_EQ(onLoad(testVm(), nullptr), 0x00010004);
    EXPECT_EQ(JniHelper::getJavaVM(), reinterpret_cast<JavaVM_*>(testVm()));
}

TEST_F(JniBridge, EveryHostMethodIsReachedByNameAndSignatureWithItsArguments) {
    // The rows run in order against one host, so they can depend on each other: isFreeGiftApeared
    // answers false, then true once the page call has opened the wall, then false again after the
    // cancel.
    const std::vector<HostCall> calls = {
        {"getExternalImagePath",
         "()Ljava/lang/String;",
         {},
         std::string(kImagePath),
         "getExternalImagePath()"},
        {"getPlatformType", "()I", {}, 0, "getPlatformType()"},
        {"isNetworkAvailable", "()Z", {}, true, "isNetworkAvailable()"},
        {"showNoInternetAlert", "()V", {}, {}, "showNoInternetAlert()"},
        {"appLanguageConfig", "()I", {}, 0, "appLanguageConfig()"},
        {"interstitialAdShow", "()V", {}, {}, "interstitialAdShow()"},
        {"showBannerAd", "()V", {}, {}, "showBannerAd()"},
        {"hideBannerAd", "()V", {}, {}, "hideBannerAd()"},
        {"moreAppCall", "()V", {}, {}, "moreAppCall()"},
        {"showAllLeaderboards", "()V", {}, {}, "showAllLeaderboards()"},
        {"showLeaderboards", "(I)V", {1}, {}, "showLeaderboards(1)"},
        {"updateTopScoreLeaderboard", "(II)V", {1, 5000}, {}, "updateTopScoreLeaderboard(1, 5000)"},
        {"appReviewCall", "()V", {}, {}, "appReviewCall()"},
        {"youtubeChanelCall", "()V", {}, {}, "youtubeChanelCall()"},
        {"userSupportCall", "()V", {}, {}, "userSupportCall()"},
        {"callTwitterFanPage", "()V", {}, {}, "callTwitterFanPage()"},
        {"callTwitterAppPage", "()V", {}, {}, "callTwitterAppPage()"},
        {"twitterAppShare", "()V", {}, {}, "twitterAppShare()"},
        {"twitterScoreShare",
         "(Ljava/lang/String;I)V",
         {std::string("/tmp/a b.png"), 5000},
         {},
         "twitterScoreShare(\"/tmp/a b.png\", 5000)"},
        {"callFacebookLike", "()V", {}, {}, "callFacebookLike()"},
        {"callFacebookAppLike", "()V", {}, {}, "callFacebookAppLike()"},
        {"facebookAppShare", "()V", {}, {}, "facebookAppShare()"},
        {"facebookScoreShare",
         "(Ljava/lang/String;)V",
         {std::string("/tmp/shot.png")},
         {},
         "facebookScoreShare(\"/tmp/shot.png\")"},
        {"mailAppShare", "()V", {}, {}, "mailAppShare()"},
        {"intentScoreShare",
         "(Ljava/lang/String;I)V",
         {std::string("/tmp/shot.png"), -7},
         {},
         "intentScoreShare(\"/tmp/shot.png\", -7)"},
        {"isVideoAdAvailable", "()Z", {}, true, "isVideoAdAvailable()"},
        {"playVideoAd", "()V", {}, {}, "playVideoAd()"},
        {"isFreeGiftApeared", "()Z", {}, false, "isFreeGiftApeared()"},
        {"freeGiftPageCall", "()V", {}, {}, "freeGiftPageCall()"},
        {"isFreeGiftApeared", "()Z", {}, true, "isFreeGiftApeared()"},
        {"freeGiftCancel", "()V", {}, {}, "freeGiftCancel()"},
        {"isFreeGiftApeared", "()Z", {}, false, "isFreeGiftApeared()"},
        {"purchaseInAppItem", "(I)V", {-1}, {}, "purchaseInAppItem(-1)"},
        {"openOXUClassic", "()V", {}, {}, "openOXUClassic()"},
    };
    // The records are joined with a newline between them and none at the end. Comparing the whole
    // text checks the order and the arguments as well, and that no call was recorded twice.
    std::string expected;
    for (const auto& c : calls) {
        EXPECT_EQ(call(classRefName, c), c.answer) << c.name << " " << c.signature;
        expected += (expected.empty() ? "" : "\n") + std::string(c.record);
    }
    EXPECT_EQ(recordedCalls(), expected);
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JniBridge, AMissingHostMethodMakesTheCallANoOp) {
    // Each looks like a call of the game, but its class, name or signature is not the host's.
    const std::vector<std::pair<std::string, HostCall>> missing = {
        {"oxu/host/NoSuchHost", {"showBannerAd", "()V", {}, {}, ""}},
        {classRefName, {"noSuchMethod", "()V", {}, {}, ""}},
        {classRefName, {"showBannerAd", "(I)V", {3}, {}, ""}},
        {classRefName, {"isFreeGiftApeared", "()I", {}, 0, ""}},
        {classRefName, {"isNetworkAvailable", "(I)Z", {1}, false, ""}},
        {classRefName, {"getPlatformType", "()Z", {}, false, ""}},
        {classRefName, {"getExternalImagePathNow", "()Ljava/lang/String;", {}, std::string(), ""}},
        {classRefName, {"getExternalImagePath", "(I)Ljava/lang/String;", {2}, std::string(), ""}},
    };
    for (const auto& [cls, c] : missing) {
        // A missing method answers "missing": false for a void call, no value for a query, which the
        // game's bridge turns into false or 0.
        Answer expected = c.answer.index() == 0 ? Answer{false} : Answer{};
        EXPECT_EQ(call(cls, c), expected) << cls << "." << c.name << " " << c.signature;
        EXPECT_FALSE(JniHelper::hasStaticMethod(cls, c.name, c.signature)) << c.name << " " << c.signature;
        EXPECT_FALSE(env()->ExceptionCheck()) << "a Java exception was left pending by " << c.name;
    }
    // The counterpart to the checks above: with the right class, name and signature the same
    // lookup succeeds. Asking does not call the method, so the record below stays empty.
    EXPECT_TRUE(JniHelper::hasStaticMethod(classRefName, "showBannerAd", "()V"));
    EXPECT_EQ(recordedCalls(), "");
    EXPECT_FALSE(logged("JniHelper")) << "a missing method is not logged";

    // Without a VM every call is missing.
    JniHelper::setJavaVM(nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(classRefName, "showBannerAd", "()V"));
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isNetworkAvailable", "()Z"), std::nullopt);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    // The VM has to be back before the record can be read, since recordedCalls goes through the
    // same helper.
    JniHelper::setJavaVM(reinterpret_cast<JavaVM_*>(testVm()));
    EXPECT_EQ(recordedCalls(), "");
}

TEST_F(JniBridge, ArgumentsThatDoNotFitTheSignatureAreRefusedAndLogged) {
    // These methods exist, unlike those of the test above, but the call does not fit: a string for
    // an int, one argument for two, an int for a string, and an int asked of a void method. Such a
    // call is turned away before it reaches Java, and a log line names the method.
    EXPECT_FALSE(
        JniHelper::callStaticVoidMethod(classRefName, "showLeaderboards", "(I)V", {std::string("1")}));
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(classRefName, "updateTopScoreLeaderboard", "(II)V", {1}));
    EXPECT_FALSE(
        JniHelper::callStaticVoidMethod(classRefName, "facebookScoreShare", "(Ljava/lang/String;)V", {5}));
    EXPECT_EQ(JniHelper::callStaticIntMethod(classRefName, "showBannerAd", "()V"), std::nullopt);
    EXPECT_TRUE(logged("showLeaderboards"));
    EXPECT_TRUE(logged("updateTopScoreLeaderboard"));
    EXPECT_TRUE(logged("facebookScoreShare"));
    EXPECT_EQ(recordedCalls(), "");
}

TEST_F(JniBridge, AMethodThatThrowsAnswersMissingAndLeavesNoException) {
    // The JDK's own classes are used here, so that a real Java exception can be raised without the
    // host's help. The good number comes first, to show that the later null result is due to the
    // exception and not to the lookup.
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                             {std::string("42")}),
              42);
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                             {std::string("forty-two")}),
              std::nullopt);
    // An exception left pending would disturb the next JNI call made on this thread, so the helper
    // has to clear it.
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_TRUE(logged("parseInt threw"));
    // A null string answer reads as "".
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/System", "getProperty",
                                                "(Ljava/lang/String;)Ljava/lang/String;",
                                                {std::string("oxu.no.such.property")}),
              "");
}

TEST_F(JniBridge, ManyCallsReleaseTheirLocalReferences) {
    // The probe watches the string each call passes and the one it answers. Once the calls have
    // returned nothing may hold them: a reference left in this thread's native frame would keep them
    // from being collected.
    env()->PushLocalFrame(16);
    // Each pass sends a different string, so every call makes new Java strings for the probe to
    // watch.
    for (int i = 0; i < 2000; ++i)
        ASSERT_EQ(
            JniHelper::callStaticStringMethod("oxu/test/JniProbe", "echo",
                                              "(Ljava/lang/String;)Ljava/lang/String;", {std::to_string(i)}),
            std::to_string(i));
    // Asked while the local frame is still open. Popping it releases whatever was created inside,
    // which would hide the very references this looks for.
    EXPECT_EQ(JniHelper::callStaticIntMethod("oxu/test/JniProbe", "stillHeld", "()I"), 0);
    env()->PopLocalFrame(nullptr);
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JniBridge, ANewThreadIsAttachedToMakeItsCalls) {
    bool called = false;
    // The worker is a native thread the VM has never seen, so the helper must attach it before it
    // can make the call.
    std::thread worker([&] { called = JniHelper::callStaticVoidMethod(classRefName, "moreAppCall", "()V"); });
    // The join makes the worker's write to called visible here, and makes sure the host has
    // recorded the call before it is read.
    worker.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(recordedCalls(), "moreAppCall()");
}

TEST_F(JniBridge, CallbacksFromJavaThreadsTakeEffectAtTheNextFrameInArrivalOrder) {
    // Listening starts before the requests, and the three requests are made in an order different
    // from the one in which the answers fall due.
    engine::RefPtr<HostEvents> events = HostEvents::listen();
    // The desktop host answers from a worker thread on its clock: the purchase after one host frame, the
    // free gift (points, then completion) after two, the video after three.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "freeGiftPageCall", "()V"));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "purchaseInAppItem", "(I)V", {3}));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "playVideoAd", "()V"));

    // The first host frame brings the purchase result and the second the points and the gift's
    // completion. The video is due one frame later.
    hostFrame();
    hostFrame();
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isFreeGiftApeared", "()Z"), false);
    EXPECT_TRUE(events->heard.empty()) << "notifications are posted on the game thread, not on the host's";
    // The points are kept at once, on the host's thread; the two notifications wait for the game thread.
    EXPECT_EQ(SettingsStore::shared().getInt("KBZ-SDK-POINTS"), 30);
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges()) << "the points are flushed";
    // Two entries, the purchase and the gift, both still waiting for a game frame. The points are
    // not in the queue, as they went straight to the settings.
    EXPECT_EQ(engine::MainThreadQueue::shared().pendingCount(), 2u);

    frame();
    // The purchase was reported first and is heard first. Item 3 arrives as 4, and both observers
    // already see the 30 points.
    EXPECT_EQ(events->heard,
              (std::vector<std::string>{"bought 4, 30 points waiting", "gift, 30 points waiting"}));
    EXPECT_EQ(SettingsStore::shared().getInt("KBZ-SDK-POINTS"), 30);

    // The finished video changes nothing.
    hostFrame();
    // The video's report is queued like the others, but running it posts nothing that the observer
    // hears.
    EXPECT_EQ(engine::MainThreadQueue::shared().pendingCount(), 1u);
    frame();
    EXPECT_EQ(engine::MainThreadQueue::shared().pendingCount(), 0u);
    EXPECT_EQ(events->heard.size(), 2u);
    EXPECT_EQ(SettingsStore::shared().getInt("KBZ-SDK-POINTS"), 30);
}

TEST_F(JniBridge, APurchaseResultPostsBuyCoinsCarryingTheResultPlusOneAtTheNextFrame) {
    engine::RefPtr<HostEvents> events = HostEvents::listen();
    HostNatives host;
    // The report is made on the game thread itself this time, and its notification still waits for
    // the next frame.
    host.call("purchaseInAppComplete", "(I)V", 2);
    EXPECT_TRUE(events->heard.empty());
    frame();
    EXPECT_EQ(events->heard, (std::vector<std::string>{"bought 3, 0 points waiting"}));

    // Three results queued before one frame, each delivered on its own and in order: 3 becomes 4,
    // -1 becomes 0 and INT_MAX stays INT_MAX. The two video reports add nothing to the list.
    host.call("purchaseInAppComplete", "(I)V", 3);
    host.call("purchaseInAppComplete", "(I)V", -1);
    // A result at the top of the range names no pack; it must not wrap when raised by one.
    host.call("purchaseInAppComplete", "(I)V", INT_MAX);
    host.call("completeVideoPlay", "(Z)V", JNI_TRUE);
    host.call("completeVideoPlay", "(Z)V", JNI_FALSE);
    frame();
    EXPECT_EQ(events->heard,
              (std::vector<std::string>{"bought 3, 0 points waiting", "bought 4, 0 points waiting",
                                        "bought 0, 0 points waiting",
                                        "bought " + std::to_string(INT_MAX) + ", 0 points waiting"}));

    // Two reports of points add up; one collection takes them all.
    host.call("updateFreeGiftPoint", "(I)V", 30);
    host.call("updateFreeGiftPoint", "(I)V", 45);
    frame();
    // 30 and 45 make 75. Reading the reward also empties it, so a second read gives 0 and the same
    // points cannot be paid twice.
    EXPECT_EQ(PlatformCalls::getReardValue("Coin"), 75);
    EXPECT_EQ(PlatformCalls::getReardValue("Coin"), 0);
}

TEST_F(JniBridge, PointsReportedInTheBackgroundAreOnDiskWhenTheCallbackReturnsAndANewLaunchCollectsThem) {
    engine::RefPtr<HostEvents> events = HostEvents::listen();
    engine::Director& director = engine::Director::shared();
    // The starting balance is flushed, so that it is among the files the new launch will read.
    SettingsStore::shared().setInt("NUMBEROFCOINS", 100);
    SettingsStore::shared().flush();
    // The player opens the offer wall and leaves the game: frames stop. The wall pays 30 points from the
    // host's worker thread while no frame runs.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "freeGiftPageCall", "()V"));
    // With the animation stopped, the frame() below does no work, so the gift's notification stays
    // in the queue.
    director.stopAnimation();
    hostFrame();
    hostFrame();
    frame();
    EXPECT_TRUE(events->heard.empty()) << "no frame runs in the background";

    // The process ends here, before any other frame or flush: a new launch finds what is on disk now.
    const fs::path relaunch = dir / "relaunch";
    fs::create_directories(relaunch);
    for (const auto& entry : fs::directory_iterator(dir / "data"))
        fs::copy_file(entry.path(), relaunch / entry.path().filename());
    // Everything a process would lose at its end is dropped: the scenes, the queued notification
    // and the settings held in memory. The points can now come only from the copied files.
    director.reset();
    engine::MainThreadQueue::shared().clear();
    SettingsStore::shared().close();
    SettingsStore::shared().clearForTesting();
    ASSERT_TRUE(SettingsStore::shared().open(relaunch.string()));

    // The home page collects the waiting points when it is built.
    engine::RefPtr<GiftPage> home(engine::createWithInit<GiftPage>());
    // The 30 waiting points move into the balance, 100 + 30 = 130. They are also noted under
    // FREEGIFTCOINS, and the waiting amount goes back to 0.
    home->collectWaitingPointsOnBuild();
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS"), 130);
    EXPECT_EQ(SettingsStore::shared().getInt("FREEGIFTCOINS"), 30);
    EXPECT_EQ(SettingsStore::shared().getInt("KBZ-SDK-POINTS"), 0);
}

TEST_F(JniBridge, ACancelledOfferWallPaysNothing) {
    engine::RefPtr<HostEvents> events = HostEvents::listen();
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "freeGiftPageCall", "()V"));
    // One of the two host frames the gift needs has passed, so the cancel reaches a payment
    // already on its way.
    hostFrame();
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "freeGiftCancel", "()V"));
    // Four more host frames go well past the moment when the gift would have been paid.
    for (int i = 0; i < 4; ++i)
        hostFrame();
    frame();
    EXPECT_TRUE(events->heard.empty());
    EXPECT_EQ(SettingsStore::shared().getInt("KBZ-SDK-POINTS"), 0);
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isFreeGiftApeared", "()Z"), false);
}

TEST_F(JniBridge, EachFacadeOperationCallsItsHostMethodWithItsArguments) {
    struct Case {
        std::function<void()> run;
        const char* record;
    };
    // A row passes only if the host's record equals its text, so it also shows that the operation
    // makes one call and no others. The survival score goes to board 0 and the war score to board
    // 1, and the number given to oxuClassicOpen is not passed on.
    const std::vector<Case> cases = {
        {PlatformCalls::bannerAdShowCall, "showBannerAd()"},
        {PlatformCalls::bannerAdHideCall, "hideBannerAd()"},
        {PlatformCalls::gameOverAdCall, "interstitialAdShow()"},
        {PlatformCalls::callGameCenter, "showAllLeaderboards()"},
        {[] { PlatformCalls::reportScoreSurvival(1234); }, "updateTopScoreLeaderboard(0, 1234)"},
        {[] { PlatformCalls::reportScoreWar(5678); }, "updateTopScoreLeaderboard(1, 5678)"},
        {PlatformCalls::fbAppShareCall, "facebookAppShare()"},
        {PlatformCalls::twAppShareCall, "twitterAppShare()"},
        {PlatformCalls::mailShareCall, "mailAppShare()"},
        {PlatformCalls::moreAppsCall, "moreAppCall()"},
        {PlatformCalls::userSuportCall, "userSupportCall()"},
        {[] { PlatformCalls::freeGiftPageCall(true); }, "freeGiftPageCall()"},
        {[] { EXPECT_FALSE(PlatformCalls::isFreeGiftPageApeared()); }, "isFreeGiftApeared()"},
        {PlatformCalls::freeGiftPageCancel, "freeGiftCancel()"},
        {[] { PlatformCalls::purchaseInAppProductWithId(kSmallCoinPackId); }, "purchaseInAppItem(0)"},
        {[] { PlatformCalls::purchaseInAppProductWithId(kMediumCoinPackId); }, "purchaseInAppItem(1)"},
        {[] { PlatformCalls::purchaseInAppProductWithId(kLargeCoinPackId); }, "purchaseInAppItem(2)"},
        {[] { PlatformCalls::purchaseInAppProductWithId(kStockpileOfCoinsId); }, "purchaseInAppItem(3)"},
        // Only the whole identifier counts; an unknown one still goes to the host, as -1.
        {[] { PlatformCalls::purchaseInAppProductWithId("org.other.smallcoinpack"); },
         "purchaseInAppItem(-1)"},
        {[] { PlatformCalls::purchaseInAppProductWithId(""); }, "purchaseInAppItem(-1)"},
        {[] { PlatformCalls::oxuClassicOpen(7); }, "openOXUClassic()"},
        // The bridge's operations that no page calls.
        {[] { EXPECT_EQ(ActivityClassHelper::getPlatformType(), 0); }, "getPlatformType()"},
        {[] { EXPECT_TRUE(ActivityClassHelper::isNetworkAvailable()); }, "isNetworkAvailable()"},
        {ActivityClassHelper::noInternetAlertShow, "showNoInternetAlert()"},
        {ActivityClassHelper::setCurrentLanguage, "appLanguageConfig()"},
        {[] { ActivityClassHelper::showLeaderboardWithID(1); }, "showLeaderboards(1)"},
        {ActivityClassHelper::appReviewCall, "appReviewCall()"},
        {ActivityClassHelper::youtubeSubscribeCall, "youtubeChanelCall()"},
        {ActivityClassHelper::twitterFanpageCall, "callTwitterFanPage()"},
        {ActivityClassHelper::twitterAppFanpageCall, "callTwitterAppPage()"},
        {ActivityClassHelper::facebookLikeCall, "callFacebookLike()"},
        {ActivityClassHelper::facebookAppLikeCall, "callFacebookAppLike()"},
        {[] { EXPECT_TRUE(ActivityClassHelper::isVideoAvailable()); }, "isVideoAdAvailable()"},
        {ActivityClassHelper::playVideoAd, "playVideoAd()"},
    };
    // The host answers 0 for the language, so a different value is stored first; otherwise a lost
    // answer would go unnoticed.
    SettingsStore::shared().setInt("SelectedLanguage", 9);
    for (const Case& c : cases) {
        // Besides emptying the record, this closes the offer wall. The row that opens it comes
        // just before the one that expects it to be closed.
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "resetHost", "()V"));
        c.run();
        EXPECT_EQ(recordedCalls(), c.record);
    }
    // The host's language answer is stored, and flushed.
    EXPECT_EQ(SettingsStore::shared().getInt("SelectedLanguage"), 0);
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    // While the wall shows, the host says so.
    PlatformCalls::freeGiftPageCall(false);
    EXPECT_TRUE(PlatformCalls::isFreeGiftPageApeared());
}

TEST_F(JniBridge, OperationsWithoutAHostMethodGiveTheirFixedAnswersAndCallNothing) {
    // None of these may reach the host, which the empty record further down confirms. The answers
    // are constants, so callers can go on without a host service behind them.
    PlatformCalls::initPauseAdd();
    PlatformCalls::showPauseMenuAd(true);
    PlatformCalls::pushHolderAdShow();
    PlatformCalls::kbzScoreSubmit(100, "War", 60);
    PlatformCalls::submitScoreSurvival();
    PlatformCalls::submitScoreWar();
    PlatformCalls::fbLoginCall();
    PlatformCalls::twLogingCall();
    PlatformCalls::moreAppsNotificationCall();
    PlatformCalls::moreNotificationHide();
    PlatformCalls::moreNotificationShow();
    PlatformCalls::OpenURL("http://example.org");
    PlatformCalls::pushNotificationSetupCall();
    PlatformCalls::localPushConfigureCall();
    PlatformCalls::purchaseInGameProductWithId("64");
    PlatformCalls::appStoreCall_obj();
    ActivityClassHelper::videoAdComplete(true);
    EXPECT_FALSE(PlatformCalls::isPushHolderAdAvailabel());
    EXPECT_TRUE(PlatformCalls::fbButtonShow());
    EXPECT_TRUE(PlatformCalls::twButtonShow());
    EXPECT_FALSE(PlatformCalls::isFBLogin());
    EXPECT_FALSE(PlatformCalls::isTwLogin());
    EXPECT_TRUE(PlatformCalls::fbLogoutCall());
    EXPECT_TRUE(PlatformCalls::twLogoutCall());
    EXPECT_FALSE(PlatformCalls::localPushSetupCall());
    EXPECT_EQ(PlatformCalls::oxuClassicIdentity(), 1);
    EXPECT_EQ(PlatformCalls::increasePageView("ruviStore"), "ruviStore");
    EXPECT_TRUE(PlatformCalls::checkRetina());
    EXPECT_EQ(PlatformCalls::checkDevice(), 0);
    EXPECT_EQ(recordedCalls(), "");

    engine::Director& director = engine::Director::shared();
    // These two work on the director directly and need no host.
    PlatformCalls::stopDirectorAnim();
    EXPECT_FALSE(director.isAnimating());
    PlatformCalls::resumeDirectorAnim();
    EXPECT_TRUE(director.isAnimating());
}

TEST_F(JniBridge, WithoutTheHostEveryForwardingOperationIsANoOp) {
    SettingsStore::shared().setInt("SelectedLanguage", 9);
    // A usable path is set while the host can still be reached, and a scene is running. That
    // leaves the absent host as the only reason why no screenshot appears.
    setHostImagePath((dir / "shot.png").c_str());
    engine::Director::shared().runWithScene(engine::Scene::create());
    JniHelper::setJavaVM(nullptr);
    PlatformCalls::bannerAdShowCall();
    PlatformCalls::gameOverAdCall();
    PlatformCalls::reportScoreWar(5);
    PlatformCalls::fbScoreShareCall(5000);
    PlatformCalls::twScoreShareCall(5000);
    ActivityClassHelper::intentScoreShare(5000);
    PlatformCalls::freeGiftPageCall(true);
    PlatformCalls::freeGiftPageCancel();
    PlatformCalls::purchaseInAppProductWithId(kSmallCoinPackId);
    PlatformCalls::oxuClassicOpen(1);
    ActivityClassHelper::setCurrentLanguage();
    // A query without an answer falls back to false, 0 or an empty string, so the callers need no
    // check of their own.
    EXPECT_FALSE(PlatformCalls::isFreeGiftPageApeared());
    EXPECT_EQ(ActivityClassHelper::getPlatformType(), 0);
    EXPECT_FALSE(ActivityClassHelper::isNetworkAvailable());
    EXPECT_FALSE(ActivityClassHelper::isVideoAvailable());
    EXPECT_EQ(ActivityClassHelper::getScreenShotPath(), "");
    // The helper gets its VM back before the record is read. Without it the read would fail and
    // give "?".
    JniHelper::setJavaVM(reinterpret_cast<JavaVM_*>(testVm()));

    EXPECT_EQ(SettingsStore::shared().getInt("SelectedLanguage"), 9) << "no answer, nothing stored";
    EXPECT_FALSE(fs::exists(dir / "shot.png")) << "without a host no screenshot is saved";
    EXPECT_EQ(recordedCalls(), "") << "nothing reached the host";
    EXPECT_FALSE(logged("ActivityClassHelper")) << "a missing host method is not logged";
    EXPECT_FALSE(logged("JniHelper"));
}

TEST_F(JniBridge, AScoreShareSavesTheRunningSceneAtTheHostsPathAndPassesIt) {
    engine::Director& director = engine::Director::shared();
    // A small window whose two sides differ, so the image's size shows that it was taken from the
    // window and not turned on its side.
    director.setWinSize({64, 96});
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    director.runWithScene(scene);
    // The space in the name shows that the path reaches the host unaltered, with no quoting or
    // escaping.
    const std::string path = (dir / "score share.png").string();

    struct Case {
        void (*share)(int);
        std::string record;
    };
    const Case cases[] = {
        {PlatformCalls::fbScoreShareCall, "facebookScoreShare(\"" + path + "\")"},
        {PlatformCalls::twScoreShareCall, "twitterScoreShare(\"" + path + "\", 5000)"},
        {ActivityClassHelper::intentScoreShare, "intentScoreShare(\"" + path + "\", 5000)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record);
        // The shot of the previous case is removed, so each share has to write its own.
        fs::remove(path);
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "resetHost", "()V"));
        // Set after the reset, so that nothing the reset restores can replace it.
        setHostImagePath(path.c_str());
        c.share(5000);
        // The host is asked for the path first and told to share afterwards. The Facebook call
        // carries only the path, the other two the score as well.
        EXPECT_EQ(recordedCalls(), "getExternalImagePath()\n" + c.record);
        engine::Image shot;
        ASSERT_TRUE(engine::readImageFile(path, shot)) << "a PNG at the host's path";
        EXPECT_EQ(shot.width, 64);
        EXPECT_EQ(shot.height, 96);
        // The middle pixel of the 64 by 96 image is opaque red, the colour of the layer that fills
        // the scene.
        EXPECT_EQ(shot.pixel(32, 48), 0xff0000ffu) << "the running scene";
    }
}

TEST_F(JniBridge, AScoreShareWithoutAUsablePathSavesAndSendsNothing) {
    engine::Director::shared().runWithScene(engine::Scene::create());
    // The folder in this path is never created, so the host does name a path but writing the image
    // there fails.
    const std::string unwritable = (dir / "no such folder" / "shot.png").string();
    struct Case {
        const char* what;
        const char* path;  // what the host answers
    };
    const Case cases[] = {{"null", nullptr}, {"empty", ""}, {"unwritable", unwritable.c_str()}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "resetHost", "()V"));
        setHostImagePath(c.path);
        PlatformCalls::fbScoreShareCall(5000);
        PlatformCalls::twScoreShareCall(5000);
        // Each of the two shares asks for the path and then stops: a share call with no image
        // behind it must not reach the host.
        EXPECT_EQ(recordedCalls(), "getExternalImagePath()\ngetExternalImagePath()");
    }
    for (const auto& entry : fs::directory_iterator(dir))
        EXPECT_EQ(entry.path().filename(), "data") << "no file is saved";
    EXPECT_TRUE(logged("no image path"));
    EXPECT_TRUE(logged(unwritable));
}

TEST_F(JniBridge, AFreeGiftPageOpensTheOfferWallClosesItWithTheBackKeyAndCollectsTheGift) {
    engine::AudioEngine& audio = engine::AudioEngine::shared();
    SettingsStore::shared().setInt("NUMBEROFCOINS", 100);
    // The scene takes the page as its child and keeps it alive, so a plain pointer will do for the
    // length of the test.
    GiftPage* page = engine::createWithInit<GiftPage>();
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(page);
    engine::Director::shared().runWithScene(scene);

    page->callFreeGiftPage();
    EXPECT_EQ(recordedCalls(), "freeGiftPageCall()");
    // The music is silenced as soon as the wall is asked for, before the host has answered
    // anything.
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);

    // With the wall up the back key only closes it: the music stays muted and the page keeps waiting.
    EXPECT_TRUE(page->closeOfferWallWithBackKey());
    // The back key first asks the host whether the wall is up, and cancels only if it is. Once the
    // wall is gone the function returns false, so the caller can treat the key as its own.
    EXPECT_EQ(recordedCalls(), "freeGiftPageCall()\nisFreeGiftApeared()\nfreeGiftCancel()");
    EXPECT_FALSE(page->closeOfferWallWithBackKey()) << "the wall is gone";
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 0.0f);
    EXPECT_TRUE(page->isObservingFreeGift());

    // Opened again, the host pays its gift of 30 points two host frames later, collected at the next frame.
    page->callFreeGiftPage();
    hostFrame();
    hostFrame();
    // The host has paid by now, but the page hears of it on the game thread, so the balance waits
    // for the next frame.
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS"), 100);
    frame();
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS"), 130);
    EXPECT_EQ(SettingsStore::shared().getInt("FREEGIFTCOINS"), 30);
    EXPECT_EQ(SettingsStore::shared().getInt("KBZ-SDK-POINTS"), 0);
    // The gift's completion brings the music back and ends the page's wait. The cancel before it
    // did neither.
    EXPECT_EQ(audio.getBackgroundMusicVolume(), 1.0f);
    EXPECT_FALSE(page->isObservingFreeGift());
}

// Records what reaches the engine's dispatchers.
struct InputRecorder : engine::TouchDelegate, engine::KeypadDelegate {
    std::vector<std::string> events;
    // Writes one line for each event, the name followed by the touch's id and its x and y rounded
    // to whole numbers. The later comparison therefore checks the coordinates and the order
    // together.
    void add(const char* what, engine::Touch* t) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %d %.0f %.0f", what, t->getID(), t->getLocation().x,
                      t->getLocation().y);
        events.push_back(line);
    }
    // Returning true claims the touch. A targeted delegate hears of the moves, the end or the
    // cancel only for touches it has claimed.
    bool touchBegan(engine::Touch* t) override {
        add("began", t);
        return true;
    }
    void touchMoved(engine::Touch* t) override { add("moved", t); }
    void touchEnded(engine::Touch* t) override { add("ended", t); }
    void touchCancelled(engine::Touch* t) override { add("cancelled", t); }
    void keyBackClicked() override { events.push_back("back"); }
};

TEST_F(JniBridge, TheJavaHostRunsTheGameThroughTheNativeMethods) {
    // The application object is created by nativeInit and lives as long as the process, so no
    // other test in this program may start it.
    ASSERT_EQ(engine::Application::shared(), nullptr)
        << "this test starts the one application of the process";
    HostNatives host;
    engine::Director& director = engine::Director::shared();
    director.setDrawingEnabled(false);

    host.call("nativeInit", "(II)V", 480, 800);
    engine::Application* app = engine::Application::shared();
    ASSERT_NE(app, nullptr);
    EXPECT_EQ(director.getWinSize().width, 480);
    EXPECT_EQ(director.getWinSize().height, 800);
    EXPECT_NE(director.getRunningScene(), nullptr);
    host.call("nativeFrame", "(D)V", 1.0 / 60);
    EXPECT_EQ(director.getFrameCount(), 1u);

    InputRecorder input;
    engine::RefPtr<engine::Node> owner = engine::Node::create();
    // The recorder is registered under a bare node, so it hears the input without a page of its
    // own on the screen.
    director.getTouchDispatcher().addTargetedDelegate(&input, owner.get(), 0, true);
    director.getKeypadDispatcher().addDelegate(&input, owner.get());
    host.call("nativeTouchBegan", "(IFF)V", 7, 100.0f, 300.0f);
    host.pointers("nativeTouchesMoved", 7, 110.0f, 310.0f);
    host.call("nativeTouchEnded", "(IFF)V", 7, 120.0f, 320.0f);
    host.call("nativeTouchBegan", "(IFF)V", 8, 0.0f, 800.0f);
    host.pointers("nativeTouchesCancelled", 8, 5.0f, 795.0f);
    host.call("nativeBackKey", "()V");
    // Touch 9 is never lifted. Entering the background has to cancel it, which is the last event
    // expected below.
    host.call("nativeTouchBegan", "(IFF)V", 9, 10.0f, 20.0f);
    host.call("nativeEnterBackground", "()V");
    // Window y grows downwards, GL y upwards from the bottom of the 800-pixel window.
    EXPECT_EQ(input.events, (std::vector<std::string>{"began 7 100 500", "moved 7 110 490", "ended 7 120 480",
                                                      "began 8 0 0", "cancelled 8 5 5", "back",
                                                      "began 9 10 780", "cancelled 9 10 780"}));
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(director.isPaused());
    // The frame counter stays at 1, so the host may go on sending frames while the game is in the
    // background.
    host.call("nativeFrame", "(D)V", 1.0 / 60);
    EXPECT_EQ(director.getFrameCount(), 1u) << "a stopped director runs no frame";
    host.call("nativeEnterForeground", "()V");
    EXPECT_TRUE(director.isAnimating());
    EXPECT_FALSE(director.isPaused());

    // A later surface: the GL context was made anew. No second application starts.
    struct Observer : engine::Ref {
        int heard = 0;
        void onForeground(engine::Ref*) { ++heard; }
    };
    engine::RefPtr<Observer> observer = engine::RefPtr<Observer>::adopt(new Observer);
    engine::NotificationCenter::shared().addObserver(observer.get(), &Observer::onForeground,
                                                     "event_come_to_foreground");
    // Had the launch hook run again, these would become the first-run settings.
    engine::Scene* running = director.getRunningScene();
    SettingsStore::shared().setBool("ISFIRSTTIME", false);
    SettingsStore::shared().setInt("NUMBEROFCOINS", 3);
    // A size other than the first one is sent, so the unchanged width of 480 below shows that the
    // later surface leaves the window's size alone.
    host.call("nativeInit", "(II)V", 320, 480);
    EXPECT_EQ(observer->heard, 1);
    EXPECT_EQ(engine::Application::shared(), app);
    EXPECT_EQ(director.getWinSize().width, 480);
    EXPECT_EQ(director.getRunningScene(), running);
    EXPECT_FALSE(director.isSceneChangePending());
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS"), 3);
    // The recorder is a local variable, so the dispatchers must let go of it before the test
    // returns.
    engine::NotificationCenter::shared().removeAllObservers(observer.get());
    director.getTouchDispatcher().removeDelegate(&input);
    director.getKeypadDispatcher().removeDelegate(&input);
}

}  // namespace

// The store with the generated art, against the Java host: a coin pack bought with Buy is credited by the
// host's report from its worker thread, on disk before any frame runs, though the player has left the
// store; the offer wall is closed by the back key before the store is left.
class StoreWithHost : public JniBridge {
protected:
    // The base fixture resets the director, so the window's size is set after it has run.
    void SetUp() override {
        JniBridge::SetUp();
        engine::Director::shared().setWinSize({640, 960});
        engine::Director::shared().setDrawingEnabled(false);
        engine::FileUtils::shared().setSearchPaths({OXU_ASSET_DIR});
    }
    void TearDown() override {
        // The scenes go before the frame and texture caches they draw from. The base teardown
        // comes last, because it shuts down what the pages use, such as audio and settings.
        engine::Director::shared().reset();
        engine::SpriteFrameCache::shared().removeAll();
        engine::TextureCache::shared().removeAll();
        engine::FileUtils::shared().setSearchPaths({});
        JniBridge::TearDown();
    }
    // A press and a release at the same point in one go. Each tap takes a new id, so no two taps
    // can be mistaken for the same finger.
    void tapAt(engine::Vec2 world) {
        auto& touches = engine::Director::shared().getTouchDispatcher();
        touches.touchBegan(touchId, world);
        touches.touchEnded(touchId++, world);
    }
    // Taps the middle of the node. The point is worked out in the node's own space and then
    // converted, so it follows the node wherever it is placed and however it is scaled.
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size s = node->getContentSize();
        tapAt(node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    StorePage* openStore() {
        engine::Director::shared().runWithScene(StorePage::scene());
        // 75 frames are 1.25 seconds, enough for the store's entrance to finish before anything is
        // tapped.
        for (int i = 0; i < 75; ++i)
            frame();
        // The page is the first child of its scene. If the running scene holds something else
        // there, the cast gives null and the caller's assertion stops the test.
        return dynamic_cast<StorePage*>(
            engine::Director::shared().getRunningScene()->getChildren().front().get());
    }
    int touchId = 1;
};

TEST_F(StoreWithHost, BuyAsksTheHostForTheSmallPackAndItsReportIsCreditedAfterTheStoreIsLeft) {
    SettingsStore::shared().setInt("NUMBEROFCOINS", 100);
    SettingsStore::shared().flush();
    StorePage* page = openStore();
    ASSERT_NE(page, nullptr);
    tapNode(page->getTabToggle(StoreTab::Coins));
    engine::Node* bar = page->getRowBar(0);
    // The bar's position is in the selection box's space, so the box is what converts it to the
    // window.
    tapAt(page->getSelectionBox()->convertToWorldSpace(bar->getPosition()));
    engine::Node* box = page->getChildByTag(StorePage::kPopUpTag);
    ASSERT_NE(box, nullptr);
    // About 0.2 seconds for the pop-up to settle, since the button's place is read from the nodes
    // at the moment of the tap.
    for (int i = 0; i < 13; ++i)
        frame();
    engine::Node* menu = nullptr;
    for (const auto& child : box->getChildren())
        if (dynamic_cast<engine::Menu*>(child.get())) menu = child.get();
    ASSERT_NE(menu, nullptr);
    tapNode(menu->getChildren()[1].get());  // Buy
    EXPECT_NE(recordedCalls().find("purchaseInAppItem(0)"), std::string::npos) << recordedCalls();
    // The open request is counted in the settings. The host's report takes it back to 0 below,
    // which ties the credit to a purchase that was asked for.
    EXPECT_EQ(SettingsStore::shared().getInt("COINPACKREQUESTS"), 1);

    // The player leaves before the host answers; the answer comes from the host's worker thread.
    engine::Director::shared().getKeypadDispatcher().dispatchBackKey();
    // The purchase is due after one host frame. Its 2000 coins go straight to the settings from
    // the worker thread, 100 + 2000 = 2100, without a game frame or an open store.
    hostFrame();
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS"), 2100) << "credited before a frame runs";
    EXPECT_EQ(SettingsStore::shared().getInt("COINPACKREQUESTS"), 0);
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    // Another host frame and then a game frame let the queued purchase notification through. It
    // must not add the pack a second time.
    hostFrame();
    frame();
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS"), 2100) << "credited once";
}

TEST_F(StoreWithHost, TheBackKeyFirstClosesTheOfferWallThenLeavesTheStore) {
    StorePage* page = openStore();
    ASSERT_NE(page, nullptr);
    tapAt({0.9f * 640, 0.05f * 960});  // free gift
    EXPECT_NE(recordedCalls().find("freeGiftPageCall()"), std::string::npos) << recordedCalls();
    engine::Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_NE(recordedCalls().find("freeGiftCancel()"), std::string::npos) << recordedCalls();
    // A frame is run so that a wrongly requested scene change would have taken effect by the time
    // the running page is checked.
    frame();
    EXPECT_EQ(engine::Director::shared().getRunningScene()->getChildren().front().get(), page)
        << "still here";
    // With the wall closed, the same key now belongs to the store and starts its exit.
    engine::Director::shared().getKeypadDispatcher().dispatchBackKey();
    frame();
    EXPECT_NE(dynamic_cast<engine::TransitionScene*>(engine::Director::shared().getRunningScene()), nullptr)
        << "the store fades out";
}

// The Survival results page against the Java host: the back key first closes the offer wall that the
// free-gift button opened, and pressed again once the wall is gone it takes the page home.
using SurvivalResultsWithHost = StoreWithHost;

TEST_F(SurvivalResultsWithHost, TheBackKeyFirstClosesTheOfferWallThenGoesHome) {
    engine::Director::shared().runWithScene(SurvivalGameOver::scene());
    // 45 frames are three quarters of a second, time for the results page to come in before its
    // button is tapped.
    for (int i = 0; i < 45; ++i)
        frame();
    tapAt({0.9f * 640, 0.05f * 960});  // free gift
    EXPECT_NE(recordedCalls().find("freeGiftPageCall()"), std::string::npos) << recordedCalls();
    engine::Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_NE(recordedCalls().find("freeGiftCancel()"), std::string::npos) << recordedCalls();
    for (int i = 0; i < 70; ++i)  // the free-gift press's lock is over
        frame();
    auto* page = dynamic_cast<SurvivalGameOver*>(
        engine::Director::shared().getRunningScene()->getChildren().front().get());
    ASSERT_NE(page, nullptr) << "still here";
    // The first press was used up by the wall: after more than a second of frames the page has not
    // started to leave.
    EXPECT_FALSE(page->isLeaving());
    engine::Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_TRUE(page->isLeaving()) << "the home button's exit";
    // 80 frames, about 1.3 seconds, cover the page's exit and the change of scene, so the home
    // page is then the first child of the running scene.
    for (int i = 0; i < 80; ++i)
        frame();
    engine::Scene* running = engine::Director::shared().getRunningScene();
    EXPECT_NE(dynamic_cast<HomePage*>(running->getChildren().front().get()), nullptr);
}
