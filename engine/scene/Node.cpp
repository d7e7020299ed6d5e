/*
 * Keeps a tree of reference-counted children, passes enter, exit and cleanup down it, and computes
 * transforms and draw states from parent to child. The child list stays sorted by z at each
 * insertion, and visit() relies on that order. Actions and schedules live in the director's
 * managers, keyed by node; the running and selfPaused flags decide whether they advance. Lifecycle
 * hooks may change the tree, so the passes that call them work on copies of the child list or look
 * the child up again.
 */
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

#include "engine/actions/Action.h"
#include "engine/base/Log.h"
#include "engine/core/ActionManager.h"
#include "engine/core/Director.h"
#include "engine/core/Touch.h"

namespace engine {

namespace {
// Shared by all parents and stepped at each insertion, those of reorderChild() included.
uint64_t nextOrderOfArrival = 1;

ActionManager& actions() {
    return Director::shared().getActionManager();
}
Scheduler& scheduler() {
    return Director::shared().getScheduler();
}
}  // namespace

Node* Node::create() {
    return createWithInit<Node>();
}

Node::Node() = default;

Node::~Node() {
    // A child may outlive this node through another reference; its raw parent pointer must not
    // dangle.
    for (auto& child : children)
        child->parent = nullptr;
}

void Node::setPosition(const Vec2& p) {
    position = p;
}
void Node::setAnchorPoint(const Vec2& a) {
    anchorPoint = a;
}
void Node::setContentSize(const Size& s) {
    contentSize = s;
}
void Node::setScale(float s) {
    scaleX = scaleY = s;
}
void Node::setScale(float sx, float sy) {
    scaleX = sx;
    scaleY = sy;
}
void Node::setScaleX(float s) {
    scaleX = s;
}
void Node::setScaleY(float s) {
    scaleY = s;
}
void Node::setRotation(float degrees) {
    rotation = degrees;
}

// --- tree -------------------------------------------------------------------------------------------

void Node::addChild(Node* child) {
    // The placeholders for a null child let the call reach the full overload, which logs and
    // ignores it.
    addChild(child, child ? child->zOrder : 0, child ? child->tag : kNodeTagInvalid);
}
void Node::addChild(Node* child, int z) {
    addChild(child, z, child ? child->tag : kNodeTagInvalid);
}

void Node::addChild(Node* child, int z, int childTag) {
    if (!child) {
        log("Node::addChild: null child ignored");
        return;
    }
    if (child->parent) {
        log("Node::addChild: the child (tag %d) already has a parent; ignored", child->tag);
        return;
    }
    // The walk starts at this node, so adding a node to itself is caught too. A cycle would make
    // every walk up the parents, such as nodeToWorldTransform(), run forever.
    for (const Node* n = this; n; n = n->parent) {
        if (n == child) {
            log("Node::addChild: a node (tag %d) cannot be its own descendant; ignored", child->tag);
            return;
        }
    }
    child->tag = childTag;
    insertChild(child, z);
    // Set before onEnter(), so the child's hooks can already reach their parent.
    child->parent = this;
    if (running) {
        // onEnter() may remove the child from the tree and drop the list's reference; this one
        // keeps it alive for the second hook.
        RefPtr<Node> keep = child;
        child->onEnter();
        child->onEnterTransitionDidFinish();
    }
}

void Node::insertChild(Node* child, int z) {
    child->zOrder = z;
    child->orderOfArrival = nextOrderOfArrival++;
    // upper_bound finds the first child with a greater z, so the newcomer lands behind its equals:
    // with z values 0, 0, 1, a new 0 goes in at index 2.
    auto pos = std::upper_bound(children.begin(), children.end(), z,
                                [](int zz, const RefPtr<Node>& n) { return zz < n->zOrder; });
    children.insert(pos, RefPtr<Node>(child));
}

Node* Node::getChildByTag(int t) const {
    for (const auto& child : children)
        if (child->tag == t) return child.get();
    return nullptr;
}

void Node::detachChild(size_t index, bool doCleanup) {
    // Holds the child through its hooks and the erase, which may release the list's reference.
    RefPtr<Node> child = children[index];
    if (child->running) child->onExit();
    if (doCleanup) child->cleanup();
    // onExit or cleanup may have reshaped the list; find the child again before erasing it.
    auto it = std::find(children.begin(), children.end(), child);
    if (it != children.end()) children.erase(it);
    // Cleared last, so onExit() and cleanup() can still use the parent.
    child->parent = nullptr;
}

void Node::removeChild(Node* child, bool doCleanup) {
    if (!child) return;
    for (size_t i = 0; i < children.size(); ++i) {
        if (children[i].get() == child) {
            detachChild(i, doCleanup);
            return;
        }
    }
}

void Node::removeChildByTag(int t, bool doCleanup) {
    if (Node* child = getChildByTag(t)) removeChild(child, doCleanup);
}

void Node::removeFromParentAndCleanup(bool doCleanup) {
    if (parent) parent->removeChild(this, doCleanup);
}

void Node::removeAllChildrenWithCleanup(bool doCleanup) {
    // Takes the last child each time and tests the list afresh, since hooks may change it; a child
    // that a hook adds here is removed as well.
    while (!children.empty())
        detachChild(children.size() - 1, doCleanup);
}

// Moves a child without exit or enter, so its actions and schedules carry on. Given the same z, it
// still moves behind its equals: A, B at z 0 become B, A after reordering A to 0. A node that
// isn't a child here is ignored.
void Node::reorderChild(Node* child, int z) {
    auto it = std::find(children.begin(), children.end(), child);
    if (it == children.end()) return;
    RefPtr<Node> keep = *it;
    children.erase(it);
    insertChild(keep.get(), z);
}

// --- lifecycle --------------------------------------------------------------------------------------

void Node::onEnter() {
    running = true;
    // A node paused by itself stays paused on entering, until resumeSchedulerAndActions().
    if (!selfPaused) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
    // The copy keeps iteration valid and the children alive while hooks add or remove some. The
    // check below skips children that have left meanwhile or are already running.
    std::vector<RefPtr<Node>> snapshot = children;
    for (auto& child : snapshot)
        if (child->parent == this && !child->running) child->onEnter();
}

void Node::onEnterTransitionDidFinish() {
    std::vector<RefPtr<Node>> snapshot = children;
    for (auto& child : snapshot)
        if (child->parent == this) child->onEnterTransitionDidFinish();
}

// Pauses the actions and schedules instead of removing them, so a node taken out without cleanup
// picks them up when it enters again. The flag drops first, so whatever a child's hook starts on
// this node begins held.
void Node::onExit() {
    running = false;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
    std::vector<RefPtr<Node>> snapshot = children;
    for (auto& child : snapshot)
        if (child->parent == this && child->running) child->onExit();
}

// Reaches the whole subtree whether or not it is running, and leaves the tree itself as it is.
void Node::cleanup() {
    stopAllActions();
    unscheduleAllSelectors();
    std::vector<RefPtr<Node>> snapshot = children;
    for (auto& child : snapshot)
        child->cleanup();
}

// --- actions ----------------------------------------------------------------------------------------

Action* Node::runAction(Action* action) {
    if (!action) {
        log("Node::runAction: null action ignored");
        return nullptr;
    }
    // On a node that is not running or is paused, the action is added paused; onEnter() or
    // resumeSchedulerAndActions() sets it going.
    actions().addAction(action, this, isHeld());
    return action;
}

void Node::stopAllActions() {
    actions().removeAllActionsFromTarget(this);
}
void Node::stopAction(Action* action) {
    actions().removeAction(action);
}
void Node::stopActionByTag(int t) {
    actions().removeActionByTag(t, this);
}
Action* Node::getActionByTag(int t) const {
    return actions().getActionByTag(t, const_cast<Node*>(this));
}
size_t Node::numberOfRunningActions() const {
    return actions().numberOfRunningActionsInTarget(const_cast<Node*>(this));
}

// --- scheduling -------------------------------------------------------------------------------------

void Node::scheduleUpdateWithPriority(int priority) {
    scheduler().scheduleUpdate(this, priority, isHeld());
}
void Node::unscheduleUpdate() {
    scheduler().unscheduleUpdate(this);
}

void Node::schedule(const Selector& selector, float interval, unsigned repeat, float delay) {
    scheduler().schedule(selector, this, interval, repeat, delay, isHeld());
}

void Node::unschedule(const Selector& selector) {
    scheduler().unschedule(selector, this);
}
bool Node::isScheduled(const Selector& selector) const {
    return scheduler().isScheduled(selector, const_cast<Node*>(this));
}
void Node::unscheduleAllSelectors() {
    scheduler().unscheduleAllForTarget(this);
}

void Node::pauseSchedulerAndActions() {
    // Recorded even when the node is not running, so that a later onEnter() doesn't resume it.
    selfPaused = true;
    scheduler().pauseTarget(this);
    actions().pauseTarget(this);
}

void Node::resumeSchedulerAndActions() {
    selfPaused = false;
    // Outside the running scene only the flag is cleared, and onEnter() does the resuming.
    if (running) {
        scheduler().resumeTarget(this);
        actions().resumeTarget(this);
    }
}

// --- drawing ----------------------------------------------------------------------------------------

DrawState Node::drawStateUnder(const DrawState& parent) const {
    DrawState s;
    s.transform = parent.transform.concat(nodeToParentTransform());
    // The product is computed as int and then divided, so it cannot overflow a byte: 128 under an
    // inherited 128 gives 16384 / 255 = 64.
    s.opacity = static_cast<uint8_t>(opacity * parent.inheritedOpacity / 255);
    s.color = {static_cast<uint8_t>(color.r * parent.inheritedColor.r / 255),
               static_cast<uint8_t>(color.g * parent.inheritedColor.g / 255),
               static_cast<uint8_t>(color.b * parent.inheritedColor.b / 255)};
    // Without cascading, children start again from full opacity, which also shuts out what this
    // node inherited from its own ancestors. Colour works the same way with white.
    s.inheritedOpacity = cascadeOpacity ? s.opacity : 255;
    s.inheritedColor = cascadeColor ? s.color : colors::white;
    return s;
}

void Node::visit(Renderer& renderer, const DrawState& parent) const {
    if (!visible) return;
    const DrawState state = drawStateUnder(parent);
    // One index serves both loops, which needs the list sorted by z: for -1, 0, 2 the first child
    // is drawn, then this node, then the other two.
    size_t i = 0;
    for (; i < children.size() && children[i]->zOrder < 0; ++i)
        children[i]->visit(renderer, state);
    draw(renderer, state);
    for (; i < children.size(); ++i)
        children[i]->visit(renderer, state);
}

// --- transforms -------------------------------------------------------------------------------------

AffineTransform Node::nodeToParentTransform() const {
    const Vec2 anchor = getAnchorPointInPoints();
    float x = position.x, y = position.y;
    // Adding the anchor here cancels the shift below when unscaled and unrotated. With size 100 x
    // 50, anchor (0.5, 0.5) and position (200, 100), the origin lands at (150, 75), or at (200,
    // 100) when the anchor is ignored.
    if (ignoreAnchorPointForPosition) {
        x += anchor.x;
        y += anchor.y;
    }
    // Rotation is clockwise in degrees; y points up.
    const float radians = -degreesToRadians(rotation);
    const float c = std::cos(radians), s = std::sin(radians);
    AffineTransform t;
    // Scale applies before rotation. At 90 degrees c is about 0 and s is -1, so the local x axis
    // points down, a clockwise turn.
    t.a = c * scaleX;
    t.b = s * scaleX;
    t.c = -s * scaleY;
    t.d = c * scaleY;
    // The anchor maps to (x, y).
    t.tx = x - (t.a * anchor.x + t.c * anchor.y);
    t.ty = y - (t.b * anchor.x + t.d * anchor.y);
    return t;
}

// Puts each ancestor's transform in front of the result so far, up to the root. Nothing is cached,
// so each call walks the whole chain and sees the current positions.
AffineTransform Node::nodeToWorldTransform() const {
    AffineTransform t = nodeToParentTransform();
    for (const Node* p = parent; p; p = p->parent)
        t = p->nodeToParentTransform().concat(t);
    return t;
}

Vec2 Node::convertToNodeSpace(const Vec2& worldPoint) const {
    return worldToNodeTransform().apply(worldPoint);
}
Vec2 Node::convertToWorldSpace(const Vec2& nodePoint) const {
    return nodeToWorldTransform().apply(nodePoint);
}
Vec2 Node::convertTouchToNodeSpace(const Touch* touch) const {
    return touch ? convertToNodeSpace(touch->getLocation()) : Vec2{};
}

Rect Node::boundingBox() const {
    const AffineTransform t = nodeToParentTransform();
    // Rotation or a negative scale can make any corner the outermost, so all four are compared: a
    // 100 x 50 node turned by 90 degrees gives a box 50 wide and 100 high. Children are not
    // counted.
    const Vec2 corners[4] = {t.apply({0, 0}), t.apply({contentSize.width, 0}),
                             t.apply({0, contentSize.height}),
                             t.apply({contentSize.width, contentSize.height})};
    float minX = corners[0].x, maxX = minX, minY = corners[0].y, maxY = minY;
    for (const Vec2& c : corners) {
        minX = std::min(minX, c.x);
        maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y);
        maxY = std::max(maxY, c.y);
    }
    return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace engine
