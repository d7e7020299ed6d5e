#pragma once

#include <map>
#include <set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Touch.h"

namespace engine {

// A receiver of targeted touches. touchBegan answers whether it claims the touch; only a claimer
// receives the touch's moves, end and cancellation.
class TouchDelegate {
public:
    virtual ~TouchDelegate() = default;
    virtual bool touchBegan(Touch* touch) { return false; }
    virtual void touchMoved(Touch* touch) {}
    virtual void touchEnded(Touch* touch) {}
    virtual void touchCancelled(Touch* touch) {}
};

// Priority used by menus: they see touches before layers of priority 0.
constexpr int kMenuTouchPriority = -128;

// Sends touches to targeted delegates in priority order (lower first; equal priorities in the order
// they were added). A delegate that claims a touch and swallows stops the touch from reaching the
// delegates after it. Adding or removing a delegate during a dispatch takes effect after it; a delegate
// removed during a dispatch receives nothing more. Each delegate's owner is retained while registered.
class TouchDispatcher {
public:
    TouchDispatcher() = default;
    ~TouchDispatcher() { removeAllDelegates(); }
    TouchDispatcher(const TouchDispatcher&) = delete;
    TouchDispatcher& operator=(const TouchDispatcher&) = delete;

    // Adding a delegate that is already registered does nothing.
    void addTargetedDelegate(TouchDelegate* delegate, Ref* owner, int priority, bool swallows);
    void removeDelegate(TouchDelegate* delegate);
    void removeAllDelegates();
    bool hasDelegate(TouchDelegate* delegate) const;

    // No touch is dispatched while off (a scene transition runs).
    void setDispatchEvents(bool on) { dispatchEvents = on; }
    bool isDispatchingEvents() const { return dispatchEvents; }

    // Input from the host, in GL coordinates, by pointer id.
    void touchBegan(int id, Vec2 location);
    void touchMoved(int id, Vec2 location);
    void touchEnded(int id, Vec2 location);
    void touchCancelled(int id, Vec2 location);
    // Cancels every touch that is down (e.g. when the application goes to the background).
    void cancelAllTouches();

private:
    enum class Phase { Moved, Ended, Cancelled };
    struct Handler {
        TouchDelegate* delegate;
        RefPtr<Ref> owner;
        int priority;
        bool swallows;
        std::set<Touch*> claimed;
        bool removed = false;
    };

    void insertHandler(const Handler& h);
    void dispatchFollowUp(int id, Vec2 location, Phase phase);
    void applyPending();

    std::vector<std::unique_ptr<Handler>> handlers;
    std::vector<Handler> toAdd;
    std::map<int, RefPtr<Touch>> activeTouches;
    int dispatchDepth = 0;
    bool dispatchEvents = true;
};

}  // namespace engine
