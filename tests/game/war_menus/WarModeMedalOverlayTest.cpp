// The medal page opened over the pause menu of a War battle closes with the back key.
#include <gtest/gtest.h>

#include "engine/core/Director.h"
#include "engine/scene/Scene.h"
#include "game/app/GameGlobals.h"
#include "game/war_menus/WarModeMedal.h"
#include "tests/game/GameTest.h"

using namespace engine;

namespace {

// Adds nothing to the base fixture; it gives this test a suite of its own.
class WarModeMedalOverlayTest : public gametest::GameTest {};

}  // namespace

TEST_F(WarModeMedalOverlayTest, TheBackKeyClosesThePageOverThePauseMenu) {
    Scene* scene = Scene::create();
    Node* pauseMenu = Node::create();
    scene->addChild(pauseMenu);
    Director::shared().runWithScene(scene);
    // One frame makes the scene the running one before the page is attached to it.
    Director::shared().mainLoop(gametest::kFrame);

    // Set before create(), so that the page is made as an overlay.
    isMedalPageLaunchedFromPauseMenu = true;
    WarModeMedal* page = WarModeMedal::create();
    ASSERT_NE(page, nullptr);
    pauseMenu->addChild(page, 101, 7532);
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    // Checked with no frame in between: the page must go within the key's dispatch.
    EXPECT_EQ(pauseMenu->getChildByTag(7532), nullptr);
    EXPECT_FALSE(isMedalPageLaunchedFromPauseMenu);
    EXPECT_TRUE(isReturnedFromMedalPage);
}
