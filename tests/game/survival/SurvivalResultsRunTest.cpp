// A Survival battle left to the ants on the generated art, in process: the food is eaten, the results
// page follows and counts up, play again leads into a new battle, and after that one the home button
// leads to the home page.
#include <string>

#include "engine/core/Director.h"
#include "engine/scene/TransitionScene.h"
#include "game/pages/HomePage.h"
#include "game/survival/SurvivalGameOver.h"
#include "tests/game/survival/SurvivalFixture.h"

using namespace engine;

namespace {

class SurvivalResultsRun : public survivaltest::SurvivalBattleTest {
protected:
    // The page of the running scene, when it is a T (null during a fade).
    template <class T>
    static T* runningPage() {
        Scene* s = Director::shared().getRunningScene();
        if (!s || dynamic_cast<TransitionScene*>(s) || s->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front().get());
    }
    static SurvivalMode* runningBattle() {
        Scene* s = Director::shared().getRunningScene();
        if (!s || dynamic_cast<TransitionScene*>(s)) return nullptr;
        return dynamic_cast<SurvivalMode*>(s->getChildByTag(kBattleLayerTag));
    }
    void tapNode(const Node* node) {
        ASSERT_NE(node, nullptr);
        const Size s = node->getContentSize();
        tap(node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    // Steps until the battle has been lost and its results page has counted up; answers the page.
    SurvivalGameOver* loseAndCount() {
        stepUntil([] { return runningPage<SurvivalGameOver>() != nullptr; }, 60 * 600);
        SurvivalGameOver* page = runningPage<SurvivalGameOver>();
        if (!page) return nullptr;
        stepUntil([page] { return page->rows[SurvivalGameOver::Total].counted; }, 60 * 60);
        step(30);  // the stones have risen
        return page;
    }
};

TEST_F(SurvivalResultsRun, ABattleLostToTheAntsEndsOnTheResultsPageWhichLeadsToAnotherAndHome) {
    buildBattle();
    SurvivalGameOver* page = loseAndCount();
    ASSERT_NE(page, nullptr) << "the food was eaten and the results page came";
    EXPECT_EQ(page->getTag(), SurvivalGameOver::kLayerTag);
    EXPECT_EQ(page->rows[SurvivalGameOver::Kills].total, 0) << "nobody tapped";
    EXPECT_EQ(page->rows[SurvivalGameOver::Total].label->getString(),
              std::to_string(page->rows[SurvivalGameOver::Total].total));
    EXPECT_GT(gameTime, 0);

    tapNode(page->playAgainItem);
    stepUntil([] { return runningBattle() != nullptr; }, 120);
    ASSERT_NE(runningBattle(), nullptr) << "a new battle";

    page = loseAndCount();
    ASSERT_NE(page, nullptr) << "the second battle ends on a results page too";
    tapNode(page->mainMenuItem);
    stepUntil([] { return runningPage<HomePage>() != nullptr; }, 120);
    EXPECT_NE(runningPage<HomePage>(), nullptr);
}

}  // namespace
