/*
 * Calls static Java methods over JNI from the calling thread. Each callStatic function builds a
 * Call, whose constructor checks the signature against the arguments, opens a local frame, looks
 * the method up and converts the arguments. The function then makes the JNI call for its return
 * type and asks completed whether Java threw; the destructor pops the frame. The VM pointer is
 * shared between threads as an atomic, while the record of an attachment belongs to one thread.
 */
#include "engine/platform/JniHelper.h"

#include <jni.h>

#include <atomic>

#include "engine/base/Log.h"

namespace engine {

namespace {

std::atomic<JavaVM*> javaVM{nullptr};

// Detaches the thread from the VM when the thread ends, if the helper attached it.
struct ThreadAttachment {
    // Stays null on a thread that was attached by someone else, so such a thread is not detached
    // here.
    JavaVM* vm = nullptr;
    ~ThreadAttachment() {
        // If the VM was forgotten or replaced in the meantime, the old pointer may no longer be
        // valid and is not used.
        if (vm && vm == javaVM.load()) vm->DetachCurrentThread();
    }
};
thread_local ThreadAttachment attachment;

constexpr const char* kStringType = "Ljava/lang/String;";

// The parts of a signature the helper can call: 'I' or 'S' (string) per parameter, and the return
// type 'V', 'Z', 'I' or 'S'.
struct Signature {
    std::string params;
    char result = 0;
};

// Reads one type at i and moves i past it; on failure i stays where it was.
bool parseType(const std::string& s, size_t& i, char& type) {
    if (i >= s.size()) return false;
    if (s[i] == 'I' || s[i] == 'Z' || s[i] == 'V') {
        type = s[i++];
        return true;
    }
    if (s.compare(i, std::char_traits<char>::length(kStringType), kStringType) == 0) {
        i += std::char_traits<char>::length(kStringType);
        type = 'S';
        return true;
    }
    return false;
}

// For "(ILjava/lang/String;)V" i goes from 1 to 2 to 20, where the ')' stands, giving the params
// "IS"; the result 'V' then moves i to 22, the length of the text.
bool parseSignature(const std::string& s, Signature& out) {
    if (s.empty() || s[0] != '(') return false;
    size_t i = 1;
    while (i < s.size() && s[i] != ')') {
        char t;
        // parseType also accepts 'Z' and 'V', which are valid here only as results.
        if (!parseType(s, i, t) || (t != 'I' && t != 'S')) return false;
        out.params += t;
    }
    if (i >= s.size()) return false;
    ++i;
    // The length check refuses text after the return type, such as "()VI".
    return parseType(s, i, out.result) && i == s.size();
}

// Few JNI functions may be called while an exception is pending, so each failed step is followed
// by this.
bool clearException(JNIEnv* env) {
    if (!env->ExceptionCheck()) return false;
    env->ExceptionClear();
    return true;
}

// One call in progress: its local frame holds every local reference the call makes.
class Call {
public:
    Call(const std::string& classPath, const std::string& name, const std::string& signature,
         const std::vector<JniHelper::Arg>& args, char wantedResult)
        : name(name) {
        Signature sig;
        if (!parseSignature(signature, sig) || sig.result != wantedResult || !argsMatch(sig, args)) {
            log("JniHelper: %s.%s %s cannot be called with %zu argument(s) as a %s call", classPath.c_str(),
                name.c_str(), signature.c_str(), args.size(), resultName(wantedResult));
            return;
        }
        env = JniHelper::getEnv();
        if (!env) return;
        // An exception from earlier code would make the lookups below illegal, and completed would
        // blame it on this method.
        if (clearException(env))
            log("JniHelper: cleared a Java exception left pending before %s", name.c_str());
        // Leaves room for the argument strings, the class and an object result, with two to spare:
        // 2 arguments ask for 6 references.
        if (env->PushLocalFrame(static_cast<jint>(args.size()) + 4) != JNI_OK) {
            clearException(env);
            env = nullptr;
            return;
        }
        // Set only after the push succeeded, because the destructor must pop no frame but its own.
        framed = true;
        jclass cls = env->FindClass(classPath.c_str());
        if (!cls) {
            clearException(env);
            return;
        }
        jmethodID method = env->GetStaticMethodID(cls, name.c_str(), signature.c_str());
        if (!method) {
            clearException(env);
            return;
        }
        values.reserve(args.size());
        for (const auto& arg : args) {
            jvalue v{};
            if (const int* i = std::get_if<int>(&arg)) {
                v.i = *i;
            } else {
                v.l = env->NewStringUTF(std::get<std::string>(arg).c_str());
                if (!v.l) {
                    clearException(env);
                    return;
                }
            }
            values.push_back(v);
        }
        // The members are set last, so a failure in converting an argument also leaves method null
        // and found() false.
        this->cls = cls;
        this->method = method;
    }
    ~Call() {
        // This frees the class, the argument strings and any object result, so a result must be
        // copied before the Call goes out of scope.
        if (framed) env->PopLocalFrame(nullptr);
    }
    Call(const Call&) = delete;
    Call& operator=(const Call&) = delete;

    bool found() const { return method != nullptr; }
    JNIEnv* getEnv() const { return env; }
    jclass getClass() const { return cls; }
    jmethodID getMethod() const { return method; }
    const jvalue* getArgs() const { return values.data(); }

    // After the call: false when the method threw (the exception is logged and cleared).
    bool completed() {
        if (!env->ExceptionCheck()) return true;
        log("JniHelper: %s threw:", name.c_str());
        // Prints the Java stack trace, so it has to run before the exception is cleared.
        env->ExceptionDescribe();
        env->ExceptionClear();
        return false;
    }

private:
    static bool argsMatch(const Signature& sig, const std::vector<JniHelper::Arg>& args) {
        if (sig.params.size() != args.size()) return false;
        for (size_t i = 0; i < args.size(); ++i) {
            // The two tests must agree: 'I' needs an int, and the only other letter parseSignature
            // lets through, 'S', needs a string.
            if ((sig.params[i] == 'I') != std::holds_alternative<int>(args[i])) return false;
        }
        return true;
    }
    static const char* resultName(char r) {
        switch (r) {
            case 'V':
                return "void";
            case 'Z':
                return "boolean";
            case 'I':
                return "int";
            default:
                return "string";
        }
    }

    std::string name;
    JNIEnv* env = nullptr;
    bool framed = false;
    jclass cls = nullptr;
    jmethodID method = nullptr;
    std::vector<jvalue> values;
};

}  // namespace

void JniHelper::setJavaVM(JavaVM_* vm) {
    javaVM.store(vm);
}

JavaVM_* JniHelper::getJavaVM() {
    return javaVM.load();
}

JNIEnv_* JniHelper::getEnv() {
    // Loaded once, so that the null check and the calls below use the same VM even if setJavaVM
    // runs meanwhile.
    JavaVM* vm = javaVM.load();
    if (!vm) return nullptr;
    JNIEnv* env = nullptr;
    jint status = vm->GetEnv(reinterpret_cast<void**>(&env), JNI_VERSION_1_4);
    if (status == JNI_OK) return env;
    if (status != JNI_EDETACHED) {
        log("JniHelper: the Java VM gave no environment (status %d)", static_cast<int>(status));
        return nullptr;
    }
    // Attached as a daemon, the thread does not hold up the shutdown of the VM.
    if (vm->AttachCurrentThreadAsDaemon(reinterpret_cast<void**>(&env), nullptr) != JNI_OK) {
        log("JniHelper: this thread could not be attached to the Java VM");
        return nullptr;
    }
    // Hands the detaching to the destructor of this thread's attachment, which runs when the
    // thread ends.
    attachment.vm = vm;
    return env;
}

bool JniHelper::hasStaticMethod(const std::string& classPath, const std::string& name,
                                const std::string& signature) {
    JNIEnv* env = getEnv();
    if (!env) return false;
    clearException(env);
    if (env->PushLocalFrame(4) != JNI_OK) {
        clearException(env);
        return false;
    }
    bool found = false;
    if (jclass cls = env->FindClass(classPath.c_str()))
        found = env->GetStaticMethodID(cls, name.c_str(), signature.c_str()) != nullptr;
    // A failed lookup raises a Java error; left pending, it would surface later in unrelated code.
    clearException(env);
    env->PopLocalFrame(nullptr);
    return found;
}

bool JniHelper::callStaticVoidMethod(const std::string& classPath, const std::string& name,
                                     const std::string& signature, const std::vector<Arg>& args) {
    Call call(classPath, name, signature, args, 'V');
    if (!call.found()) return false;
    call.getEnv()->CallStaticVoidMethodA(call.getClass(), call.getMethod(), call.getArgs());
    return call.completed();
}

std::optional<bool> JniHelper::callStaticBooleanMethod(const std::string& classPath, const std::string& name,
                                                       const std::string& signature,
                                                       const std::vector<Arg>& args) {
    Call call(classPath, name, signature, args, 'Z');
    if (!call.found()) return std::nullopt;
    jboolean r = call.getEnv()->CallStaticBooleanMethodA(call.getClass(), call.getMethod(), call.getArgs());
    // The returned value means nothing after an exception, so it is looked at only past this
    // check.
    if (!call.completed()) return std::nullopt;
    return r != JNI_FALSE;
}

std::optional<int> JniHelper::callStaticIntMethod(const std::string& classPath, const std::string& name,
                                                  const std::string& signature,
                                                  const std::vector<Arg>& args) {
    Call call(classPath, name, signature, args, 'I');
    if (!call.found()) return std::nullopt;
    jint r = call.getEnv()->CallStaticIntMethodA(call.getClass(), call.getMethod(), call.getArgs());
    if (!call.completed()) return std::nullopt;
    return static_cast<int>(r);
}

std::optional<std::string> JniHelper::callStaticStringMethod(const std::string& classPath,
                                                             const std::string& name,
                                                             const std::string& signature,
                                                             const std::vector<Arg>& args) {
    Call call(classPath, name, signature, args, 'S');
    if (!call.found()) return std::nullopt;
    JNIEnv* env = call.getEnv();
    auto r =
        static_cast<jstring>(env->CallStaticObjectMethodA(call.getClass(), call.getMethod(), call.getArgs()));
    if (!call.completed()) return std::nullopt;
    if (!r) return std::string();
    std::string text;
    if (const char* chars = env->GetStringUTFChars(r, nullptr)) {
        text = chars;
        env->ReleaseStringUTFChars(r, chars);
    } else {
        // When the VM cannot supply the characters, the answer is an empty string and not nullopt.
        clearException(env);
    }
    return text;
}

}  // namespace engine
