// The JNI bridge against a real Java VM started in this process: the engine's JNI helper reaches every
// host method by name and signature, missing methods are no-ops, the host's callbacks from Java threads
// take effect at the next frame, and the Java host drives the library through its native methods.
#include <dlfcn.h>
#include <gtest/gtest.h>
#include <jni.h>

#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <variant>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/core/MainThreadQueue.h"
#include "engine/core/NotificationCenter.h"
#include "engine/platform/Application.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Node.h"
#include "game/app/HostClass.h"
#include "host/jni/EntryPoints.h"
#include "host/jni/JavaVmLauncher.h"

using engine::JniHelper;

namespace {

constexpr const char* kImagePath = "/tmp/oxu-jni-test-share.png";

// One VM per process, started at first use and kept to the end (a VM cannot be started twice).
JavaVM* testVm() {
    static JavaVM* vm = [] {
        oxu::JavaVmStart start = oxu::startJavaVm({
            std::string("-Djava.class.path=") + OXU_HOST_JAR,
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

JNIEnv* env() {
    return JniHelper::getEnv();
}

std::string recordedCalls() {
    return JniHelper::callStaticStringMethod(classRefName, "recordedCalls", "()Ljava/lang/String;")
        .value_or("?");
}

// A host method call and what it answers and records.
using Answer = std::variant<std::monostate, bool, int, std::string>;
struct HostCall {
    const char* name;
    const char* signature;
    std::vector<JniHelper::Arg> args;
    Answer answer;  // monostate for a void method
    const char* record;
};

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

class JniBridge : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_NE(testVm(), nullptr);
        JniHelper::setJavaVM(reinterpret_cast<JavaVM_*>(testVm()));
        ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "resetHost", "()V"));
        engine::Director::shared().reset();
        engine::MainThreadQueue::shared().clear();
        engine::setLogSink([this](const std::string& line) {
            std::lock_guard<std::mutex> lock(logMutex);
            logLines.push_back(line);
        });
    }
    void TearDown() override {
        engine::setLogSink({});
        engine::Director::shared().reset();
        engine::MainThreadQueue::shared().clear();
    }

    // The log lines of the callbacks' work, in the order they ran.
    std::vector<std::string> callbackWork() {
        std::lock_guard<std::mutex> lock(logMutex);
        std::vector<std::string> out;
        for (const auto& l : logLines)
            if (l.rfind("host callback: ", 0) == 0) out.push_back(l.substr(15));
        return out;
    }
    bool logged(const std::string& fragment) {
        std::lock_guard<std::mutex> lock(logMutex);
        for (const auto& l : logLines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }
    void hostFrame() { ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "onHostFrame", "()V")); }

    std::mutex logMutex;
    std::vector<std::string> logLines;
};

TEST_F(JniBridge, TheHostLoadsTheLibraryWhichAnswersVersion14) {
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isNativeLoaded", "()Z"), true);

    // The load entry records the VM for the helper.
    using OnLoad = jint (*)(JavaVM*, void*);
    auto onLoad = reinterpret_cast<OnLoad>(dlsym(RTLD_DEFAULT, "JNI_OnLoad"));
    ASSERT_NE(onLoad, nullptr);
    JniHelper::setJavaVM(nullptr);
    EXPECT_EQ(onLoad(testVm(), nullptr), 0x00010004);
    EXPECT_EQ(JniHelper::getJavaVM(), reinterpret_cast<JavaVM_*>(testVm()));
}

TEST_F(JniBridge, EveryHostMethodIsReachedByNameAndSignatureWithItsArguments) {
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
    EXPECT_TRUE(JniHelper::hasStaticMethod(classRefName, "showBannerAd", "()V"));
    EXPECT_EQ(recordedCalls(), "");
    EXPECT_FALSE(logged("JniHelper")) << "a missing method is not logged";

    // Without a VM every call is missing.
    JniHelper::setJavaVM(nullptr);
    EXPECT_FALSE(JniHelper::callStaticVoidMethod(classRefName, "showBannerAd", "()V"));
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isNetworkAvailable", "()Z"), std::nullopt);
    EXPECT_EQ(JniHelper::getEnv(), nullptr);
    JniHelper::setJavaVM(reinterpret_cast<JavaVM_*>(testVm()));
    EXPECT_EQ(recordedCalls(), "");
}

TEST_F(JniBridge, ArgumentsThatDoNotFitTheSignatureAreRefusedAndLogged) {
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
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                             {std::string("42")}),
              42);
    EXPECT_EQ(JniHelper::callStaticIntMethod("java/lang/Integer", "parseInt", "(Ljava/lang/String;)I",
                                             {std::string("forty-two")}),
              std::nullopt);
    EXPECT_FALSE(env()->ExceptionCheck());
    EXPECT_TRUE(logged("parseInt threw"));
    // A null string answer reads as "".
    EXPECT_EQ(JniHelper::callStaticStringMethod("java/lang/System", "getProperty",
                                                "(Ljava/lang/String;)Ljava/lang/String;",
                                                {std::string("oxu.no.such.property")}),
              "");
}

TEST_F(JniBridge, ManyCallsReleaseTheirLocalReferences) {
    // Every call runs in a local frame of its own; without that the references of thousands of calls
    // on one native frame would pile up.
    env()->PushLocalFrame(16);
    for (int i = 0; i < 5000; ++i)
        ASSERT_EQ(
            JniHelper::callStaticStringMethod("java/lang/String", "valueOf", "(I)Ljava/lang/String;", {i}),
            std::to_string(i));
    jobject probe = env()->NewStringUTF("probe");
    EXPECT_NE(probe, nullptr);
    env()->PopLocalFrame(nullptr);
    EXPECT_FALSE(env()->ExceptionCheck());
}

TEST_F(JniBridge, ANewThreadIsAttachedToMakeItsCalls) {
    bool called = false;
    std::thread worker([&] { called = JniHelper::callStaticVoidMethod(classRefName, "moreAppCall", "()V"); });
    worker.join();
    EXPECT_TRUE(called);
    EXPECT_EQ(recordedCalls(), "moreAppCall()");
}

TEST_F(JniBridge, CallbacksFromJavaThreadsTakeEffectAtTheNextFrameInArrivalOrder) {
    // The desktop host answers from a worker thread on its clock: the purchase after one host frame, the
    // free gift (points, then completion) after two, the video after three.
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "freeGiftPageCall", "()V"));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "purchaseInAppItem", "(I)V", {3}));
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "playVideoAd", "()V"));

    hostFrame();
    hostFrame();
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isFreeGiftApeared", "()Z"), false);
    EXPECT_TRUE(callbackWork().empty()) << "callbacks run on the game thread, not on the host's";
    EXPECT_EQ(engine::MainThreadQueue::shared().pendingCount(), 3u);

    engine::Director::shared().mainLoop(1.0 / 60);
    EXPECT_EQ(callbackWork(), (std::vector<std::string>{"purchaseInAppComplete(3)", "updateFreeGiftPoint(30)",
                                                        "completeFreeGift()"}));

    hostFrame();
    EXPECT_EQ(callbackWork().size(), 3u);
    engine::Director::shared().mainLoop(1.0 / 60);
    EXPECT_EQ(callbackWork().back(), "completeVideoPlay(true)");
    EXPECT_EQ(callbackWork().size(), 4u);
}

TEST_F(JniBridge, ACancelledOfferWallPaysNothing) {
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "freeGiftPageCall", "()V"));
    hostFrame();
    ASSERT_TRUE(JniHelper::callStaticVoidMethod(classRefName, "freeGiftCancel", "()V"));
    for (int i = 0; i < 4; ++i)
        hostFrame();
    engine::Director::shared().mainLoop(1.0 / 60);
    EXPECT_TRUE(callbackWork().empty());
    EXPECT_EQ(JniHelper::callStaticBooleanMethod(classRefName, "isFreeGiftApeared", "()Z"), false);
}

// Records what reaches the engine's dispatchers.
struct InputRecorder : engine::TouchDelegate, engine::KeypadDelegate {
    std::vector<std::string> events;
    void add(const char* what, engine::Touch* t) {
        char line[64];
        std::snprintf(line, sizeof line, "%s %d %.0f %.0f", what, t->getID(), t->getLocation().x,
                      t->getLocation().y);
        events.push_back(line);
    }
    bool touchBegan(engine::Touch* t) override {
        add("began", t);
        return true;
    }
    void touchMoved(engine::Touch* t) override { add("moved", t); }
    void touchEnded(engine::Touch* t) override { add("ended", t); }
    void touchCancelled(engine::Touch* t) override { add("cancelled", t); }
    void keyBackClicked() override { events.push_back("back"); }
};

class HostNatives {
public:
    HostNatives() : e(env()), cls(e->FindClass(classRefName)) {}
    ~HostNatives() { e->DeleteLocalRef(cls); }
    void call(const char* name, const char* sig, ...) {
        jmethodID m = e->GetStaticMethodID(cls, name, sig);
        ASSERT_NE(m, nullptr) << name;
        va_list args;
        va_start(args, sig);
        e->CallStaticVoidMethodV(cls, m, args);
        va_end(args);
        ASSERT_FALSE(e->ExceptionCheck()) << name << " did not reach the library";
    }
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

TEST_F(JniBridge, TheJavaHostRunsTheGameThroughTheNativeMethods) {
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
    director.getTouchDispatcher().addTargetedDelegate(&input, owner.get(), 0, true);
    director.getKeypadDispatcher().addDelegate(&input, owner.get());
    host.call("nativeTouchBegan", "(IFF)V", 7, 100.0f, 300.0f);
    host.pointers("nativeTouchesMoved", 7, 110.0f, 310.0f);
    host.call("nativeTouchEnded", "(IFF)V", 7, 120.0f, 320.0f);
    host.call("nativeTouchBegan", "(IFF)V", 8, 0.0f, 800.0f);
    host.pointers("nativeTouchesCancelled", 8, 5.0f, 795.0f);
    host.call("nativeBackKey", "()V");
    host.call("nativeTouchBegan", "(IFF)V", 9, 10.0f, 20.0f);
    host.call("nativeEnterBackground", "()V");
    // Window y grows downwards, GL y upwards from the bottom of the 800-pixel window.
    EXPECT_EQ(input.events, (std::vector<std::string>{"began 7 100 500", "moved 7 110 490", "ended 7 120 480",
                                                      "began 8 0 0", "cancelled 8 5 5", "back",
                                                      "began 9 10 780", "cancelled 9 10 780"}));
    EXPECT_FALSE(director.isAnimating());
    EXPECT_TRUE(director.isPaused());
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
    host.call("nativeInit", "(II)V", 320, 480);
    EXPECT_EQ(observer->heard, 1);
    EXPECT_EQ(engine::Application::shared(), app);
    EXPECT_EQ(director.getWinSize().width, 480);
    engine::NotificationCenter::shared().removeAllObservers(observer.get());
    director.getTouchDispatcher().removeDelegate(&input);
    director.getKeypadDispatcher().removeDelegate(&input);
}

}  // namespace
