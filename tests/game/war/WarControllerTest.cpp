// The War controller: its scene and opening, the 19 waves and their timelines, touch routing and
// scoring, the pause and the back key, and the end of a battle.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "WarControllerFixture.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelBMFont.h"
#include "game/battle/Bomb.h"
#include "game/battle/Hole.h"
#include "game/battle/PauseMenu.h"
#include "game/war/CoinBettle.h"
#include "game/war/Leaf.h"
#include "game/war/LeprechaunBettle.h"
#include "game/war/WarModeGameOver.h"

using namespace engine;
using namespace battletest;
using namespace wartest;

namespace {

WaveEntry entry(WaveEntry::Kind kind, std::vector<std::string> paths, int count, int extra, float interval,
                float duration) {
    WaveEntry e;
    e.kind = kind;
    e.paths = std::move(paths);
    e.count = count;
    e.extra = extra;
    e.interval = interval;
    e.duration = duration;
    return e;
}

std::vector<std::string> countDownTexts(Node* layer) {
    std::vector<std::string> texts;
    for (const auto& child : layer->getChildren())
        if (child->getTag() == kCountDownLabelTag)
            if (auto* label = dynamic_cast<LabelBMFont*>(child.get())) texts.push_back(label->getString());
    return texts;
}

// The texts and colours of the labels on a layer, in drawing order.
struct Label {
    std::string text;
    Color3B colour;
};
std::vector<Label> labelsOf(Node* layer) {
    std::vector<Label> found;
    for (const auto& child : layer->getChildren())
        if (auto* label = dynamic_cast<LabelBMFont*>(child.get()))
            found.push_back({label->getString(), label->getColor()});
    return found;
}
std::vector<std::string> textsOf(Node* layer) {
    std::vector<std::string> texts;
    for (const Label& l : labelsOf(layer))
        texts.push_back(l.text);
    return texts;
}

std::vector<StubCreature*> startedCreatures(Node* layer) {
    std::vector<StubCreature*> found;
    for (const auto& child : layer->getChildren())
        if (auto* c = dynamic_cast<StubCreature*>(child.get()); c && !c->starts.empty()) found.push_back(c);
    return found;
}

}  // namespace

TEST_F(WarControllerTest, TheSceneHoldsItsThreeLayersAndABattleThatCannotBeBuiltKeepsNone) {
    Scene* built = WarMode::scene();
    ASSERT_NE(built, nullptr);
    EXPECT_EQ(built->getTag(), kBattleSceneTag);
    std::vector<int> tags;
    for (const auto& child : built->getChildren())
        tags.push_back(child->getTag());
    EXPECT_EQ(tags, (std::vector<int>{kBattleBackdropTag, kBattleLayerTag, kBattleHudTag}));
    EXPECT_NE(dynamic_cast<WarMode*>(built->getChildByTag(kBattleLayerTag)), nullptr);
}

TEST_F(WarControllerTest, EveryBattleStartsAfreshAndPlayBeginsAfterTheCountdown) {
    BaseGamePlay::totalNoOfLivesRemain = 1;
    BaseGamePlay::totalNoOfAntsKilledByTapping = 9;
    WarMode::chainBonus = 300;
    Bomb::totalNoOfBombWasted = 4;
    CoinBettle::isAnyCoinBeetleKilled = true;
    Leaf::totalNoOfLeavesDestroyedByBomb = 3;
    BaseGamePlay::typeOfGamePlayClass = 2;
    SettingsStore::shared().setInt("Bomb", 0);
    SettingsStore::shared().setInt("Saw", 3);
    buildStubWar();
    EXPECT_EQ(BaseGamePlay::totalNoOfLivesRemain, 4);
    EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledByTapping, 0);
    EXPECT_EQ(WarMode::chainBonus, 0);
    EXPECT_EQ(Bomb::totalNoOfBombWasted, 0);
    EXPECT_FALSE(CoinBettle::isAnyCoinBeetleKilled);
    EXPECT_EQ(Leaf::totalNoOfLeavesDestroyedByBomb, 0);
    EXPECT_EQ(BaseGamePlay::typeOfGamePlayClass, 1);
    EXPECT_EQ(stub->bombState, kWeaponNoneLeft);
    EXPECT_EQ(stub->sawState, kWeaponReady);
    // The blue ants at their posts, the pools, the Queen, the super fireball and the leaves.
    ASSERT_EQ(stub->targets->count(), 4u);
    EXPECT_NEAR(stub->targets->at(0)->getPositionX(), 0.27f * 640, 1e-3);
    EXPECT_NEAR(stub->targets->at(3)->getPositionX(), 0.72f * 640, 1e-3);
    EXPECT_EQ(stub->warriorPool->count(), 30u);
    EXPECT_EQ(stub->coinBeetlePool->count(), 30u);
    EXPECT_EQ(stub->leprechaunPool->count(), 2u);
    EXPECT_EQ(stub->leafPool->count(), 40u);
    EXPECT_NE(stub->getChildByTag(kQueenKind), nullptr);
    EXPECT_NE(stub->getChildByTag(kSuperFireballTag), nullptr);
    EXPECT_TRUE(stub->creaturesInPlay->empty());
    for (int type = 1; type <= 6; ++type)
        EXPECT_FALSE(stub->patternLists[type - 1].empty()) << type;

    // The countdown, one text a second; no touch is taken before play starts, 4 s after the build.
    tick(1);
    EXPECT_EQ(countDownTexts(stub), (std::vector<std::string>{"The Battle Begins", "2", "1", "Tap!"}));
    EXPECT_EQ(stub->gameState, kBattleCountDown);
    EXPECT_FALSE(stub->isTouchEnabled());
    const int frames = tickUntil([&] { return !stub->waves.empty(); });
    EXPECT_NEAR(frames, 4 * 60, 2);
    tick();
    EXPECT_TRUE(countDownTexts(stub).empty());
    EXPECT_TRUE(stub->isTouchEnabled());
    EXPECT_EQ(stub->gameState, kBattleRunning);
    EXPECT_EQ(stub->waves.front().number, 1);
    EXPECT_EQ(stub->waves.front().type, WarMode::kEasy);
    EXPECT_EQ(BaseGamePlay::gameControlPointer, 2);
    EXPECT_EQ(dynamic_cast<LabelBMFont*>(warHud->infoLabel.get())->getString(), "1");
}

TEST_F(WarControllerTest, NineteenWavesInTheirOrderWithTheirMusic) {
    buildStubWar();
    // Short patterns that send nothing: every wave lasts 2 + 1 + 6 s.
    stub->setPatterns({entry(WaveEntry::kAnts, {"17-6,5-6"}, 0, 0, 1, 1)});
    std::vector<int> counterDuringWave18;
    tickUntil([&] {
        if (!stub->waves.empty() && stub->waves.back().number == 18)
            counterDuringWave18.push_back(BaseGamePlay::gameControlPointer);
        return stub->waves.size() == 19 && !stub->waves.empty();
    });
    ASSERT_EQ(stub->waves.size(), 19u);
    std::vector<int> types, numbers;
    for (const auto& w : stub->waves) {
        types.push_back(w.type);
        numbers.push_back(w.number);
    }
    // No ant was sent: every decision keeps easy.
    EXPECT_EQ(types, (std::vector<int>{1, 1, 5, 1, 1, 5, 1, 1, 6, 1, 1, 5, 1, 1, 5, 1, 1, 6, 0}));
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(numbers[i], i + 1);
    ASSERT_FALSE(counterDuringWave18.empty());
    EXPECT_EQ(counterDuringWave18.back(), 19);
    // The track playing as each wave begins is the previous wave's.
    EXPECT_EQ(stub->waves[3].musicBefore, "Normal-Bonus-Pattern.mp3");
    EXPECT_EQ(stub->waves[2].musicBefore, "Easy-Medium-Patterns.mp3");
    EXPECT_EQ(stub->waves[9].musicBefore, "Leprechaun-Bonus-Pattern.mp3");
    // The Queen is called at wave 19, and no wave follows.
    ASSERT_EQ(stub->calls.size(), 1u);
    EXPECT_EQ(stub->calls[0].what, "queen");
    EXPECT_EQ(stub->calls[0].extra, 1);
    EXPECT_TRUE(stub->creaturesInPlay->contains(stub->calls[0].creature));
    seconds(30);
    EXPECT_EQ(stub->waves.size(), 19u);
    EXPECT_EQ(BaseGamePlay::gameControlPointer, 19);
    EXPECT_EQ(AudioEngine::shared().record().track, "Boss-Music.mp3");
}

TEST_F(WarControllerTest, DifficultyIsDecidedAtTheFirstWaveOfEachPair) {
    buildStubWar();
    stub->setPatterns({entry(WaveEntry::kAnts, {"17-6,5-6"}, 0, 0, 1, 1)});
    tickUntil([&] { return stub->waves.size() == 3; });  // waves 1 and 2 easy, 3 the coin bonus
    // Every ant of the last pair killed: the next pair is medium, and only its first wave decides.
    stub->noOfAntsInvoked = 10;
    stub->noOfAntsKilled = 9;
    tickUntil([&] { return stub->waves.size() == 4; });
    EXPECT_EQ(stub->waves[3].type, WarMode::kMedium);
    stub->noOfAntsInvoked = 10;
    stub->noOfAntsKilled = 0;
    tickUntil([&] { return stub->waves.size() == 5; });
    EXPECT_EQ(stub->waves[4].type, WarMode::kMedium);
    EXPECT_EQ(stub->currentMusicPatternType, 1);  // medium keeps the easy music
}

TEST_F(WarControllerTest, ATimelineSendsItsCreaturesAndOpensItsHoles) {
    buildStubWar();
    stub->setPatterns({entry(WaveEntry::kAnts, {"5-6,2-6", "1-3,2-3"}, 5, 0, 1.5f, 10)});
    tickUntil([&] { return !stub->waves.empty(); });
    const double begin = stub->waves.front().at;
    // Five easy ants: 3 warriors, a sprinter and a coin beetle, in play at once.
    EXPECT_EQ(stub->creaturesInPlay->count(), 5u);
    EXPECT_EQ(stub->noOfAntsInvoked, 4);
    // A hole at the on-screen first cell only, for 2 t + n x interval = 11.5 s.
    EXPECT_NE(stub->getChildByTag(kHoleTagBase + (5 - 1) * 12 + 6), nullptr);
    EXPECT_EQ(stub->getChildByTag(kHoleTagBase + 3), nullptr);
    seconds(12);
    const auto sent = startedCreatures(stub);
    ASSERT_EQ(sent.size(), 5u);
    std::vector<double> at;
    for (StubCreature* c : sent)
        at.push_back(c->starts.front().at - begin);
    std::sort(at.begin(), at.end());
    const double expected[] = {3, 4.5, 6, 7.5, 9};
    for (int i = 0; i < 5; ++i)
        EXPECT_NEAR(at[i], expected[i], 2.5 / 60) << i;
    tickUntil([&] { return stub->waves.size() == 2; });
    EXPECT_NEAR(stub->waves[1].at - begin, 18, 2.5 / 60);
}

TEST_F(WarControllerTest, LeavesGoInOrderAndComeBackToTheEndOfTheirPool) {
    buildStubWar();
    stub->setPatterns({entry(WaveEntry::kLeaves, {"17-6,5-6"}, 2, 4, 2, 5)});
    BaseAnts* first = stub->leafPool->at(0);
    BaseAnts* second = stub->leafPool->at(1);
    tickUntil([&] { return !stub->waves.empty(); });
    ASSERT_EQ(stub->calls.size(), 2u);
    EXPECT_EQ(stub->calls[0].creature, first);
    EXPECT_EQ(stub->calls[0].value, WarMode::kEasy);
    EXPECT_EQ(stub->calls[0].extra, 4);
    EXPECT_EQ(stub->leafPool->count(), 38u);
    // A broken leaf returns to the end of the pool, once, and leaves the creatures in play.
    Leaf* returned = dynamic_cast<Leaf*>(first);
    ASSERT_NE(returned, nullptr);
    stub->reloadObjects(returned);
    stub->reloadObjects(returned);
    EXPECT_EQ(stub->leafPool->count(), 39u);
    EXPECT_EQ(stub->leafPool->at(38), first);
    EXPECT_FALSE(stub->creaturesInPlay->contains(first));
    EXPECT_TRUE(stub->creaturesInPlay->contains(second));
    // A leprechaun beetle's taps of its run join the battle's count as it comes back.
    RefPtr<LeprechaunBettle> leprechaun = LeprechaunBettle::create(stub->targets);
    ASSERT_NE(leprechaun, nullptr);
    stub->addChild(leprechaun, 1);
    stub->creaturesInPlay->add(leprechaun);
    leprechaun->noOfTimesTapped = 7;
    stub->reloadObjects(leprechaun.get());
    EXPECT_EQ(LeprechaunBettle::totalNoOftimesLeprechaunTapped, 7);
    EXPECT_EQ(stub->leprechaunPool->all().back(), leprechaun);
    EXPECT_FALSE(stub->creaturesInPlay->contains(leprechaun));

    // A leaf releasing 4 ants starts them alternately in the left and right halves of its box's
    // lower half.
    stub->creaturesInPlay->clear();
    stub->executeSpreadAntAttack(static_cast<Leaf*>(nullptr), Rect(100, 200, 80, 60), 5, WarMode::kEasy);
    std::vector<StubCreature*> released;
    for (const auto& c : stub->creaturesInPlay->all())
        released.push_back(static_cast<StubCreature*>(c.get()));
    ASSERT_EQ(released.size(), 5u);  // 3 warriors, a sprinter and a coin beetle
    for (size_t k = 0; k < released.size(); ++k) {
        const Vec2 p = released[k]->starts.back().point;
        EXPECT_GE(p.y, 200);
        EXPECT_LE(p.y, 230);
        if (k % 2 == 0) {
            EXPECT_LE(p.x, 140) << k;
        } else {
            EXPECT_GE(p.x, 140) << k;
        }
    }
}

TEST_F(WarControllerTest, APauseHoldsTheScheduleAndTheGameTime) {
    buildStubWar();
    stub->setPatterns({entry(WaveEntry::kAnts, {"17-6,5-6"}, 0, 0, 1, 1)});
    // Paused in the opening countdown: the labels go, and the resume starts play 3 s later.
    seconds(1.5);
    warHud->pauseButtonPressed();
    EXPECT_EQ(stub->gameState, kBattlePausedInCountDown);
    EXPECT_TRUE(countDownTexts(stub).empty());
    seconds(10);
    EXPECT_TRUE(stub->waves.empty());
    warHud->resumeButtonPressed();
    const int frames = tickUntil([&] { return !stub->waves.empty(); });
    EXPECT_NEAR(frames, 3 * 60, 2);
    EXPECT_EQ(stub->gameState, kBattleRunning);

    // One schedule and one time count, frozen while paused.
    seconds(5.05);
    EXPECT_EQ(WarModeGameTime, 5);
    warHud->pauseButtonPressed();
    const size_t waves = stub->waves.size();
    seconds(20);
    EXPECT_EQ(WarModeGameTime, 5);
    EXPECT_EQ(stub->waves.size(), waves);
    warHud->resumeButtonPressed();
    seconds(3 + 4);
    EXPECT_EQ(WarModeGameTime, 9);
    EXPECT_EQ(stub->waves.size(), 2u);  // the second wave, 9 s of play after the first
}

TEST_F(WarControllerTest, TheBackKeyPausesResumesAndLeavesAPageOverThePauseMenuAlone) {
    buildStubWar();
    tick(2);
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    Node* pauseMenu = warHud->getChildByTag(kPauseMenuTag);
    ASSERT_NE(pauseMenu, nullptr);
    EXPECT_EQ(stub->gameState, kBattlePausedInCountDown);
    // Objectives: War's medal page over the pause menu takes the key and closes; the next key resumes.
    auto* menu = dynamic_cast<PauseMenu*>(pauseMenu);
    menu->buttonEffectFunction(menu->pauseMenuButtons->getChildByTag(5));
    ASSERT_NE(pauseMenu->getChildByTag(kObjectivesOverlayTag), nullptr);
    EXPECT_TRUE(isMedalPageLaunchedFromPauseMenu);
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_EQ(pauseMenu->getChildByTag(kObjectivesOverlayTag), nullptr);
    EXPECT_EQ(warHud->getChildByTag(kPauseMenuTag), pauseMenu);
    tick();
    EXPECT_TRUE(menu->pauseMenuButtons->isEnabled());
    Director::shared().getKeypadDispatcher().dispatchBackKey();
    EXPECT_EQ(warHud->getChildByTag(kPauseMenuTag), nullptr);
    const int frames = tickUntil([&] { return !stub->waves.empty(); });
    EXPECT_NEAR(frames, 3 * 60, 2);
}

TEST_F(WarControllerTest, ZonesTakeTheWeaponsOrStartSwipes) {
    const float row = 960 / 15.0f;
    struct Case {
        const char* what;
        Vec2 at;
        int bomb, saw;
        bool bombBuilt, sawBuilt, swipe, tap;
    };
    const Case cases[] = {
        {"saw corner, none left", {0.1f * 640, 2 * row}, 1, 0, false, false, false, false},
        {"saw corner", {0.1f * 640, 2 * row}, 1, 1, false, true, false, false},
        {"between the zones", {0.5f * 640, 2 * row}, 1, 1, false, false, true, false},
        {"between the zones, the running saw lost", {0.5f * 640, 2 * row}, 1, 2, false, false, false, false},
        {"edge of the saw zone", {0.16f * 640, 2 * row}, 1, 1, false, false, true, false},
        {"bomb corner", {0.9f * 640, 2 * row}, 1, 1, true, false, false, false},
        {"bomb corner, none left", {0.9f * 640, 2 * row}, 0, 1, false, false, false, false},
        {"above the strip", {0.9f * 640, 3 * row}, 1, 1, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Director::shared().reset();
        Director::shared().setWinSize({640, 960});
        Director::shared().setDrawingEnabled(false);
        buildStubWar();
        seconds(4.1);
        stub->bombState = c.bomb;
        stub->sawState = c.saw;
        stub->tapChain = 5;
        down(1, c.at);
        EXPECT_EQ(stub->getChildByTag(kBombTag) != nullptr, c.bombBuilt);
        EXPECT_EQ(stub->getChildByTag(kSawTag) != nullptr, c.sawBuilt);
        EXPECT_EQ(stub->swipeTouches.size(), c.swipe ? 1u : 0u);
        EXPECT_EQ(stub->swipeStartPoints.size(), stub->swipeTouches.size());
        EXPECT_EQ(stub->tapChain, c.tap ? 0 : 5);  // a tap on nothing ends the chain
        up(1, c.at);
        EXPECT_TRUE(stub->swipeTouches.empty());
    }
}

TEST_F(WarControllerTest, ASwipeThrowsTheFirstFireballItMeets) {
    buildStubWar();
    seconds(4.1);
    const float row = 960 / 15.0f;
    // The blue ants (40 x 40) stand at x = 0.27, 0.42, 0.57, 0.72 W, y = H/15; a box reaches up to three
    // ant heights above each.
    const float x0 = 0.27f * 640, x1 = 0.42f * 640;
    struct Case {
        const char* what;
        Vec2 from, to;
        int thrower;  // index in targets, -1 none
    };
    const Case cases[] = {
        {"from inside a box", {x0, row}, {x0 + 5, row + 30}, 0},
        {"across two boxes", {x0 - 60, row + 40}, {x1 + 60, row + 60}, 0},
        {"across the second", {x1, row - 40}, {x1 + 10, 2.4f * row}, 1},
        {"downward", {x0, 2 * row}, {x0, row}, -1},
        {"short", {x1, row}, {x1, row + 15}, -1},
    };
    int id = 10;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        stub->calls.clear();
        down(++id, c.from);
        touchMove(id, c.to);
        up(id, c.to);
        if (c.thrower < 0) {
            EXPECT_TRUE(stub->calls.empty());
            continue;
        }
        ASSERT_EQ(stub->calls.size(), 1u);
        EXPECT_EQ(stub->calls[0].what, "fireball");
        EXPECT_EQ(stub->calls[0].creature, stub->targets->at(c.thrower));
        EXPECT_NEAR(stub->calls[0].value, std::atan2(c.to.y - c.from.y, c.to.x - c.from.x), 1e-5);
    }
}

TEST_F(WarControllerTest, ReportsMakeChainsCombosAndBonuses) {
    buildStubWar();
    seconds(4.1);
    const Vec2 at(300, 500);
    auto kills = [](int n) { return std::vector<std::string>(n, "1001"); };

    // Three kills in one tap: the chain grows by one, "COMBO +90", 45 points.
    stub->weaponTerminationMessage(kTapEvent, kills(3), at);
    EXPECT_EQ(stub->tapChain, 1);
    EXPECT_EQ(gamePoints, 45);
    auto texts = textsOf(stub);
    auto shows = [&](const std::string& text) {
        return std::find(texts.begin(), texts.end(), text) != texts.end();
    };
    EXPECT_TRUE(shows("COMBO +90"));
    EXPECT_TRUE(shows("Bonus Chain 15 x 1"));

    // 1, 1, 1 and a miss: the chain counts on and its 15 x 4 goes to the chain bonus, not the score.
    for (int i = 0; i < 3; ++i)
        stub->weaponTerminationMessage(kTapEvent, kills(1), at);
    texts = textsOf(stub);
    EXPECT_TRUE(shows("Bonus Chain 15 x 4"));
    stub->weaponTerminationMessage(kTapEvent, false);
    texts = textsOf(stub);
    EXPECT_TRUE(shows("+60"));
    EXPECT_EQ(WarMode::chainBonus, 60);
    EXPECT_EQ(stub->tapChain, 0);
    EXPECT_EQ(gamePoints, 45);
    EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledByTapping, 6);
    // A single-tap chain pays nothing; a touch without a kill counts as a link.
    stub->weaponTerminationMessage(kTapEvent, true);
    stub->weaponTerminationMessage(kTapEvent, false);
    EXPECT_EQ(WarMode::chainBonus, 60);

    // Bombs: 5 kills pay 45, 2 pay nothing, none is a wasted bomb; the chain stays.
    stub->tapChain = 2;
    struct Bombing {
        int kills, points, wasted;
    };
    for (const Bombing b : {Bombing{5, 45, 0}, Bombing{2, 0, 0}, Bombing{0, 0, 1}}) {
        const int before = gamePoints;
        const int wastedBefore = Bomb::totalNoOfBombWasted;
        stub->weaponTerminationMessage(kBombEvent, kills(b.kills), at);
        EXPECT_EQ(gamePoints - before, b.points) << b.kills;
        EXPECT_EQ(Bomb::totalNoOfBombWasted - wastedBefore, b.wasted) << b.kills;
    }
    EXPECT_EQ(stub->tapChain, 2);
    EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledByBomb, 7);
    // A bomb taken back unused ends the chain.
    stub->weaponTerminationMessage(kBombEvent, false);
    EXPECT_EQ(stub->tapChain, 0);
    EXPECT_EQ(WarMode::chainBonus, 90);
    EXPECT_EQ(stub->noOfAntsKilled, 13);
}

TEST_F(WarControllerTest, FireballKillsChargeTheSuperFireball) {
    SettingsStore::shared().setBool("HOTTERSTUFF", true);
    buildStubWar();
    seconds(4.1);
    warHud->superFireBallMeter->setPercentage(0);
    const std::vector<std::string> one = {"1001"};
    for (int i = 0; i < 15; ++i)
        stub->weaponTerminationMessage(kFireballEvent, one, {});
    EXPECT_FLOAT_EQ(warHud->superFireBallMeter->getPercentage(), 93.75f);
    EXPECT_EQ(stub->superFireBallState, 0);
    stub->weaponTerminationMessage(kFireballEvent, one, {});
    EXPECT_EQ(stub->superFireBallState, 1);
    EXPECT_EQ(stub->getChildByTag(kSuperFireballTag)->getPositionY(), -960 / 16.0f);
    EXPECT_GT(warHud->superFireBallSlot->numberOfRunningActions(), 0u);
    // Ready, further kills neither charge nor count towards the meter.
    stub->weaponTerminationMessage(kFireballEvent, one, {});
    EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledByFireBall, 17);
    EXPECT_EQ(stub->superFireBallState, 1);

    // A tap on the button throws it, and the meter restarts at the upgrade's 50.
    down(1, {0.92f * 640, 3.2f * 960 / 15});
    EXPECT_EQ(stub->superFireBallState, 2);
    EXPECT_FLOAT_EQ(warHud->superFireBallMeter->getPercentage(), 50);
    EXPECT_EQ(warHud->superFireBallSlot->numberOfRunningActions(), 0u);
    up(1, {0.92f * 640, 3.2f * 960 / 15});
    stub->weaponTerminationMessage(kSuperFireballEvent, std::vector<std::string>{"1001", "1003"}, {});
    EXPECT_EQ(stub->superFireBallState, 0);
    EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledBySuperFireBall, 2);
}

TEST_F(WarControllerTest, TheEndShowsItsBannerOnceAndBanksEveryCoinOnce) {
    struct Case {
        GameOverType type;
        std::vector<std::string> texts;
        bool red;
        const char* cue;  // the start of the cue's file name, or empty
    };
    const Case cases[] = {
        {kQueenSlain,
         {"Victory!!!", "Congratulations! ", "You have Slain the Queen!"},
         false,
         "Death-Sound-"},
        {kLastDefenderFellLateInWar, {"DEFEAT", "The Queen Reigns Supreme!"}, true, "Victory-Speech-"},
        {kLastDefenderFell, {"DEFEAT", "Besieged by the Army!"}, true, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.texts.back());
        Director::shared().reset();
        Director::shared().setWinSize({640, 960});
        Director::shared().setDrawingEnabled(false);
        SettingsStore::shared().setInt("NUMBEROFCOINS", 1000);
        // The Jester's sub-medals would pay their coins into these.
        SettingsStore::shared().setBool("MEDALOFTHEJESTER", true);
        buildStubWar();
        seconds(6);
        const int gameTime = WarModeGameTime;
        stub->handleGivenReward(120, 0);
        AudioEngine::shared().clearRecord();
        stub->gameOver(c.type);
        EXPECT_EQ(stub->gameState, kBattleOver);
        const auto cues = effectsPlayed();
        EXPECT_EQ(std::any_of(cues.begin(), cues.end(),
                              [&](const std::string& f) { return *c.cue && f.rfind(c.cue, 0) == 0; }),
                  *c.cue != 0);
        EXPECT_FALSE(AudioEngine::shared().record().playing);
        EXPECT_EQ(WarMode::warModeGameOverType, c.type);
        EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", 0), 1120);
        EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
        std::vector<std::string> banner;
        for (const auto& label : labelsOf(stub)) {
            if (label.text.empty()) continue;  // the wave's message
            banner.push_back(label.text);
            if (c.red) {
                EXPECT_EQ(label.colour.r, 250);
                EXPECT_EQ(label.colour.g, 10);
            }
        }
        EXPECT_EQ(banner, c.texts);
        // A second end changes nothing; touches are claimed and ignored; the time stands.
        stub->gameOver(kLastDefenderFell);
        EXPECT_EQ(WarMode::warModeGameOverType, c.type);
        down(1, {320, 600});
        up(1, {320, 600});
        // A coin that comes after the end is banked at the scene change, 5 s later.
        stub->handleGivenReward(50, 0);
        const int frames = tickUntil([&] { return Director::shared().getRunningScene() != scene; });
        EXPECT_NEAR(frames, 5 * 60, 2);
        EXPECT_EQ(WarModeGameTime, gameTime);
        EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", 0), 1170);
        seconds(1);
        Scene* running = Director::shared().getRunningScene();
        ASSERT_NE(running, nullptr);
        ASSERT_FALSE(running->getChildren().empty());
        EXPECT_NE(dynamic_cast<WarModeGameOver*>(running->getChildren().front().get()), nullptr);
    }
}
