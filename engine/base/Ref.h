#pragma once

#include <cstdint>
#include <memory>

namespace engine {

// Intrusive reference count shared by every engine object that is kept by more than one owner
// (nodes, actions, textures, observers' targets). A new object starts with a count of one held by its
// creator; `autorelease` hands that count to the autorelease pool, which gives it up when the frame ends.
class Ref {
public:
    Ref() = default;
    // A copy is a new object: it starts with its own count of one.
    Ref(const Ref&) : count(1) {}
    Ref& operator=(const Ref&) = delete;
    virtual ~Ref();

    void retain() { ++count; }
    void release();
    Ref* autorelease();
    unsigned referenceCount() const { return count; }

    // Liveness flag for weak references: shared with every WeakPtr to this object, cleared on destruction.
    std::shared_ptr<bool> aliveFlag();

private:
    unsigned count = 1;
    std::shared_ptr<bool> alive;
};

// Strong pointer that retains what it holds.
template <class T>
class RefPtr {
public:
    RefPtr() = default;
    RefPtr(std::nullptr_t) {}
    RefPtr(T* p) : ptr(p) {
        if (ptr) ptr->retain();
    }
    RefPtr(const RefPtr& o) : RefPtr(o.ptr) {}
    RefPtr(RefPtr&& o) noexcept : ptr(o.ptr) { o.ptr = nullptr; }
    template <class U>
    RefPtr(const RefPtr<U>& o) : RefPtr(o.get()) {}
    ~RefPtr() { reset(); }

    RefPtr& operator=(const RefPtr& o) { return *this = o.ptr; }
    RefPtr& operator=(RefPtr&& o) noexcept {
        if (this != &o) {
            T* old = ptr;
            ptr = o.ptr;
            o.ptr = nullptr;
            if (old) old->release();
        }
        return *this;
    }
    RefPtr& operator=(T* p) {
        if (p) p->retain();
        T* old = ptr;
        ptr = p;
        if (old) old->release();
        return *this;
    }

    void reset() {
        T* old = ptr;
        ptr = nullptr;
        if (old) old->release();
    }

    // Takes over the creator's count of a freshly made object without retaining it again.
    static RefPtr adopt(T* p) {
        RefPtr r;
        r.ptr = p;
        return r;
    }

    T* get() const { return ptr; }
    T* operator->() const { return ptr; }
    T& operator*() const { return *ptr; }
    explicit operator bool() const { return ptr != nullptr; }
    operator T*() const { return ptr; }

private:
    T* ptr = nullptr;
};

// Weak pointer: does not keep the object alive, reads as null once the object's last count is released
// (while its destructors run, too) or it is destroyed.
template <class T>
class WeakPtr {
public:
    WeakPtr() = default;
    WeakPtr(T* p) : ptr(p), alive(p ? p->aliveFlag() : nullptr) {}
    T* get() const { return alive && *alive ? ptr : nullptr; }
    bool expired() const { return get() == nullptr; }

private:
    T* ptr = nullptr;
    std::shared_ptr<bool> alive;
};

// Allocates a T, hands it to the autorelease pool and returns it (alive until the frame ends unless kept).
template <class T, class... Args>
T* makeAutoreleased(Args&&... args) {
    T* p = new T(std::forward<Args>(args)...);
    p->autorelease();
    return p;
}

// Two-phase creation: construct, init, autorelease; a failed init destroys the object and yields null.
template <class T, class... Args>
T* createWithInit(Args&&... args) {
    T* p = new T();
    if (!p->init(std::forward<Args>(args)...)) {
        delete p;
        return nullptr;
    }
    p->autorelease();
    return p;
}

}  // namespace engine
