#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

// The JNI types, declared as jni.h declares them for C++, so that callers need no JDK headers.
struct JavaVM_;
struct JNIEnv_;

namespace engine {

// The engine's bridge to a Java host: holds the Java VM that loaded the library and calls static
// methods of the host's classes.
//
// A method is looked up by class path in JNI form ("pkg/sub/Class"), name and JNI signature at every
// call; nothing is cached. A call whose VM, class or method cannot be found answers "missing"
// (nullopt, or false for a void call) without logging, and leaves no Java exception pending. Every
// local reference a call makes (the class, the argument strings, a result string) is released before
// it returns. Any thread may call: a thread that is not yet attached to the VM is attached as a daemon
// and detached when it ends.
class JniHelper {
public:
    // An argument of a call: an int (signature I) or a string (signature Ljava/lang/String;).
    using Arg = std::variant<int, std::string>;

    // Recorded by the library-load entry; null forgets the VM (every call then answers missing).
    static void setJavaVM(JavaVM_* vm);
    static JavaVM_* getJavaVM();
    // The calling thread's environment, attaching the thread when needed; null without a VM.
    static JNIEnv_* getEnv();

    static bool hasStaticMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature);

    // Calls a static method whose parameters are ints and strings. The arguments must match the
    // signature's parameters and its return type the call; a mismatch is logged and answers missing. A
    // method that throws has its exception logged and cleared and answers missing. A null string
    // result reads as "".
    static bool callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, const std::vector<Arg>& args = {});
    static std::optional<bool> callStaticBooleanMethod(const std::string& classPath, const std::string& name,
                                                       const std::string& signature,
                                                       const std::vector<Arg>& args = {});
    static std::optional<int> callStaticIntMethod(const std::string& classPath, const std::string& name,
                                                  const std::string& signature,
                                                  const std::vector<Arg>& args = {});
    static std::optional<std::string> callStaticStringMethod(const std::string& classPath,
                                                             const std::string& name,
                                                             const std::string& signature,
                                                             const std::vector<Arg>& args = {});
};

}  // namespace engine
