#pragma once

#include <cstdint>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/core/Scheduler.h"
#include "engine/core/Selector.h"

namespace engine {

class Action;
class Renderer;
class Touch;

// What a node draws with: its world transform, and the opacity and colour that reach it.
struct DrawState {
    AffineTransform transform;
    uint8_t opacity = 255;           // displayed opacity
    Color3B color = colors::white;   // displayed colour
    uint8_t inheritedOpacity = 255;  // what the node's children inherit
    Color3B inheritedColor = colors::white;
};

constexpr int kNodeTagInvalid = -1;

// A node of the scene graph. It owns its children; a child keeps a raw pointer to its parent.
//
// Lifecycle: a node enters when it joins the running scene (directly, or because its parent enters) and
// exits when it leaves. While a node is not running, its actions and schedules are held; they start when
// it enters. cleanup() stops them for good, for the node and all its descendants.
//
// Children are ordered by z, and by order of arrival among equal z.
class Node : public Ref {
public:
    static Node* create();
    Node();
    ~Node() override;
    virtual bool init() { return true; }

    // --- geometry -----------------------------------------------------------------------------------
    const Vec2& getPosition() const { return position; }
    void setPosition(const Vec2& p);
    void setPosition(float x, float y) { setPosition(Vec2(x, y)); }
    float getPositionX() const { return position.x; }
    float getPositionY() const { return position.y; }
    void setPositionX(float x) { setPosition(Vec2(x, position.y)); }
    void setPositionY(float y) { setPosition(Vec2(position.x, y)); }

    // Anchor in fractions of the content size: the point of the content that sits at the position, and
    // the centre of scaling and rotation. (0, 0) for a plain node; sprites and labels use (0.5, 0.5).
    const Vec2& getAnchorPoint() const { return anchorPoint; }
    virtual void setAnchorPoint(const Vec2& a);
    Vec2 getAnchorPointInPoints() const {
        return {anchorPoint.x * contentSize.width, anchorPoint.y * contentSize.height};
    }
    // When set (layers and scenes), the position places the bottom-left corner of the content; the
    // anchor is still the centre of scaling and rotation.
    bool isIgnoreAnchorPointForPosition() const { return ignoreAnchorPointForPosition; }
    void setIgnoreAnchorPointForPosition(bool ignore) { ignoreAnchorPointForPosition = ignore; }
    const Size& getContentSize() const { return contentSize; }
    virtual void setContentSize(const Size& s);

    float getScale() const { return scaleX; }
    float getScaleX() const { return scaleX; }
    float getScaleY() const { return scaleY; }
    void setScale(float s);
    void setScale(float sx, float sy);
    void setScaleX(float s);
    void setScaleY(float s);

    // Degrees, clockwise.
    float getRotation() const { return rotation; }
    void setRotation(float degrees);

    // --- appearance ---------------------------------------------------------------------------------
    uint8_t getOpacity() const { return opacity; }
    virtual void setOpacity(uint8_t o) { opacity = o; }
    const Color3B& getColor() const { return color; }
    virtual void setColor(const Color3B& c) { color = c; }
    bool isVisible() const { return visible; }
    virtual void setVisible(bool v) { visible = v; }
    // Whether this node's opacity (colour) multiplies into its children's when drawn. Off by default; menus,
    // menu items and bitmap-font labels turn it on.
    bool isCascadeOpacityEnabled() const { return cascadeOpacity; }
    void setCascadeOpacityEnabled(bool on) { cascadeOpacity = on; }
    bool isCascadeColorEnabled() const { return cascadeColor; }
    void setCascadeColorEnabled(bool on) { cascadeColor = on; }

    // --- tree ---------------------------------------------------------------------------------------
    int getTag() const { return tag; }
    void setTag(int t) { tag = t; }
    int getZOrder() const { return zOrder; }
    Node* getParent() const { return parent; }
    const std::vector<RefPtr<Node>>& getChildren() const { return children; }
    size_t getChildrenCount() const { return children.size(); }

    // Adding a child to a running node makes it enter at once. A child that already has a parent, and a
    // node added to itself or to one of its descendants, is refused (logged).
    virtual void addChild(Node* child);
    virtual void addChild(Node* child, int z);
    virtual void addChild(Node* child, int z, int tag);
    // The first child with this tag, or null.
    Node* getChildByTag(int tag) const;
    // Removal makes the child exit when it was running; with cleanup its actions and schedules (and
    // those of its descendants) are stopped for good.
    virtual void removeChild(Node* child, bool cleanup = true);
    void removeChildByTag(int tag, bool cleanup = true);
    void removeFromParent() { removeFromParentAndCleanup(true); }
    void removeFromParentAndCleanup(bool cleanup);
    virtual void removeAllChildren() { removeAllChildrenWithCleanup(true); }
    virtual void removeAllChildrenWithCleanup(bool cleanup);
    // Moves the child to a new z; it goes after the children already at that z.
    virtual void reorderChild(Node* child, int z);

    // --- lifecycle hooks ----------------------------------------------------------------------------
    virtual void onEnter();
    virtual void onEnterTransitionDidFinish();
    virtual void onExit();
    virtual void cleanup();
    bool isRunning() const { return running; }

    // --- actions ------------------------------------------------------------------------------------
    // Runs an action on this node; it is first stepped in the next frame's action pass.
    Action* runAction(Action* action);
    void stopAllActions();
    void stopAction(Action* action);
    void stopActionByTag(int tag);
    Action* getActionByTag(int tag) const;
    size_t numberOfRunningActions() const;

    // --- scheduling ---------------------------------------------------------------------------------
    // The per-frame update(dt), run after the frame's actions.
    void scheduleUpdate() { scheduleUpdateWithPriority(0); }
    void scheduleUpdateWithPriority(int priority);
    void unscheduleUpdate();
    virtual void update(float dt) {}

    void schedule(const Selector& selector) { schedule(selector, 0); }
    void schedule(const Selector& selector, float interval) {
        schedule(selector, interval, kRepeatForever, 0);
    }
    void schedule(const Selector& selector, float interval, unsigned repeat, float delay);
    void scheduleOnce(const Selector& selector, float delay) { schedule(selector, 0, 0, delay); }
    void unschedule(const Selector& selector);
    bool isScheduled(const Selector& selector) const;
    // Unschedules every selector and the per-frame update.
    void unscheduleAllSelectors();

    // Pauses or resumes this node's own actions and schedules, not its children's.
    void pauseSchedulerAndActions();
    void resumeSchedulerAndActions();
    bool isSchedulerAndActionsPaused() const { return selfPaused; }

    // --- transforms ---------------------------------------------------------------------------------
    // Maps the node's local space (origin at the bottom-left of its content) to its parent's space.
    AffineTransform nodeToParentTransform() const;
    AffineTransform nodeToWorldTransform() const;
    AffineTransform worldToNodeTransform() const { return nodeToWorldTransform().inverted(); }
    Vec2 convertToNodeSpace(const Vec2& worldPoint) const;
    Vec2 convertToWorldSpace(const Vec2& nodePoint) const;
    Vec2 convertTouchToNodeSpace(const Touch* touch) const;
    // The content rectangle mapped into the parent's space (the smallest enclosing axis-aligned box).
    Rect boundingBox() const;

    // --- drawing ------------------------------------------------------------------------------------
    // Draws this node and its subtree: children with negative z first, then the node, then the rest.
    // Invisible nodes and their subtrees are skipped. Drawing never changes the node.
    virtual void visit(Renderer& renderer, const DrawState& parent) const;
    // Draws this node only, with its world transform and displayed colour and opacity. Plain nodes draw
    // nothing.
    virtual void draw(Renderer& renderer, const DrawState& state) const {}
    // This node's own draw state under its parent's.
    DrawState drawStateUnder(const DrawState& parent) const;

protected:
    // Whether actions and schedules of this node are held: it is not running, or paused by itself.
    bool isHeld() const { return !running || selfPaused; }

    Vec2 position;
    Vec2 anchorPoint;
    bool ignoreAnchorPointForPosition = false;
    Size contentSize;
    float scaleX = 1, scaleY = 1;
    float rotation = 0;
    uint8_t opacity = 255;
    Color3B color = colors::white;
    bool visible = true;
    bool cascadeOpacity = false;
    bool cascadeColor = false;

private:
    void insertChild(Node* child, int z);
    void detachChild(size_t index, bool cleanup);

    int tag = kNodeTagInvalid;
    int zOrder = 0;
    uint64_t orderOfArrival = 0;
    Node* parent = nullptr;
    std::vector<RefPtr<Node>> children;
    bool running = false;
    bool selfPaused = false;
};

}  // namespace engine
