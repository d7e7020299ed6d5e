// The defended food: its kind, its bites and their reach, the end of the battle, and health given.
#include <gtest/gtest.h>

#include "CreatureFixture.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/survival/BonusFlyOne.h"
#include "game/survival/BonusFlyTwo.h"
#include "game/survival/BruteAntSurvival.h"
#include "game/survival/LadyBugOne.h"
#include "game/survival/LadyBugTwo.h"
#include "game/survival/Snail.h"
#include "game/survival/SurvivalSprinterAnt.h"
#include "game/survival/SurvivalWarriorsAnt.h"

using namespace engine;
using namespace survivaltest;

namespace {

// The picture expected once a bite takes the health to zero or below.
constexpr const char* kPlate = "zenqo-v2-o-com-plateframe.png";

}  // namespace

// Each case gets a new food and a new biter on the same layer, so whatever else the layer holds
// has to be reset or measured before the bite.
TEST_F(SurvivalCreatureTest, FoodTakesOneBitePerContactWithinItsReachWhileTheShieldIsDown) {
    buildSurvival();
    struct Case {
        const char* name;
        float damage;
        float health;  // the food's before the bite
        int shield;
        float distance;  // of the biter from the food's centre
        bool over;       // the battle is over already
        // Expected:
        const char* sound;  // "" for none
        const char* text;   // "" for none
        // May be negative: a bite of 3 on a health of 2 leaves -1, not 0.
        float healthAfter;
        const char* picture;
        int gameOvers;
        // Whether the biter ends in kCreatureHitTarget. Contact is separate from damage: a raised
        // shield or a damage of 0 still counts as contact.
        bool contact;
    };
    // With 5 lives the picture number is 6 minus the health, so 4 left shows food1-2 and 2 left
    // shows food1-4. The distances 84.9 and 85 sit on either side of the reach, which is
    // exclusive.
    const Case cases[] = {
        {"a warrior's bite", 1, 5, 0, 0, false, "Small-Food-Eaten.mp3", "-1", 4, "zenqo-v2-o-com-food1-2.png",
         0, true},
        {"a brute's bite", 3, 5, 0, 30, false, "Large-Food-Eaten.mp3", "-3", 2, "zenqo-v2-o-com-food1-4.png",
         0, true},
        {"the last bite", 3, 2, 0, 84.9f, false, "Large-Food-Eaten.mp3", "-3", -1, kPlate, 1, true},
        {"shield ready is no shield", 1, 3, 1, 0, false, "Small-Food-Eaten.mp3", "-1", 2,
         "zenqo-v2-o-com-food1-4.png", 0, true},
        {"shield up", 3, 3, 2, 0, false, "", "", 3, "zenqo-v2-o-com-food1-3.png", 0, true},
        {"nothing to bite with", 0, 3, 0, 0, false, "", "", 3, "zenqo-v2-o-com-food1-3.png", 0, true},
        {"exactly at the reach", 1, 5, 0, 85, false, "", "", 5, "zenqo-v2-o-com-food1-1.png", 0, false},
        {"after game over", 1, 5, 0, 0, true, "", "", 5, "zenqo-v2-o-com-food1-1.png", 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        replaceFood();
        // The last-bite case ends the battle, so the count and the state are set afresh for each
        // case.
        survival->gameOvers = 0;
        survival->gameState = c.over ? kBattleOver : kBattleRunning;
        survival->shieldState = c.shield;
        food->setHealth(c.health);
        // Brings the picture in line with the health just set. The cases without damage expect the
        // picture of their starting health, such as food1-3 for 3.
        food->updateCakeHealth();
        // No case produces 99, so finding it afterwards proves that the food did not write its
        // recorded health.
        SurvivalFood::foodHealth = 99;
        AudioEngine::shared().clearRecord();

        SurvivalWarriorsAnt* biter = SurvivalWarriorsAnt::create(kRedWarrior, survival->targets);
        place(biter, food->getPosition() + Vec2(c.distance, 0), kCreatureAttacking);
        // Overrides the warrior's own damage, so one class can stand for both weak and strong
        // biters.
        biter->setDamage(c.damage);
        // Texts from earlier cases may still be on the layer, so the check is on the increase and
        // not on the total.
        const size_t labels = floatingLabels().size();
        // The answer is -1 whether or not the bite lands, so the result has to be read from the
        // states and the health.
        EXPECT_EQ(food->handleCollisionEvent(biter), -1);

        const auto sounds = effectsPlayed();
        EXPECT_EQ(sounds.size(), *c.sound ? 1u : 0u);
        if (*c.sound) {
            EXPECT_TRUE(effectPlayed(c.sound));
        }
        const auto texts = floatingLabels();
        ASSERT_EQ(texts.size(), labels + (*c.text ? 1 : 0));
        if (*c.text) {
            EXPECT_EQ(texts.back().text, c.text);
            EXPECT_TRUE(texts.back().red);
        }
        EXPECT_EQ(food->getHealth(), c.healthAfter);
        // Contact records the health even when nothing was lost: with the shield up it becomes 3.
        // Without contact it stays 99.
        EXPECT_EQ(SurvivalFood::foodHealth, c.contact ? static_cast<int>(c.healthAfter) : 99);
        EXPECT_TRUE(shows(food, c.picture));
        EXPECT_EQ(survival->gameOvers, c.gameOvers);
        EXPECT_EQ(biter->state, c.contact ? kCreatureHitTarget : kCreatureAttacking);
        survival->removeChild(biter, true);
        survival->creaturesInPlay->clear();
    }
}

// The distances bracket the reach at each window size: 42 and 43 around 42.5, 84.5 and 85 at the
// exclusive limit, 170 and 179 around 178.
TEST_F(SurvivalCreatureTest, BiteReachGrowsWithTheCreatureScale) {
    struct Case {
        Size window;
        float distance;
        bool contact;
    };
    // 85 times the creature scale: 42.5 at 320 x 480, 85 at 640 x 960, about 178 at 1080 x 2400.
    const Case cases[] = {
        {{320, 480}, 42, true},  {{320, 480}, 43, false},   {{640, 960}, 84.5f, true},
        {{640, 960}, 85, false}, {{1080, 2400}, 170, true}, {{1080, 2400}, 179, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.window.width) + " " + std::to_string(c.distance));
        // The window size has to be in place before buildSurvival, since the food's position and
        // scale are derived from it.
        Director::shared().reset();
        Director::shared().setWinSize(c.window);
        Director::shared().setDrawingEnabled(false);
        // The old food belongs to the previous layer; left set, replaceFood would ask the new
        // layer to remove it.
        food = nullptr;
        buildSurvival();
        EXPECT_EQ(food->getPosition(), Vec2(c.window.width / 2, c.window.height / 2));
        EXPECT_FLOAT_EQ(food->getScaleX(), 1.5f * creatureScale());
        SurvivalSprinterAnt* biter = SurvivalSprinterAnt::create(survival->targets);
        // The offset is vertical here and horizontal in the bite test, so the reach is checked
        // along both axes.
        place(biter, food->getPosition() + Vec2(0, c.distance), kCreatureAttacking);
        food->handleCollisionEvent(biter);
        EXPECT_EQ(biter->state, c.contact ? kCreatureHitTarget : kCreatureAttacking);
        EXPECT_EQ(food->getHealth(), c.contact ? 4 : 5);
    }
}

// When several kinds are selected the lowest kind number wins, whatever order they were set in:
// pizza (3) with burger (1) gives 1.
TEST_F(SurvivalCreatureTest, FoodIsTheFirstSelectedKindOrTheBurger) {
    struct Case {
        std::vector<const char*> selected;
        int kind;
        int lives;
    };
    const Case cases[] = {
        {{}, 1, 5},
        {{"BURGERSELECTED"}, 1, 5},
        {{"FRENCHFRIESSELECTED"}, 2, 7},
        {{"PIZZASELECTED"}, 3, 9},
        {{"PIZZASELECTED", "BURGERSELECTED"}, 1, 5},
        {{"GIANTCOOKIESELECTED", "CAKESELECTED"}, 4, 11},
        {{"CAKESELECTED"}, 5, 15},
    };
    buildSurvival();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // Settings persist from case to case, so all five keys are cleared before the case's own
        // are set.
        for (const char* key : {"BURGERSELECTED", "FRENCHFRIESSELECTED", "PIZZASELECTED",
                                "GIANTCOOKIESELECTED", "CAKESELECTED"})
            SettingsStore::shared().setBool(key, false);
        for (const char* key : c.selected)
            SettingsStore::shared().setBool(key, true);
        // The kind is chosen while the food is being created, so a changed selection needs a new
        // food.
        replaceFood();
        EXPECT_EQ(food->foodKind, c.kind);
        EXPECT_EQ(food->getLives(), c.lives);
        EXPECT_EQ(food->getHealth(), c.lives);
        EXPECT_EQ(SurvivalFood::foodLife, c.lives);
        EXPECT_EQ(SurvivalFood::foodHealth, c.lives);
        EXPECT_TRUE(shows(food, "zenqo-v2-o-com-food" + std::to_string(c.kind) + "-1.png"));
    }
}

TEST_F(SurvivalCreatureTest, GivenHealthIsCappedAtTheLivesAndLeavesTheRecordedHealth) {
    buildSurvival();
    SurvivalWarriorsAnt* biter = SurvivalWarriorsAnt::create(kBlueWarrior, survival->targets);
    place(biter, food->getPosition(), kCreatureAttacking);
    food->handleCollisionEvent(biter);
    // The first bite left the biter in kCreatureHitTarget, and one contact gives one bite, so it
    // is set back to attacking for the second. Two bites of 1 take the health from 5 to 3.
    biter->state = kCreatureAttacking;
    food->handleCollisionEvent(biter);
    ASSERT_EQ(food->getHealth(), 3);
    EXPECT_TRUE(shows(food, "zenqo-v2-o-com-food1-3.png"));

    survival->handleGivenHealth(1);
    EXPECT_EQ(food->getHealth(), 4);
    EXPECT_TRUE(shows(food, "zenqo-v2-o-com-food1-2.png"));
    // 4 + 3 would be 7; the cap holds it at the 5 lives.
    survival->handleGivenHealth(3);
    EXPECT_EQ(food->getHealth(), 5);
    survival->handleGivenHealth(1);
    EXPECT_EQ(food->getHealth(), 5);
    EXPECT_TRUE(shows(food, "zenqo-v2-o-com-food1-1.png"));
    // The recorded health is the last bite's.
    EXPECT_EQ(SurvivalFood::foodHealth, 3);
    EXPECT_EQ(SurvivalFood::foodLife, 5);

    // Gone health: the plate stays while gifts come (the battle is over).
    food->setHealth(0);
    food->cakeFinished();
    survival->handleGivenHealth(2);
    EXPECT_EQ(food->getHealth(), 2);
    // A health of 2 out of 5 selects food1-4, so a gift after cakeFinished brings a food picture
    // back.
    EXPECT_TRUE(shows(food, "zenqo-v2-o-com-food1-4.png"));
}

TEST_F(SurvivalCreatureTest, ACreatureWithoutItsFirstFrameIsNotBuilt) {
    buildSurvival();
    // Emptied only after buildSurvival, which creates a food itself and asserts that it is not
    // null.
    SpriteFrameCache::shared().removeAll();
    CreatureArray* targets = survival->targets;
    // The creators are stored as lambdas so that nothing is built until the loop runs, with the
    // cache already empty.
    const std::vector<std::pair<const char*, std::function<BaseAnts*()>>> creators = {
        {"SurvivalFood", [] { return SurvivalFood::create(); }},
        {"SurvivalWarriorsAnt", [&] { return SurvivalWarriorsAnt::create(kRedWarrior, targets); }},
        {"SurvivalSprinterAnt", [&] { return SurvivalSprinterAnt::create(targets); }},
        {"BruteAntSurvival", [&] { return BruteAntSurvival::create(targets); }},
        {"LadyBugOne", [&] { return LadyBugOne::create(targets); }},
        {"LadyBugTwo", [&] { return LadyBugTwo::create(targets); }},
        {"Snail", [&] { return Snail::create(targets); }},
        {"BonusFlyOne", [&] { return BonusFlyOne::create(targets); }},
        {"BonusFlyTwo", [&] { return BonusFlyTwo::create(targets); }},
    };
    for (const auto& [name, create] : creators) {
        // Cleared for each class, so the message found must come from this creator.
        logLines.clear();
        EXPECT_EQ(create(), nullptr) << name;
        EXPECT_TRUE(logged(std::string(name) + ": its first frame is missing")) << name;
    }
}
