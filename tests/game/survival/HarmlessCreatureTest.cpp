// The ladybugs, the snail and the bonus flies: their taps and pay-outs, the weapons that pass over them,
// their runs off the field, and the returns of every Survival creature.
#include <gtest/gtest.h>

#include <cmath>

#include "CreatureFixture.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/GameGlobals.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/Bomb.h"
#include "game/battle/Saw.h"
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

// The waiting place outside the field, past the right edge and above the top: 704, 1440 in a 640 x
// 960 window.
Vec2 parked() {
    const Size win = Director::shared().getWinSize();
    return {1.1f * win.width, 1.5f * win.height};
}

}  // namespace

// --- ladybugs ---------------------------------------------------------------------------------------

TEST_F(SurvivalCreatureTest, ALadyBugTapCostsOrPaysFiftyAndNeverCountsAsAKill) {
    struct Case {
        const char* kind;
        bool positive;
        const char* text;
        const char* font;
        const char* dead;
    };
    const Case cases[] = {
        {"LadyBugOne", false, "-50", "oxu-wave-text.fnt", "orange-ladybug-dead.png"},
        {"LadyBugOne", true, "+50", "oxu-bonus-text.fnt", "orange-ladybug-dead.png"},
        {"LadyBugTwo", false, "-50", "oxu-wave-text.fnt", "red-ladybug-dead.png"},
        {"LadyBugTwo", true, "+50", "oxu-bonus-text.fnt", "red-ladybug-dead.png"},
    };
    buildSurvival();
    // Runs on through all four cases, because both ladybug kinds add to the same static total.
    int killed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.kind) + (c.positive ? " positive" : ""));
        SettingsStore::shared().setBool("POSITIVEATTITUDE", c.positive);
        // The two create calls return different pointer types, so one is cast to the base to give
        // the conditional a common type.
        BaseAnts* bug = std::string(c.kind) == "LadyBugOne"
                            ? static_cast<BaseAnts*>(LadyBugOne::create(survival->targets))
                            : LadyBugTwo::create(survival->targets);
        ASSERT_NE(bug, nullptr);
        EXPECT_EQ(bug->getTag(), std::string(c.kind) == "LadyBugOne" ? kLadyBugOneKind : kLadyBugTwoKind);
        EXPECT_FLOAT_EQ(bug->getSpeed(), 100 * speedFactor);
        // The upgrade is read when the ladybug is built.
        SettingsStore::shared().setBool("POSITIVEATTITUDE", !c.positive);
        place(bug, {320, 700});
        survival->reports.clear();
        survival->rewards.clear();
        AudioEngine::shared().clearRecord();

        // Goes through the layer's tap handling and not straight to the ladybug, since that is
        // where the report comes from.
        survival->handleTapEvent(touchAt(bug->getPosition()));
        ++killed;
        ASSERT_EQ(survival->reports.size(), 1u);
        EXPECT_FALSE(survival->reports[0].withKills);
        // The tap killed the ladybug, yet it is reported as one that touched nothing.
        EXPECT_FALSE(survival->reports[0].touched);
        ASSERT_EQ(survival->rewards.size(), 1u);
        EXPECT_EQ(survival->rewards[0].coins, 0);
        EXPECT_EQ(survival->rewards[0].points, c.positive ? 50 : -50);
        const auto labels = floatingLabels();
        ASSERT_FALSE(labels.empty());
        EXPECT_EQ(labels.back().text, c.text);
        EXPECT_EQ(labels.back().font, c.font);
        EXPECT_EQ(labels.back().red, !c.positive);
        EXPECT_EQ(BaseAnts::totalNoOfTimesLadyBugsKilled, killed);
        EXPECT_TRUE(effectPlayed("Ladybug-death.mp3"));
        EXPECT_TRUE(shows(bug, c.dead));
        // The state is parked as soon as the tap lands, while the body stays on the field for
        // about 24 more frames (0.4 s). The state alone does not tell that the creature has left.
        EXPECT_EQ(bug->state, kCreatureParked);
        const int frames = stepUntil([&] { return !survival->returnsOf(c.kind).empty(); });
        EXPECT_NEAR(frames, 24, 2);
        // Each kind appears twice in the table; an old entry would end the next wait at once.
        survival->returns.clear();
        EXPECT_EQ(bug->getPosition(), parked());
        EXPECT_EQ(bug->getOpacity(), 255);
    }
}

// The nearer corner is chosen by x alone: from 319 the left edge is 319 away and the right edge
// 321, so it goes left.
TEST_F(SurvivalCreatureTest, LadyBugsRunToTheNearerBottomCornerAndNothingElseTouchesThem) {
    buildSurvival();
    struct Case {
        float x;
        float cornerX;
    };
    // The right corner on a tie.
    const Case cases[] = {{319, 0}, {320, 640}, {321, 640}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.x);
        LadyBugOne* bug = LadyBugOne::create(survival->targets);
        // Starts at the food's height and within a point of its centre, well inside the bite
        // reach, so an unchanged food health means something.
        place(bug, {c.x, food->getPositionY()});
        bug->attack();
        EXPECT_EQ(bug->state, kCreatureAttacking);
        // Taps, bombs and saws leave it alone; it walks over the food without a bite.
        EXPECT_EQ(bug->handleCollisionEvent(touchAt(bug->getPosition())), -1);
        // The local references keep the bomb and the saw alive while they are handed to the
        // ladybug.
        RefPtr<Bomb> bomb = Bomb::create(touchAt(bug->getPosition()), survival->creaturesInPlay);
        RefPtr<Saw> saw = Saw::create(touchAt(bug->getPosition()), survival->creaturesInPlay);
        EXPECT_EQ(bug->handleCollisionEvent(bomb.get()), 0);
        EXPECT_EQ(bug->handleCollisionEvent(saw.get()), 0);
        EXPECT_EQ(bug->getHealth(), 1);
        Vec2 last;
        // By the time the return is logged the ladybug has left the corner, so its position is
        // saved on each frame before that.
        stepUntil([&] {
            if (!survival->returns.empty()) return true;
            last = bug->getPosition();
            return false;
        });
        ASSERT_EQ(survival->returnsOf("LadyBugOne").size(), 1u);
        EXPECT_EQ(survival->returns[0].state, kCreatureAttacking);
        // The last position seen can be up to one frame short of the corner, so the allowance is
        // one frame of travel plus a little for rounding.
        EXPECT_LE(last.distance({c.cornerX, 0}), bug->getSpeed() / 60 + 0.01f);
        // Still the full 5 after the run that began on top of the food.
        EXPECT_EQ(food->getHealth(), 5);
        survival->returns.clear();
    }
}

// --- the snail --------------------------------------------------------------------------------------

TEST_F(SurvivalCreatureTest, TheSnailsFoodComesFromTheGrubUpgrades) {
    buildSurvival();
    struct Case {
        bool grub, moreGrub;
        int amount;
    };
    const Case cases[] = {{false, false, 1}, {true, false, 2}, {false, true, 3}, {true, true, 3}};
    for (const Case& c : cases) {
        SettingsStore::shared().setBool("GETGRUB", c.grub);
        SettingsStore::shared().setBool("GETMOREGRUB", c.moreGrub);
        Snail* snail = Snail::create(survival->targets);
        ASSERT_NE(snail, nullptr);
        EXPECT_EQ(snail->foodAmount, c.amount);
        EXPECT_TRUE(snail->isFlipY());
        EXPECT_EQ(snail->getTag(), kSnailKind);
        EXPECT_EQ(snail->getCoins(), 60);
        EXPECT_EQ(snail->getPoints(), 25);
        EXPECT_EQ(snail->getDamage(), 0);
    }
}

// The gift is capped at the food's 5 lives: 2 + 1 gives 3, while 4 + 3 gives 5 and not 7.
TEST_F(SurvivalCreatureTest, AKilledSnailPaysAndFeedsTheFoodUpToItsLives) {
    buildSurvival();
    struct Case {
        bool moreGrub;
        float health;
        float healthAfter;
        const char* text;
    };
    const Case cases[] = {{false, 5, 5, "+1 Food"}, {false, 2, 3, "+1 Food"}, {true, 4, 5, "+3 Food"}};
    int killed = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        SettingsStore::shared().setBool("GETMOREGRUB", c.moreGrub);
        food->setHealth(c.health);
        Snail* snail = Snail::create(survival->targets);
        // About 367 points from the food's centre, far outside its reach, so contact with the food
        // cannot block the tap.
        place(snail, {500, 800});
        survival->reports.clear();
        survival->rewards.clear();
        survival->returns.clear();
        AudioEngine::shared().clearRecord();

        survival->handleTapEvent(touchAt(snail->getPosition()));
        ++killed;
        ASSERT_EQ(survival->reports.size(), 1u);
        EXPECT_FALSE(survival->reports[0].withKills);
        EXPECT_TRUE(survival->reports[0].touched);  // the snail answered 0
        ASSERT_EQ(survival->rewards.size(), 1u);
        EXPECT_EQ(survival->rewards[0].coins, 60);
        EXPECT_EQ(survival->rewards[0].points, 25);
        // The layer is handed the full amount and the cap is applied later: in the last case the
        // gift is 3 though the food gains only 1.
        EXPECT_EQ(survival->gifts.back(), snail->foodAmount);
        EXPECT_EQ(food->getHealth(), c.healthAfter);
        EXPECT_EQ(floatingTexts().back(), c.text);
        // Despite its name this total rises by one per snail and not by the food given: it ends at
        // 3 after gifts of 1, 1 and 3.
        EXPECT_EQ(Snail::totalNoOFFoodGivenBySnail, killed);
        EXPECT_TRUE(effectPlayed("Snail-death.mp3"));
        // The death animation runs under the walk animation's tag, so finding that tag does not
        // mean the snail is walking.
        EXPECT_NE(snail->getActionByTag(kWalkAnimationTag), nullptr);  // the death animation
        // Brackets the length of the death: still on the field after 27 frames, returned by 32, so
        // roughly half a second.
        step(27);
        EXPECT_TRUE(survival->returns.empty());
        step(5);
        EXPECT_EQ(survival->returnsOf("Snail").size(), 1u);
        EXPECT_EQ(snail->getPosition(), parked());
    }
}

TEST_F(SurvivalCreatureTest, TheSnailCrawlsOffUnharmedAndNearTheFoodOnlyStopsTakingTaps) {
    buildSurvival();
    // A path along the top: the snail never comes near the food, and leaves through a corner.
    Snail* snail = Snail::create(survival->targets);
    // Placed in its waiting state first, because startActivityAtGrid is what brings it onto the
    // field.
    place(snail, parked(), kCreatureParked);
    snail->startActivityAtGrid("15-2,15-4");
    // Leaving the walking state marks the end of the grid path; the snail then heads off the field
    // and no longer accepts taps.
    stepUntil([&] { return snail->state != kCreatureWalking; });
    EXPECT_EQ(snail->state, kCreatureAttacking);
    EXPECT_EQ(snail->handleCollisionEvent(touchAt(snail->getPosition())), -1);
    RefPtr<Bomb> bomb = Bomb::create(touchAt(snail->getPosition()), survival->creaturesInPlay);
    EXPECT_EQ(snail->handleCollisionEvent(bomb.get()), 0);
    stepUntil([&] { return !survival->returns.empty(); });
    ASSERT_EQ(survival->returnsOf("Snail").size(), 1u);
    EXPECT_EQ(Snail::totalNoOFFoodGivenBySnail, 0);
    EXPECT_TRUE(survival->rewards.empty());

    // A path through the food's reach: contact costs nothing and shows nothing, but it stops the taps.
    survival->returns.clear();
    AudioEngine::shared().clearRecord();
    // The same snail is sent out again after its return. This path starts close enough to the food
    // for contact within two frames.
    snail->startActivityAtGrid("8-6,8-2");
    step(2);
    // A damage of 0 still gives contact, and it is this state that turns the taps away.
    EXPECT_EQ(snail->state, kCreatureHitTarget);
    EXPECT_EQ(snail->handleCollisionEvent(touchAt(snail->getPosition())), -1);
    // Half a second more near the food, long enough for a repeated bite to show in the health, the
    // sounds or the texts.
    step(30);
    EXPECT_EQ(food->getHealth(), 5);
    EXPECT_TRUE(effectsPlayed().empty());
    EXPECT_TRUE(floatingTexts().empty());
    stepUntil([&] { return !survival->returns.empty(); });
    EXPECT_EQ(survival->returnsOf("Snail").size(), 1u);
}

// --- bonus flies ------------------------------------------------------------------------------------

TEST_F(SurvivalCreatureTest, AFlyCoinDropsOnAQuarterOfTheTapsOrAThirdWhenLuckier) {
    buildSurvival();
    struct Case {
        bool lucky, luckier;
        uint32_t divisor;
    };
    const Case cases[] = {{false, false, 4}, {true, false, 4}, {false, true, 3}, {true, true, 3}};
    constexpr int kTaps = 400;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.divisor);
        SettingsStore::shared().setBool("GETLUCKY", c.lucky);
        SettingsStore::shared().setBool("GETLUCKIER", c.luckier);
        BonusFlyOne* fly = BonusFlyOne::create(survival->targets);
        place(fly, {300, 600});
        // The draws of the seeded source, replayed.
        Random::shared().seed(11);
        std::vector<bool> expected;
        for (int i = 0; i < kTaps; ++i)
            expected.push_back(Random::shared().next() % c.divisor == 0);
        // The same seed rewinds the source. The comparison holds only while each pay-out takes
        // exactly one draw; a second one would put every later tap out of step.
        Random::shared().seed(11);
        survival->rewards.clear();
        for (int i = 0; i < kTaps; ++i) {
            fly->AntHurtedByWeapons(kKilledByBomb);  // the pay-out without the reopening
            // Set back by hand in place of the timed reopening, so 400 pay-outs need no frames.
            fly->state = kCreatureWalking;
        }
        ASSERT_EQ(survival->rewards.size(), static_cast<size_t>(kTaps));
        int coins = 0;
        for (int i = 0; i < kTaps; ++i) {
            EXPECT_EQ(survival->rewards[i].coins, expected[i] ? 1 : 0) << i;
            EXPECT_EQ(survival->rewards[i].points, 100);
            coins += survival->rewards[i].coins;
        }
        // A check on the rate itself, next to the exact replay: 100 or 133 coins expected, give or
        // take 33.
        EXPECT_NEAR(coins, kTaps / static_cast<int>(c.divisor), kTaps / 12);
    }
}

// The coin total and the coins paid are different things. The total grows by the coin value on
// each paid tap, while a reward holds coins only when one drops.
TEST_F(SurvivalCreatureTest, EveryPaidTapCountsTheFlysCoinValueAndItsPoints) {
    buildSurvival();
    for (bool doubled : {false, true}) {
        SCOPED_TRACE(doubled);
        SettingsStore::shared().setBool("DOUBLEIT", doubled);
        // Zeroed for each pass, as both passes compare with totals for ten taps.
        BaseAnts::totalCoinsGivenByBonusFly = BaseAnts::totalPointsGivenByBonusFly = 0;
        BonusFlyTwo* fly = BonusFlyTwo::create(survival->targets);
        ASSERT_NE(fly, nullptr);
        EXPECT_EQ(fly->getTag(), kBonusFlyTwoKind);
        EXPECT_FLOAT_EQ(fly->getSpeed(), 175 * speedFactor);
        place(fly, {300, 600});
        survival->rewards.clear();
        for (int i = 0; i < 10; ++i) {
            EXPECT_EQ(fly->handleCollisionEvent(touchAt(fly->getPosition())), 0);
            EXPECT_EQ(floatingTexts().back(), "+100");
            // 15 frames are 0.25 s, past the 0.2 s in which a fly ignores taps, so the next tap is
            // paid too.
            step(15);
        }
        const int value = doubled ? 2 : 1;
        // Ten taps give 10, or 20 with DOUBLEIT, however many coins really dropped.
        EXPECT_EQ(BaseAnts::totalCoinsGivenByBonusFly, 10 * value);
        EXPECT_EQ(BaseAnts::totalPointsGivenByBonusFly, 1000);
        int points = 0;
        for (const auto& r : survival->rewards) {
            points += r.points;
            // A drop pays the whole coin value in one reward, so with DOUBLEIT a reward of 1 coin
            // never occurs.
            EXPECT_TRUE(r.coins == 0 || r.coins == value);
        }
        EXPECT_EQ(points, 1000);
        EXPECT_EQ(fly->getHealth(), 9999);
    }
}

TEST_F(SurvivalCreatureTest, AFlyIsPaidOnceInTheFifthOfASecondAfterATapAndIsNeverKilled) {
    buildSurvival();
    BonusFlyOne* fly = BonusFlyOne::create(survival->targets);
    place(fly, {300, 600});
    EXPECT_EQ(fly->handleCollisionEvent(touchAt(fly->getPosition())), 0);
    EXPECT_TRUE(effectPlayed("Bonus-Fly-tap.mp3"));
    EXPECT_EQ(fly->state, kCreatureHurt);
    // Halfway through the 0.2 s pause, so the tap is refused with -1 and pays nothing.
    step(6);  // 0.1 s
    EXPECT_EQ(fly->handleCollisionEvent(touchAt(fly->getPosition())), -1);
    step(9);  // 0.25 s
    EXPECT_EQ(fly->state, kCreatureWalking);
    EXPECT_EQ(fly->handleCollisionEvent(touchAt(fly->getPosition())), 0);
    EXPECT_EQ(survival->rewards.size(), 2u);

    // Through the tap dispatch: a hit without a kill; the weapons change nothing.
    step(15);
    survival->handleTapEvent(touchAt(fly->getPosition()));
    ASSERT_EQ(survival->reports.size(), 1u);
    EXPECT_FALSE(survival->reports[0].withKills);
    // The fly answers 0 to a paid tap, which the dispatch reports as touched.
    EXPECT_TRUE(survival->reports[0].touched);
    RefPtr<Bomb> bomb = Bomb::create(touchAt(fly->getPosition()), survival->creaturesInPlay);
    EXPECT_EQ(fly->handleCollisionEvent(bomb.get()), 0);
    // The third reward is from the dispatched tap; the bomb added none.
    EXPECT_EQ(survival->rewards.size(), 3u);
    EXPECT_EQ(fly->getHealth(), 9999);
}

// Covers the trail, a run that ends during the pause after a tap, and the flight of a dropped
// coin.
TEST_F(SurvivalCreatureTest, AFlyCarriesItsTrailCrossesOnceAndItsCoinsFlyToTheCoinIcon) {
    buildSurvival();
    BonusFlyOne* fly = BonusFlyOne::create(survival->targets);
    ASSERT_NE(fly, nullptr);
    ParticleSystem* trail = nullptr;
    for (const auto& child : fly->getChildren())
        if (auto* p = dynamic_cast<ParticleSystem*>(child.get())) trail = p;
    ASSERT_NE(trail, nullptr);
    EXPECT_EQ(trail->getPosition(), Vec2(26, 23));  // the middle of its 52 x 46 frame

    place(fly, parked(), kCreatureParked);
    const std::string path = "12-1,12-11";
    fly->startActivityAtGrid(path);
    EXPECT_EQ(fly->state, kCreatureWalking);
    // The path text gives row then column, while gridCellToPoint takes the column first: "12-1" is
    // gridCellToPoint(1, 12). Distance over speed gives the length of the run.
    const float seconds = gridCellToPoint(1, 12).distance(gridCellToPoint(11, 12)) / fly->getSpeed();
    // A tap 0.1 s before the end: it leaves while it is still in state 2.
    step(static_cast<int>(seconds * 60) - 6);
    ASSERT_TRUE(survival->returns.empty());
    // The pause lasts 0.2 s and the run ends in 0.1 s, so the fly leaves before it is due to
    // reopen.
    EXPECT_EQ(fly->handleCollisionEvent(touchAt(fly->getPosition())), 0);
    const int frames = stepUntil([&] { return !survival->returns.empty(); });
    // Six frames were left on the path; two more allow for rounding.
    EXPECT_LE(frames, 8);
    ASSERT_EQ(survival->returnsOf("BonusFlyOne").size(), 1u);
    EXPECT_EQ(survival->returns[0].state, kCreatureHurt);
    EXPECT_EQ(fly->getPosition(), parked());
    fly->startActivityAtGrid(path);
    // The hurt state it left with does not carry over: the next run starts out walking.
    EXPECT_EQ(fly->state, kCreatureWalking);

    // A dropped coin: "coin1.png" at z 30 on the layer, flying to the coin icon at 1000 points a second.
    const size_t before = survival->getChildren().size();
    fly->setPosition(320, 480);
    // Called directly, because through a tap the drop would depend on a random draw.
    fly->bettleTappedBonus();
    ASSERT_EQ(survival->getChildren().size(), before + 1);
    // Holding a reference keeps the coin alive after the layer removes it, so that its parent can
    // still be asked for at the end.
    RefPtr<Node> coin = survival->getChildren().back();
    ASSERT_TRUE(shows(dynamic_cast<Sprite*>(coin.get()), "coin1.png"));
    EXPECT_EQ(coin->getZOrder(), 30);
    // From 320, 480 to the icon is about 519 points, so 0.52 s or 31 frames: the coin is still
    // there after 29 and gone after 33.
    const float flight = Vec2(320, 480).distance({32, 912}) / 1000;
    step(static_cast<int>(flight * 60) - 2);
    EXPECT_EQ(coin->getParent(), survival);
    step(4);
    EXPECT_EQ(coin->getParent(), nullptr);
}

// --- returns ----------------------------------------------------------------------------------------

TEST_F(SurvivalCreatureTest, EveryCreatureParksAndMayBeSentAgainFromItsReturn) {
    buildSurvival();
    CreatureArray* t = survival->targets;
    const std::vector<std::pair<const char*, BaseAnts*>> creatures = {
        {"SurvivalWarriorsAnt", SurvivalWarriorsAnt::create(kRedWarrior, t)},
        {"SurvivalSprinterAnt", SurvivalSprinterAnt::create(t)},
        {"BruteAntSurvival", BruteAntSurvival::create(t)},
        {"LadyBugOne", LadyBugOne::create(t)},
        {"LadyBugTwo", LadyBugTwo::create(t)},
        {"Snail", Snail::create(t)},
        {"BonusFlyOne", BonusFlyOne::create(t)},
        {"BonusFlyTwo", BonusFlyTwo::create(t)},
    };
    const std::string path = "14-2,14-4";
    bool sendAgain = true;
    // Runs inside goBackToIdle, so these checks require the creature to be fully reset before it
    // hands itself back. A reset left until after the call would undo the new path.
    survival->onReturn = [&](BaseAnts* creature) {
        EXPECT_EQ(creature->getPosition(), parked());
        EXPECT_EQ(creature->getScaleX(), 0);
        EXPECT_EQ(creature->getOpacity(), 255);
        EXPECT_EQ(creature->getHealth(), creature->getLives());
        EXPECT_EQ(creature->numberOfRunningActions(), 0u);
        if (sendAgain) creature->startActivityAtGrid(path);
    };
    for (const auto& [name, creature] : creatures) {
        SCOPED_TRACE(name);
        ASSERT_NE(creature, nullptr);
        place(creature, {200, 700});
        // Opacity, and health where there is more than one life, are moved off their resting
        // values so that the reset has something to restore.
        creature->setOpacity(100);
        creature->setHealth(creature->getLives() > 1 ? 2 : 1);
        sendAgain = true;
        survival->returns.clear();
        creature->goBackToIdle();
        ASSERT_EQ(survival->returnsOf(name).size(), 1u);
        // Sent again from inside the return: walking its new path, not parked.
        EXPECT_EQ(creature->state, kCreatureWalking);
        // The start of the path "14-2": row 14, column 2, passed column first.
        EXPECT_EQ(creature->getPosition(), gridCellToPoint(2, 14));
        EXPECT_NE(creature->getActionByTag(kPathActionTag), nullptr);
        step(10);
        // The creature left its return at scale 0 and has grown to full size within ten frames.
        EXPECT_NEAR(creature->getScaleX(), creatureScale(), 1e-4);
        // The callback reads this by reference, so the next return leaves the creature parked
        // before the following one is tried.
        sendAgain = false;
        creature->goBackToIdle();
    }
}
