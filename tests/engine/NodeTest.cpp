// The scene graph: children, lifecycle, pausing, transforms.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

// Builds small node trees and checks child order, lifecycle calls, actions and coordinate
// conversion. Hooked nodes write their lifecycle calls to a log shared by the tree, which makes
// the order between parent and child visible. Tests that depend on entering, exiting or running
// actions attach their tree to the fixture's scene and advance it with step. The others work on
// detached nodes.
class Hooked : public Node {
public:
    explicit Hooked(std::vector<std::string>* log, std::string name) : log(log), name(std::move(name)) {}
    static Hooked* make(std::vector<std::string>* log, const std::string& name) {
        return makeAutoreleased<Hooked>(log, name);
    }
    void onEnter() override {
        // Logged before the base call, which passes the event on to the children, so a parent's
        // entry precedes theirs.
        log->push_back(name + ".enter");
        Node::onEnter();
    }
    void onEnterTransitionDidFinish() override {
        // Here the base call comes first, so the children report ready before their parent does.
        Node::onEnterTransitionDidFinish();
        log->push_back(name + ".ready");
    }
    void onExit() override {
        // Logged before the base call, so exit runs from the parent down, as enter does.
        log->push_back(name + ".exit");
        Node::onExit();
    }
    // Not owned: the vector must outlive every lifecycle call on the node.
    std::vector<std::string>* log;
    std::string name;
};

using NodeTest = enginetest::EngineTest;

// Lists the tags in stored order, without sorting, so the result shows the order the parent keeps.
std::vector<int> tagsOf(Node* parent) {
    std::vector<int> tags;
    for (auto& c : parent->getChildren())
        tags.push_back(c->getTag());
    return tags;
}

// The tags number the arrivals. The z values 0, -1, 0, 5, -1 put 2 and 5 first, then 1 and 3, then
// 4.
TEST_F(NodeTest, ChildrenAreOrderedByZThenArrival) {
    Node* root = Node::create();
    root->addChild(Node::create(), 0, 1);
    root->addChild(Node::create(), -1, 2);
    root->addChild(Node::create(), 0, 3);
    root->addChild(Node::create(), 5, 4);
    root->addChild(Node::create(), -1, 5);
    EXPECT_EQ(tagsOf(root), (std::vector<int>{2, 5, 1, 3, 4}));
    // The z stays 0, yet node 1 moves behind node 3, because reordering counts as a new arrival
    // among equals.
    root->reorderChild(root->getChildByTag(1), 0);
    EXPECT_EQ(tagsOf(root), (std::vector<int>{2, 5, 3, 1, 4})) << "reordering goes after equal z";
}

TEST_F(NodeTest, LookupByTagFindsTheFirstMatch) {
    Node* root = Node::create();
    Node* first = Node::create();
    root->addChild(first, 0, 7);
    root->addChild(Node::create(), 0, 7);
    EXPECT_EQ(root->getChildByTag(7), first);
    EXPECT_EQ(root->getChildByTag(8), nullptr);
    EXPECT_EQ(Node::create()->getTag(), -1);
}

TEST_F(NodeTest, AddingAChildThatHasAParentIsRefused) {
    Node* a = Node::create();
    Node* b = Node::create();
    Node* c = Node::create();
    a->addChild(c);
    // The second add is refused rather than moving the child, so a keeps c and b stays empty.
    b->addChild(c);
    EXPECT_EQ(c->getParent(), a);
    EXPECT_EQ(b->getChildrenCount(), 0u);
    EXPECT_TRUE(logged("already has a parent"));

    // A node under itself would be a loop that keeps itself alive and is visited for ever.
    for (Node* under : {a, c}) {
        logLines.clear();
        under->addChild(a);
        EXPECT_EQ(a->getParent(), nullptr);
        // On the first pass a is added to itself and still holds only c, hence 1. On the second it
        // is added to its own child c, which stays empty.
        EXPECT_EQ(under->getChildrenCount(), under == a ? 1u : 0u);
        EXPECT_TRUE(logged("its own descendant"));
    }
}

TEST_F(NodeTest, EnterAndExitReachTheWholeSubtree) {
    std::vector<std::string> log;
    Hooked* parent = Hooked::make(&log, "p");
    parent->addChild(Hooked::make(&log, "c"));
    scene->addChild(parent);
    EXPECT_EQ(log, (std::vector<std::string>{"p.enter", "c.enter", "c.ready", "p.ready"}));
    log.clear();
    parent->addChild(Hooked::make(&log, "late"));
    EXPECT_EQ(log, (std::vector<std::string>{"late.enter", "late.ready"}))
        << "a running parent's child enters at once";
    log.clear();
    // Skipping cleanup does not skip the exit calls, which still reach both children.
    parent->removeFromParentAndCleanup(false);
    EXPECT_EQ(log, (std::vector<std::string>{"p.exit", "c.exit", "late.exit"}));
}

TEST_F(NodeTest, RemovalWithCleanupStopsDescendantsForGood) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    child->runAction(MoveTo::create(1, {100, 0}));
    parent->runAction(MoveTo::create(1, {100, 0}));
    // Holds the parent, and through it the child, so that both can still be asked for their action
    // counts after removal.
    RefPtr<Node> keep = parent;
    parent->removeFromParent();
    EXPECT_EQ(child->numberOfRunningActions(), 0u);
    EXPECT_EQ(parent->numberOfRunningActions(), 0u);

    Node* other = Node::create();
    scene->addChild(other);
    other->runAction(MoveTo::create(0.1f, {100, 0}));
    RefPtr<Node> keepOther = other;
    // Without cleanup the action survives but must not advance while the node is outside the
    // scene.
    other->removeFromParentAndCleanup(false);
    EXPECT_EQ(other->numberOfRunningActions(), 1u) << "without cleanup the actions are only held";
    // Ten frames are longer than the 0.1 s move, so an action that was still running would have
    // finished.
    step(10);
    EXPECT_FLOAT_EQ(other->getPositionX(), 0);
    scene->addChild(other);
    step(10);
    EXPECT_FLOAT_EQ(other->getPositionX(), 100);
}

TEST_F(NodeTest, PausingANodeDoesNotPauseItsChildren) {
    Node* parent = Node::create();
    Node* child = Node::create();
    parent->addChild(child);
    scene->addChild(parent);
    parent->runAction(MoveTo::create(0.1f, {100, 0}));
    child->runAction(MoveTo::create(0.1f, {100, 0}));
    // Only the parent is held. The child's move finishes in the same ten frames.
    parent->pauseSchedulerAndActions();
    step(10);
    EXPECT_FLOAT_EQ(parent->getPositionX(), 0);
    EXPECT_FLOAT_EQ(child->getPositionX(), 100);
    parent->runAction(ScaleTo::create(0.1f, 3));
    step(10);
    EXPECT_FLOAT_EQ(parent->getScale(), 1) << "an action added to a paused node waits too";
    parent->resumeSchedulerAndActions();
    // The held move and the scale added during the pause both complete after the resume.
    step(10);
    EXPECT_FLOAT_EQ(parent->getPositionX(), 100);
    EXPECT_FLOAT_EQ(parent->getScale(), 3);
}

TEST_F(NodeTest, WorldAndNodeSpaceConversionsAreInverse) {
    Node* parent = Node::create();
    // The parent maps a point p to (100, 200) + 2p, which takes the child's position (10, 10) to
    // (120, 220).
    parent->setPosition(100, 200);
    parent->setScale(2);
    Node* child = Node::create();
    child->setContentSize({40, 20});
    child->setAnchorPoint({0.5f, 0.5f});
    child->setPosition(10, 10);
    child->setRotation(90);  // clockwise
    parent->addChild(child);
    scene->addChild(parent);

    // The child's anchor (its content centre) sits at its position in the parent: world (120, 220).
    Vec2 centre = child->convertToWorldSpace({20, 10});
    EXPECT_NEAR(centre.x, 120, 1e-4);
    EXPECT_NEAR(centre.y, 220, 1e-4);
    // Clockwise rotation turns the content's +x axis to world -y.
    Vec2 right = child->convertToWorldSpace({40, 10});
    EXPECT_NEAR(right.x, 120, 1e-4);
    EXPECT_NEAR(right.y, 220 - 40, 1e-4);
    Vec2 back = child->convertToNodeSpace(right);
    EXPECT_NEAR(back.x, 40, 1e-4);
    EXPECT_NEAR(back.y, 10, 1e-4);

    // The box is in the parent's space, so the parent's scale is left out. The quarter turn swaps
    // 40 x 20 into 20 x 40, still centred on x 10.
    Rect box = child->boundingBox();
    EXPECT_NEAR(box.size.width, 20, 1e-4);
    EXPECT_NEAR(box.size.height, 40, 1e-4);
    EXPECT_NEAR(box.midX(), 10, 1e-4);
}

TEST_F(NodeTest, LayersPlaceTheirCornerAtTheirPosition) {
    Layer* layer = Layer::create();
    layer->setPosition(50, 60);
    EXPECT_EQ(layer->getContentSize(), Size(640, 960));
    // The anchor plays no part in a layer's placement. An anchor at the centre would have put this
    // corner at x 50 - 320 = -270.
    Vec2 corner = layer->convertToWorldSpace({0, 0});
    EXPECT_FLOAT_EQ(corner.x, 50);
    EXPECT_FLOAT_EQ(corner.y, 60);
}

}  // namespace
