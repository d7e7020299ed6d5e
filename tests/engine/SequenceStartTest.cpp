// When the children of a sequence take their start.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/actions/Actions.h"

using namespace engine;

namespace {

class SequenceStartTest : public enginetest::EngineTest {};

}  // namespace

TEST_F(SequenceStartTest, ChildStartsWhenTheSequenceReachesItNotWhenRun) {
    Node* bare = Node::create();
    Node* inSequence = Node::create();
    scene->addChild(bare);
    scene->addChild(inSequence);
    bare->runAction(MoveTo::create(1, {100, 0}));
    inSequence->runAction(Sequence::create({MoveTo::create(1, {100, 0})}));
    // Something else moves both nodes before the actions' first step.
    bare->setPosition(50, 0);
    inSequence->setPosition(50, 0);
    step();
    EXPECT_EQ(bare->getPosition(), Vec2(0, 0));         // a move run alone started at runAction
    EXPECT_EQ(inSequence->getPosition(), Vec2(50, 0));  // a move in a sequence starts when reached
    step(30);
    EXPECT_NEAR(inSequence->getPositionX(), 75, 1e-3);  // half-way from where it started
    step(30);
    EXPECT_EQ(inSequence->getPosition(), Vec2(100, 0));

    // A later child starts from where the earlier ones left the node.
    Node* later = Node::create();
    scene->addChild(later);
    later->runAction(Sequence::create({DelayTime::create(0.5f), MoveTo::create(0.5f, {0, 100})}));
    step(15);
    later->setPosition(0, 40);
    step(16);  // the delay is over: the move starts here
    EXPECT_EQ(later->getPosition(), Vec2(0, 40));
    step(15);
    EXPECT_NEAR(later->getPositionY(), 70, 1e-3);
}
