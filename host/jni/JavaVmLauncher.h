#pragma once

#include <string>
#include <vector>

struct JavaVM_;

namespace oxu {

// Starts a Java VM inside the calling process, for hosts that run the Java host class without a Java
// launcher (the desktop program, the JNI tests). The VM library is opened at run time: the one under
// $JAVA_HOME when that is set, else the one of the JDK found when the program was built. A process can
// start one VM.
struct JavaVmStart {
    JavaVM_* vm = nullptr;
    std::string library;  // the VM library that was opened
    std::string error;    // why there is no VM
};

std::vector<std::string> javaVmLibraryCandidates();
// `options` are JVM options ("-Djava.class.path=...", "-Xcheck:jni", ...). The VM ignores the signals
// a program normally handles itself (-Xrs).
JavaVmStart startJavaVm(const std::vector<std::string>& options);
// Waits for the VM's non-daemon threads and destroys it; call it on the thread that started it.
void destroyJavaVm(JavaVM_* vm);

}  // namespace oxu
