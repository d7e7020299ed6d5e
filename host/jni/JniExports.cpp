// The library's JNI exports: the load entry, and the native methods that the Java host activity
// (class oxu.host.HostActivity, see classRefName) declares. Each forwards to its entry point.
#include <jni.h>

#include <vector>

#include "engine/platform/JniHelper.h"
#include "host/jni/EntryPoints.h"

// Builds the symbol name by which the VM finds a native method: nativeInit becomes
// Java_oxu_host_HostActivity_nativeInit. Renaming the Java package, class or method without
// changing this breaks the lookup when Java first calls the method.
#define OXU_HOST_METHOD(name) JNIEXPORT void JNICALL Java_oxu_host_HostActivity_##name

namespace {

// Calls `each` for every pointer of a multi-pointer event; arrays of different lengths count up to the
// shortest one.
template <class F>
void forEachPointer(JNIEnv* env, jintArray ids, jfloatArray xs, jfloatArray ys, F each) {
    // A null array means no pointers, and `each` is not called.
    if (!ids || !xs || !ys) return;
    jsize n = env->GetArrayLength(ids);
    // With 3 ids, 2 xs and 3 ys, n becomes 2 and the third pointer is dropped, which keeps the
    // region copies below inside their arrays.
    if (env->GetArrayLength(xs) < n) n = env->GetArrayLength(xs);
    if (env->GetArrayLength(ys) < n) n = env->GetArrayLength(ys);
    if (n <= 0) return;
    std::vector<jint> id(static_cast<size_t>(n));
    std::vector<jfloat> x(static_cast<size_t>(n)), y(static_cast<size_t>(n));
    // The regions are copied into vectors, so no Java array is held while `each` runs and nothing
    // has to be released afterwards.
    env->GetIntArrayRegion(ids, 0, n, id.data());
    env->GetFloatArrayRegion(xs, 0, n, x.data());
    env->GetFloatArrayRegion(ys, 0, n, y.data());
    for (jsize i = 0; i < n; ++i)
        each(id[i], x[i], y[i]);
}

}  // namespace

extern "C" {

// The VM calls this when the library is loaded, before any of the native methods below can run, so
// the helper already has its VM pointer by then. The returned value tells the VM which JNI version
// the library needs; an unsupported one makes the load fail.
JNIEXPORT jint JNICALL JNI_OnLoad(JavaVM* vm, void* /*reserved*/) {
    engine::JniHelper::setJavaVM(vm);
    return oxu::kJniVersion;
}

OXU_HOST_METHOD(nativeInit)(JNIEnv*, jclass, jint width, jint height) {
    oxu::surfaceCreated(width, height);
}

OXU_HOST_METHOD(nativeFrame)(JNIEnv*, jclass, jdouble seconds) {
    oxu::frame(seconds);
}

OXU_HOST_METHOD(nativeTouchBegan)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    oxu::touchBegan(id, x, y);
}

OXU_HOST_METHOD(nativeTouchesMoved)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    forEachPointer(env, ids, xs, ys, oxu::touchMoved);
}

OXU_HOST_METHOD(nativeTouchEnded)(JNIEnv*, jclass, jint id, jfloat x, jfloat y) {
    oxu::touchEnded(id, x, y);
}

OXU_HOST_METHOD(nativeTouchesCancelled)(JNIEnv* env, jclass, jintArray ids, jfloatArray xs, jfloatArray ys) {
    forEachPointer(env, ids, xs, ys, oxu::touchCancelled);
}

OXU_HOST_METHOD(nativeBackKey)(JNIEnv*, jclass) {
    oxu::backKey();
}

OXU_HOST_METHOD(nativeEnterBackground)(JNIEnv*, jclass) {
    oxu::enterBackground();
}

OXU_HOST_METHOD(nativeEnterForeground)(JNIEnv*, jclass) {
    oxu::enterForeground();
}

OXU_HOST_METHOD(updateFreeGiftPoint)(JNIEnv*, jclass, jint points) {
    oxu::updateFreeGiftPoint(points);
}

OXU_HOST_METHOD(completeFreeGift)(JNIEnv*, jclass) {
    oxu::completeFreeGift();
}

OXU_HOST_METHOD(completeVideoPlay)(JNIEnv*, jclass, jboolean completed) {
    // jboolean is an integer type, so the comparison turns it into a plain C++ bool.
    oxu::completeVideoPlay(completed != JNI_FALSE);
}

OXU_HOST_METHOD(purchaseInAppComplete)(JNIEnv*, jclass, jint result) {
    oxu::purchaseInAppComplete(result);
}

}  // extern "C"
