#pragma once

#include <memory>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {

// A receiver of the back key.
class KeypadDelegate {
public:
    virtual ~KeypadDelegate() = default;
    virtual void keyBackClicked() {}
};

// Sends the back key to every registered delegate in registration order. Delegates added during a
// dispatch first hear the next key; one removed during a dispatch hears nothing more. Each delegate's
// owner is retained while registered.
class KeypadDispatcher {
public:
    KeypadDispatcher() = default;
    ~KeypadDispatcher() { removeAllDelegates(); }
    KeypadDispatcher(const KeypadDispatcher&) = delete;
    KeypadDispatcher& operator=(const KeypadDispatcher&) = delete;

    void addDelegate(KeypadDelegate* delegate, Ref* owner);
    void removeDelegate(KeypadDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(KeypadDelegate* delegate) const;

    void setDispatchEvents(bool on) { dispatchEvents = on; }
    bool isDispatchingEvents() const { return dispatchEvents; }

    void dispatchBackKey();

private:
    struct Entry {
        KeypadDelegate* delegate;
        RefPtr<Ref> owner;
        bool removed = false;
    };
    void compact();

    std::vector<std::unique_ptr<Entry>> entries;
    int dispatchDepth = 0;
    bool dispatchEvents = true;
};

}  // namespace engine
