/*
 * Tries the candidate library paths in order, opens the first that loads, and looks up
 * JNI_CreateJavaVM in it by name. A failure comes back as text in the result with `vm` left null,
 * so a caller tests `vm` to learn whether a VM is running.
 */
#include "host/jni/JavaVmLauncher.h"

#include <dlfcn.h>
#include <jni.h>

#include <cstdlib>
#include <filesystem>

namespace oxu {

std::vector<std::string> javaVmLibraryCandidates() {
    std::vector<std::string> paths;
    if (const char* home = std::getenv("JAVA_HOME"); home && *home) {
        paths.push_back(std::string(home) + "/lib/server/libjvm.so");
        paths.push_back(std::string(home) + "/jre/lib/server/libjvm.so");
    }
#ifdef OXU_JVM_LIBRARY
    paths.push_back(OXU_JVM_LIBRARY);
#endif
    return paths;
}

JavaVmStart startJavaVm(const std::vector<std::string>& options) {
    JavaVmStart result;
    void* handle = nullptr;
    for (const auto& path : javaVmLibraryCandidates()) {
        // The error-code form of exists() reports a path that cannot be examined as absent instead
        // of throwing. Skipped paths leave no message, so the general text below is used when no
        // candidate file exists.
        std::error_code ec;
        if (!std::filesystem::exists(path, ec)) continue;
        // The VM library stays loaded for the life of the process.
        handle = dlopen(path.c_str(), RTLD_NOW | RTLD_GLOBAL);
        if (handle) {
            result.library = path;
            break;
        }
        result.error = dlerror();
    }
    if (!handle) {
        if (result.error.empty()) result.error = "no Java VM library found (set JAVA_HOME to a JDK)";
        return result;
    }
    using CreateFn = jint (*)(JavaVM**, void**, void*);
    auto create = reinterpret_cast<CreateFn>(dlsym(handle, "JNI_CreateJavaVM"));
    if (!create) {
        result.error = result.library + " has no JNI_CreateJavaVM";
        return result;
    }

    std::vector<std::string> all = options;
    all.push_back("-Xrs");
    std::vector<JavaVMOption> vmOptions(all.size());
    for (size_t i = 0; i < all.size(); ++i) {
        // JavaVMOption keeps a bare char pointer, so `all` must stay alive and unchanged until the
        // create call has returned.
        vmOptions[i].optionString = all[i].data();
        vmOptions[i].extraInfo = nullptr;
    }
    JavaVMInitArgs args{};
    args.version = JNI_VERSION_1_8;
    args.nOptions = static_cast<jint>(vmOptions.size());
    args.options = vmOptions.data();
    // An option the VM does not know makes creation fail instead of being dropped silently.
    args.ignoreUnrecognized = JNI_FALSE;

    JavaVM* vm = nullptr;
    JNIEnv* env = nullptr;
    jint status = create(&vm, reinterpret_cast<void**>(&env), &args);
    if (status != JNI_OK) {
        result.error = "JNI_CreateJavaVM failed with status " + std::to_string(status);
        return result;
    }
    result.vm = vm;
    return result;
}

void destroyJavaVm(JavaVM_* vm) {
    if (vm) vm->DestroyJavaVM();
}

}  // namespace oxu
