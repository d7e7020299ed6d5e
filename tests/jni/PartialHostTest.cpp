// A score share against a host that has no share methods but does answer an image path: the share looks
// its own method up before it takes the screenshot, so it saves no file and asks the host for nothing.
// The host here is a small stand-in class of its own (tests/jni/partial_host), in a Java VM of this
// process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <string>

#include "engine/core/Director.h"
#include "engine/platform/JniHelper.h"
#include "engine/scene/Layer.h"
#include "engine/scene/Scene.h"
#include "game/app/ActivityClassHelper.h"
#include "game/app/HostClass.h"
#include "game/app/PlatformCalls.h"
#include "host/jni/JavaVmLauncher.h"

using engine::JniHelper;
namespace fs = std::filesystem;

namespace {

std::string recordedCalls() {
    return JniHelper::callStaticStringMethod(classRefName, "recordedCalls", "()Ljava/lang/String;")
        .value_or("?");
}

TEST(PartialHost, AScoreShareWhoseHostMethodIsMissingSavesNoScreenshotAndCallsNothing) {
    const fs::path dir = fs::temp_directory_path() / ("oxu-jni-partial-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const std::string path = (dir / "shot.png").string();
    oxu::JavaVmStart vm = oxu::startJavaVm(
        {std::string("-Djava.class.path=") + OXU_PARTIAL_HOST_JAR, "-Doxu.host.imagePath=" + path});
    ASSERT_NE(vm.vm, nullptr) << vm.error;
    JniHelper::setJavaVM(vm.vm);

    engine::Director& director = engine::Director::shared();
    director.reset();
    director.setWinSize({64, 96});
    engine::Scene* scene = engine::Scene::create();
    scene->addChild(engine::LayerColor::create({255, 0, 0, 255}));
    director.runWithScene(scene);

    // The host is reached and its path takes a screenshot.
    PlatformCalls::mailShareCall();
    ASSERT_EQ(ActivityClassHelper::getScreenShotPath(), path);
    ASSERT_TRUE(fs::exists(path));
    fs::remove(path);
    ASSERT_EQ(recordedCalls(), "mailAppShare()\ngetExternalImagePath()");

    PlatformCalls::fbScoreShareCall(5000);
    PlatformCalls::twScoreShareCall(5000);
    ActivityClassHelper::intentScoreShare(5000);
    EXPECT_FALSE(fs::exists(path)) << "no screenshot without the share method";
    EXPECT_EQ(recordedCalls(), "mailAppShare()\ngetExternalImagePath()") << "the path is not even asked for";

    director.reset();
    JniHelper::setJavaVM(nullptr);
    fs::remove_all(dir);
}

}  // namespace
