#include "host/desktop/JavaHost.h"

#include <dlfcn.h>

#include <cstdlib>
#include <cstring>
#include <filesystem>

#include "engine/platform/JniHelper.h"
#include "game/app/HostClass.h"
#include "host/jni/EntryPoints.h"
#include "host/jni/JavaVmLauncher.h"

namespace desktop {

namespace {

#if defined(__SANITIZE_ADDRESS__)
// The VM uses SIGSEGV on purpose; the address sanitizer must leave that signal to it.
bool sanitizerAllowsJava() {
    const char* options = std::getenv("ASAN_OPTIONS");
    return options && std::strstr(options, "handle_segv=0");
}
#else
bool sanitizerAllowsJava() {
    return true;
}
#endif

// The file of the game library this program runs, which the Java host class loads (the same copy).
std::string gameLibraryPath() {
    Dl_info info{};
    if (!dladdr(reinterpret_cast<void*>(&oxu::frame), &info) || !info.dli_fname) return {};
    return info.dli_fname;
}

std::string hostJar() {
    if (const char* jar = std::getenv("OXU_HOST_JAR"); jar && *jar) return jar;
    return OXU_HOST_JAR;
}

}  // namespace

bool JavaHost::start(const std::string& imagePath, std::string& why) {
    if (!sanitizerAllowsJava()) {
        why = "this sanitizer build runs the Java host only with ASAN_OPTIONS=handle_segv=0";
        return false;
    }
    const std::string jar = hostJar();
    std::error_code ec;
    if (!std::filesystem::exists(jar, ec)) {
        why = "the Java host's jar " + jar + " is missing";
        return false;
    }
    const std::string library = gameLibraryPath();
    if (library.empty()) {
        why = "the game library's file is unknown";
        return false;
    }
    oxu::JavaVmStart vm = oxu::startJavaVm(
        {"-Djava.class.path=" + jar, "-Doxu.library=" + library, "-Doxu.host.imagePath=" + imagePath});
    if (!vm.vm) {
        why = vm.error;
        return false;
    }
    engine::JniHelper::setJavaVM(vm.vm);
    // The first look-up initialises the host class, which loads the game library into the VM.
    if (!engine::JniHelper::callStaticBooleanMethod(classRefName, "isNativeLoaded", "()Z").value_or(false)) {
        why = "the Java host class could not load " + library;
        stop();
        return false;
    }
    running = true;
    return true;
}

void JavaHost::frame() {
    if (running) engine::JniHelper::callStaticVoidMethod(classRefName, "onHostFrame", "()V");
}

void JavaHost::stop() {
    JavaVM_* vm = engine::JniHelper::getJavaVM();
    if (!vm) return;
    engine::JniHelper::setJavaVM(nullptr);
    oxu::destroyJavaVm(vm);
    running = false;
}

}  // namespace desktop
