// The War results page on the generated art: what it reads of the battle, the count-up tick by tick, the
// chain-bonus coins, the best score and the reports, the title, cues and medals text, and its controls:
// the press lock, the stone exits with their timing and sounds, the medals box, the share fan and the
// layout without share buttons.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/PlatformCalls.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/pages/HomePage.h"
#include "game/store/StorePage.h"
#include "game/war/WarMode.h"
#include "game/war/WarModeGameOver.h"
#include "game/war_menus/WarModeMedal.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

// What a battle left for the page.
struct Battle {
    // Everything defaults to zero, so {} is a battle that left nothing. Tests name just the fields
    // they need, and C++ wants those names in the order declared here.
    int tapKills = 0, bombKills = 0, sawKills = 0, fireKills = 0, superKills = 0;
    int coins = 0, points = 0, chainBonus = 0;
    // By the title test below, 0 and 1 lead to the defeat title and 2 to the victory title.
    int type = 0;
    int medals = 0;
    int seconds = 0;
};

class WarModeGameOverTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        FileUtils::shared().addSearchPath(OXU_ASSET_DIR);
        // The battle's results live in globals and statics, so they are zeroed before each test
        // and again after it.
        leave({});
    }
    void TearDown() override {
        leave({});
        PageTest::TearDown();
    }

    // Writes every field, including the zeros, so nothing from an earlier case survives into the
    // next one.
    static void leave(const Battle& b) {
        BaseGamePlay::totalNoOfAntsKilledByTapping = b.tapKills;
        BaseGamePlay::totalNoOfAntsKilledByBomb = b.bombKills;
        BaseGamePlay::totalNoOfAntsKilledBySaw = b.sawKills;
        BaseGamePlay::totalNoOfAntsKilledByFireBall = b.fireKills;
        BaseGamePlay::totalNoOfAntsKilledBySuperFireBall = b.superKills;
        gameCoins = b.coins;
        gamePoints = b.points;
        WarMode::chainBonus = b.chainBonus;
        WarMode::warModeGameOverType = b.type;
        medalCountInGameOver = b.medals;
        WarModeGameTime = b.seconds;
    }

    // The values must be in place before the scene is made, because the page takes them up as it
    // is built. The result is null when another page is running, which is why callers assert on
    // it.
    WarModeGameOver* build(const Battle& b) {
        leave(b);
        show(WarModeGameOver::scene());
        return runningPage<WarModeGameOver>();
    }

    static std::string text(const LabelBMFont* label) { return label ? label->getString() : "(none)"; }

    // Steps frame by frame and writes down every change of the four numbers, in order.
    std::vector<std::string> countUp(WarModeGameOver* page, double seconds) {
        std::vector<std::string> changes;
        const LabelBMFont* labels[4] = {page->numbers[WarModeGameOver::kKills].label,
                                        page->numbers[WarModeGameOver::kCoins].label,
                                        page->numbers[WarModeGameOver::kChainBonus].label,
                                        page->numbers[WarModeGameOver::kTotalScore].label};
        const char* names[4] = {"kills", "coins", "chain", "total"};
        // Starts as empty text, so a label that still shows nothing adds no entry and its first
        // visible number does.
        std::string last[4];
        // Sixty frames a second: 8 seconds is 480 steps. Labels are compared once after each step,
        // so two changes of one label within a frame would be written down as one.
        for (int i = 0; i < seconds * 60; ++i) {
            step();
            for (int n = 0; n < 4; ++n) {
                if (text(labels[n]) == last[n]) continue;
                last[n] = text(labels[n]);
                changes.push_back(std::string(names[n]) + " " + last[n]);
            }
        }
        return changes;
    }

    // Searches direct children only, and matches part of the texture's name, so a folder or file
    // ending around it does not matter.
    static bool hasChildLike(const Node* parent, const std::string& textureName) {
        for (const auto& child : parent->getChildren())
            if (auto* sprite = dynamic_cast<const Sprite*>(child.get()))
                if (sprite->getTexture() &&
                    sprite->getTexture()->getName().find(textureName) != std::string::npos)
                    return true;
        return false;
    }
    static int particlesOn(const Node* parent) {
        int n = 0;
        for (const auto& child : parent->getChildren())
            n += dynamic_cast<const ParticleSystem*>(child.get()) ? 1 : 0;
        return n;
    }
};

TEST_F(WarModeGameOverTest, EachNumberCountsUpInTwentiethsAndEndsOnItsTotal) {
    struct Case {
        int value;
        size_t ticks;
        std::string first, beforeLast;  // beforeLast "" for a single tick
    };
    // The expected ticks fit a step of value / 20 in whole numbers. 39 still moves by 1 and takes
    // 39 ticks; 40 moves by 2 and takes 20; 45 reaches 44 in 22 ticks and needs a 23rd for the
    // last 1. Below 20 that step would be 0, and the value appears in a single tick.
    const Case cases[] = {
        {19, 1, "19", ""},   {20, 20, "1", "19"}, {39, 39, "1", "38"},
        {40, 20, "2", "38"}, {45, 23, "2", "44"}, {0, 1, "0", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        // The same value in all four numbers: the total is the chain bonus with no points.
        WarModeGameOver* page = build({.tapKills = c.value, .coins = c.value, .chainBonus = c.value});
        ASSERT_NE(page, nullptr);
        // Stops one frame short of the half second at which the counting may begin.
        step(framesFor(0.5) - 1);
        EXPECT_EQ(text(page->numbers[WarModeGameOver::kKills].label), "")
            << "nothing shows before the count-up";
        const std::vector<std::string> changes = countUp(page, 8);
        // Fatal on purpose, as the indexing below relies on the exact length. For 45 that is 4 *
        // 23 = 92 entries.
        ASSERT_EQ(changes.size(), 4 * c.ticks) << "one number moves each tick, in order";
        const char* names[4] = {"kills", "coins", "chain", "total"};
        for (size_t n = 0; n < 4; ++n) {
            // Each number owns a block of c.ticks entries. With 20 ticks the chain bonus, n = 2,
            // starts at 40, its last but one entry is 58 and its last is 59.
            const size_t from = n * c.ticks;
            EXPECT_EQ(changes[from], std::string(names[n]) + " " + c.first);
            // With one tick there is no last but one entry: the index would fall in the block
            // before, or wrap below zero for the first number.
            if (c.ticks > 1)
                EXPECT_EQ(changes[from + c.ticks - 2], std::string(names[n]) + " " + c.beforeLast);
            EXPECT_EQ(changes[from + c.ticks - 1], std::string(names[n]) + " " + std::to_string(c.value));
        }
        EXPECT_FALSE(page->isScheduled(&WarModeGameOver::numberAnimation)) << "the tick ends itself";
        Director::shared().reset();
    }
}

TEST_F(WarModeGameOverTest, KillsAddUpEveryWeaponAndANegativeTotalShowsAtOnce) {
    // The five kill counts differ and add up to 15, so leaving any one of them out would show. The
    // chain bonus stays 0, which makes the total the bare -30 points.
    WarModeGameOver* page =
        build({.tapKills = 1, .bombKills = 2, .sawKills = 3, .fireKills = 4, .superKills = 5, .points = -30});
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->numbers[WarModeGameOver::kKills].total, 15);
    const std::vector<std::string> changes = countUp(page, 2);
    EXPECT_EQ(changes.back(), "total -30");
    // Exactly one entry means the negative total was neither counted towards nor written again.
    EXPECT_EQ(std::count(changes.begin(), changes.end(), "total -30"), 1);
}

TEST_F(WarModeGameOverTest, ChainBonusCoinsAreCreditedAtOnceAndShownAtSevenSeconds) {
    // Ten coins for each whole thousand of chain bonus: 999 gives none, 1999 still gives 10 and
    // 2000 gives 20.
    const struct { int chainBonus, coins; } cases[] = {{999, 0}, {1000, 10}, {1999, 10}, {2000, 20}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chainBonus);
        SettingsStore& s = SettingsStore::shared();
        // A purse that is not empty shows that the credit is added to it. For 1999 it must read
        // 510, not 550, as the 40 coins of the battle are not paid again.
        s.setInt("NUMBEROFCOINS", 500);
        WarModeGameOver* page = build({.coins = 40, .chainBonus = c.chainBonus});
        ASSERT_NE(page, nullptr);
        EXPECT_EQ(s.getInt("NUMBEROFCOINS"), 500 + c.coins) << "the battle's own coins were banked by it";
        // The credit must already be saved, not left waiting for a later write.
        EXPECT_FALSE(s.hasPendingChanges());
        // One frame before 7 seconds the count-up has long settled on the battle's 40, with the
        // bonus still absent.
        step(framesFor(7.0) - 1);
        EXPECT_EQ(text(page->numbers[WarModeGameOver::kCoins].label), "40");
        // The extra time lets the shown number reach its new value, 50 for a chain bonus of 1000.
        step(framesFor(1.1));
        EXPECT_EQ(text(page->numbers[WarModeGameOver::kCoins].label), std::to_string(40 + c.coins));
        Director::shared().reset();
        // The coins and the best score stored by this case would otherwise carry over to the next.
        s.clearForTesting();
    }
}

TEST_F(WarModeGameOverTest, OnlyAStrictlyBetterTotalIsANewBestAndTheStoredBestIsReported) {
    // An equal total, 500 against 500, is no new best, and neither is a total of 0 with nothing
    // stored.
    const struct {
        int stored, total;
        bool newBest;
    } cases[] = {{0, 500, true}, {499, 500, true}, {500, 500, false}, {800, 500, false}, {0, 0, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.stored) + " then " + std::to_string(c.total));
        SettingsStore& s = SettingsStore::shared();
        // A stored value of 0 stands for a key that was never written, as after a first battle.
        if (c.stored) s.setInt("WARHIGHESTPOINTS", c.stored);
        // Cleared before the page is built, because the reports and the cue are checked straight
        // after building, without a step.
        PlatformCalls::requests = {};
        AudioEngine::shared().clearRecord();
        // The total is split between points and chain bonus. With 499 stored and a total of 500,
        // the points alone are 400 and would not beat it, so the case passes only if both parts
        // are compared.
        WarModeGameOver* page = build({.points = c.total - 100, .chainBonus = 100, .seconds = 321});
        ASSERT_NE(page, nullptr);
        const int best = c.newBest ? c.total : c.stored;
        EXPECT_EQ(s.getInt("WARHIGHESTPOINTS"), best);
        EXPECT_EQ(timesPlayed("New-Highscore.mp3"), c.newBest ? 1u : 0u);
        EXPECT_EQ(hasChildLike(page->resultBox, "new-highscore-icon"), c.newBest);
        EXPECT_EQ(particlesOn(page), c.newBest ? 2 : 1)
            << "the free gift's sparkle, and the new best's burst";
        EXPECT_EQ(PlatformCalls::requests.warScoreReports, 1);
        // The two reports carry different numbers when the battle fell short: with 800 stored and
        // a total of 500, this one gets 800 and the submit below gets 500.
        EXPECT_EQ(PlatformCalls::requests.lastWarScore, best) << "the leaderboard gets the stored best";
        EXPECT_EQ(PlatformCalls::requests.scoreSubmits, 1);
        EXPECT_EQ(PlatformCalls::requests.lastSubmittedScore, c.total)
            << "the submit gets the battle's total";
        EXPECT_EQ(PlatformCalls::requests.lastSubmittedMode, "War");
        EXPECT_EQ(PlatformCalls::requests.lastSubmittedTime, 321);
        Director::shared().reset();
        s.clearForTesting();
    }
}

TEST_F(WarModeGameOverTest, TitleCuesAndMedalsTextFollowTheOutcomeAndTheCount) {
    // No medal and one medal share the singular text; the plural begins at 2. The space before the
    // line break belongs to the expected text.
    const struct {
        int type, medals;
        const char* title;
        const char* cue;
        const char* text;
    } cases[] = {
        {0, 0, "title-defeat", "War-Defeat.mp3", "You have achieved 0 \nMedal."},
        {1, 1, "title-defeat", "War-Defeat.mp3", "You have achieved 1 \nMedal."},
        {2, 2, "title-victory", "War-Victory.mp3", "You have achieved 2 \nMedals."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        AudioEngine::shared().clearRecord();
        WarModeGameOver* page = build({.type = c.type, .medals = c.medals});
        ASSERT_NE(page, nullptr);
        EXPECT_TRUE(hasChildLike(page->resultBox, c.title));
        EXPECT_EQ(timesPlayed(c.cue), 1u);
        // Together with the line above, this rules out the other outcome's cue.
        EXPECT_EQ(timesPlayed("War-Victory.mp3") + timesPlayed("War-Defeat.mp3"), 1u);
        // Played once for the whole battle, not once a medal: the case with 2 medals still expects
        // 1.
        EXPECT_EQ(timesPlayed("New-Medal-Achieved.mp3"), c.medals ? 1u : 0u);
        ASSERT_NE(page->medalsText, nullptr);
        EXPECT_EQ(page->medalsText->getString(), c.text);
        Director::shared().reset();
    }
}

// --- the controls --------------------------------------------------------------------------------------

TEST_F(WarModeGameOverTest, APressLocksEveryButtonForASecondAndTheShareButtonForHalfOfOne) {
    WarModeGameOver* page = build({});
    ASSERT_NE(page, nullptr);
    MenuItemSprite* leaderboard = dynamic_cast<MenuItemSprite*>(page->bottomBarMenu->getChildByTag(10));
    ASSERT_NE(leaderboard, nullptr);
    // Tapped with no frame stepped since the page was built, so the opening lock must swallow it.
    tapNode(leaderboard);
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 0) << "the menus are off for 0.5 s";
    step(framesFor(0.5));

    tapNode(leaderboard);
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 1);
    step(framesFor(0.9));
    // Both presses fall 0.9 seconds into the lock and must be dropped without renewing it, or the
    // tap just after the full second would fail too.
    tapNode(leaderboard);
    backKey();
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 1) << "locked, the back key included";
    EXPECT_FALSE(page->isLeaving());
    // The additional frame carries the time past the end of the lock instead of landing on it.
    step(framesFor(0.1) + 1);
    tapNode(leaderboard);
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 2);

    // Waits out the lock set by the last leaderboard press, so that the share press is accepted.
    step(framesFor(1.0));
    tapNode(page->shareFan.share);
    EXPECT_TRUE(page->isShareMenuOpen());
    step(framesFor(0.4));
    tapNode(leaderboard);
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 2) << "locked by the share button";
    step(framesFor(0.1) + 1);
    tapNode(leaderboard);
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 3) << "half a second after the share button";
}

TEST_F(WarModeGameOverTest, TheShareFanOpensBelowTheShareButtonAndSharesTheBattlesTotal) {
    WarModeGameOver* page = build({.points = 4321, .chainBonus = 1000});
    ASSERT_NE(page, nullptr);
    // The menus take no taps during the first half second.
    step(framesFor(0.5));
    // Kept for later: the open items are measured from this height, and the closed ones must
    // return to this very point.
    const Vec2 share = page->shareFan.share->getPosition();
    EXPECT_NEAR(share.x, 0.9f * 640, 0.5f);
    EXPECT_NEAR(share.y, 0.95f * 960, 0.5f);
    for (MenuItemSprite* item : page->shareFan.items)
        EXPECT_FALSE(item->isVisible());
    tapNode(page->shareFan.share);
    step(framesFor(0.2));
    // Fractions of the share button's height of 912: about 821, 730 and 638. The y axis points up,
    // so the items hang one below the other.
    const float factors[3] = {0.9f, 0.8f, 0.7f};
    for (int i = 0; i < 3; ++i) {
        EXPECT_TRUE(page->shareFan.items[i]->isVisible());
        EXPECT_NEAR(page->shareFan.items[i]->getPositionY(), factors[i] * share.y, 0.5f) << i;
    }
    // Long enough for the lock of the share press to run out before an item is tapped.
    step(framesFor(1.0));
    tapNode(page->shareFan.items[1]);  // Twitter
    EXPECT_EQ(PlatformCalls::requests.scoreShares, 1);
    EXPECT_EQ(PlatformCalls::requests.lastSharedScore, 5321) << "chain bonus + points";
    EXPECT_TRUE(page->isShareMenuOpen()) << "a share keeps the fan open";
    step(framesFor(1.0));
    tapNode(page->shareFan.share);
    // Time for the fan to fold; only then are the items hidden and back on the share button.
    step(framesFor(0.2) + 1);
    EXPECT_FALSE(page->isShareMenuOpen());
    for (MenuItemSprite* item : page->shareFan.items) {
        EXPECT_FALSE(item->isVisible());
        EXPECT_EQ(item->getPosition(), share);
    }
}

TEST_F(WarModeGameOverTest, WithoutShareButtonsTheMailButtonStandsInItsPlace) {
    // Set before the page is built, since its layout depends on the answer.
    PlatformCalls::answers.fbButtonShow = false;
    WarModeGameOver* page = build({});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->shareFan.share->isVisible());
    EXPECT_FALSE(page->shareFan.items[0]->isVisible());
    EXPECT_FALSE(page->shareFan.items[1]->isVisible());
    // The mail item shows without the fan having been opened, at the spot where the share button
    // stands in the test above.
    EXPECT_TRUE(page->shareFan.items[2]->isVisible());
    EXPECT_EQ(page->shareFan.items[2]->getPosition(), MenuPage::at(0.9f, 0.95f));
}

TEST_F(WarModeGameOverTest, EachStoneSinksAndLeavesForItsPageOnTime) {
    // For each stone: how long it sinks before the page changes, whether a sounding effect is cut
    // off, and where it leads. Only the way to the store lets effects play on.
    const struct {
        int tag;
        double seconds;
        bool effectsStopped;
        const char* target;
    } cases[] = {
        {WarModeGameOver::kPlayAgainTag, 0.5, true, "battle"},
        {WarModeGameOver::kStoreTag, 0.6, false, "store"},
        {WarModeGameOver::kMainMenuTag, 0.6, true, "home"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.target);
        WarModeGameOver* page = build({});
        ASSERT_NE(page, nullptr);
        step(framesFor(1.0));
        // Started before the press, so its state afterwards shows what the exit did to it. A
        // handle of 0 would mean nothing was started and the check below would prove nothing.
        const unsigned effect = AudioEngine::shared().playEffect("Coins-Added.mp3", true);
        ASSERT_NE(effect, 0u);
        auto* item = dynamic_cast<MenuItemSprite*>(page->stoneButtonMenu->getChildByTag(c.tag));
        ASSERT_NE(item, nullptr);
        tapNode(item);
        EXPECT_TRUE(page->isLeaving());
        // Pins the change to one frame: the page still runs a frame before the given time and is
        // replaced on the next.
        step(framesFor(c.seconds) - 1);
        EXPECT_EQ(runningPage<WarModeGameOver>(), page) << "still sinking";
        step();
        EXPECT_EQ(runningPage<WarModeGameOver>(), nullptr) << "the fade has begun";
        // Compared as a whole with the expected flag, so the store case also fails if the effect
        // was stopped.
        EXPECT_EQ(AudioEngine::shared().getEffectState(effect) == AudioEngine::EffectState::Stopped,
                  c.effectsStopped);
        // Lets the fade finish, so the running scene is the target and no longer the transition.
        step(framesFor(0.6));
        Scene* running = Director::shared().getRunningScene();
        ASSERT_NE(running, nullptr);
        const std::string target = c.target;
        // The battle is recognised by its scene's tag, the other two by the type of their page.
        if (target == "battle") EXPECT_EQ(running->getTag(), kBattleSceneTag);
        if (target == "store") EXPECT_NE(runningPage<StorePage>(), nullptr);
        if (target == "home") EXPECT_NE(runningPage<HomePage>(), nullptr);
        // After the store case the effect is still going and would sound into the next one.
        AudioEngine::shared().stopAllEffects();
        Director::shared().reset();
    }
}

TEST_F(WarModeGameOverTest, TheBackKeyPressesMainMenuAndTheMedalsBoxLeavesAtOnce) {
    WarModeGameOver* page = build({});
    ASSERT_NE(page, nullptr);
    // The back key is pressed only once the opening half second is over.
    step(framesFor(0.5));
    backKey();
    EXPECT_TRUE(page->isLeaving());
    EXPECT_NE(stepUntilShown<HomePage>(2), nullptr);
    Director::shared().reset();

    page = build({});
    ASSERT_NE(page, nullptr);
    // Unlike the other buttons, it is tapped here with no waiting after the page is built.
    tapNode(page->medalsBoxItem);  // takes taps from the start
    // A single frame is enough, where the stones need half a second or more.
    step();
    EXPECT_EQ(runningPage<WarModeGameOver>(), nullptr) << "no sink: the fade begins at once";
    EXPECT_NE(stepUntilShown<WarModeMedal>(1), nullptr);
}

}  // namespace
