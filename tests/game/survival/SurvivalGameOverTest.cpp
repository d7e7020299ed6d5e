// The Survival results page on the generated art, with the battle's counters set directly: the coins it
// pays, the best total with its effects and reports, the count-up row by row, the bonus-coin award, and
// its controls: the press lock, the stone exits with their targets and times, the share fan, the layout
// without share buttons, the back key and the inert first half second.
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/PlatformCalls.h"
#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/pages/HomePage.h"
#include "game/store/StorePage.h"
#include "game/survival/MissionCatalogue.h"
#include "game/survival/SurvivalGameOver.h"
#include "game/survival/SurvivalMode.h"
#include "tests/game/pages/PageFixture.h"

using namespace engine;

namespace {

// What a battle left for the page.
struct Battle {
    // The zero defaults let a test name just the fields it needs with designated initialisers,
    // which C++ requires in declaration order: coins, points, bonus, seconds, missions.
    int tapKills = 0, bombKills = 0, sawKills = 0;
    int coins = 0, points = 0, bonus = 0;
    int seconds = 0;
    int missions = 0;
};

// Sets up the results page for each test. The page's input lies in globals and static members
// rather than in an object, so the fixture writes them before a page is built and zeroes them
// around every test; left over, they would reach the next test in the same process.
class SurvivalGameOverTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        // Set after the base set-up so that this asset folder is the one in force when a page
        // loads its art.
        FileUtils::shared().setSearchPaths({OXU_ASSET_DIR});
        leave({});
    }
    void TearDown() override {
        leave({});
        PageTest::TearDown();
    }

    // Writes every counter, including those at zero, so leave({}) is a full reset and no case
    // inherits a number from the case before.
    static void leave(const Battle& b) {
        BaseGamePlay::totalNoOfAntsKilledByTapping = b.tapKills;
        BaseGamePlay::totalNoOfAntsKilledByBomb = b.bombKills;
        BaseGamePlay::totalNoOfAntsKilledBySaw = b.sawKills;
        gameCoins = b.coins;
        gamePoints = b.points;
        gameTime = b.seconds;
        BaseAnts::totalPointsGivenByBonusFly = b.bonus;
        numberOfMissionsAchievedAtOneGameplay = b.missions;
    }

    // The order matters: the counters must be in place before the scene is created, and the audio
    // record is cleared first so that timesPlayed counts this page's sounds alone. The result is
    // null when another page is running, hence the ASSERT_NE in the tests.
    SurvivalGameOver* build(const Battle& b) {
        leave(b);
        AudioEngine::shared().clearRecord();
        show(SurvivalGameOver::scene());
        return runningPage<SurvivalGameOver>();
    }
    // Drops the running page (for tables of cases).
    void restart() {
        // The director's reset also calls for the window size and the drawing switch to be set
        // again. Clearing the requests makes counts such as survivalScoreReports start from zero
        // in each case. Settings and PlatformCalls::answers are left as they are, so a case sets
        // its own stored values.
        Director::shared().reset();
        Director::shared().setWinSize({640, 960});
        Director::shared().setDrawingEnabled(false);
        PlatformCalls::requests = {};
    }

    // A missing label gives "(none)", which a failure message can tell apart from a label that
    // exists but is still empty.
    static std::string text(const LabelBMFont* label) { return label ? label->getString() : "(none)"; }

    // Steps frame by frame and writes down every change of the four counted rows, with its frame.
    struct Change {
        int row;
        std::string text;
        int frame;
    };
    // The remembered texts start empty, so a label still blank adds no entry, and its first
    // visible number is the first change. Frames count from the call, not from the opening of the
    // page. Within a frame the rows are read in order 0 to 3, so changes is sorted by frame and
    // then by row.
    std::vector<Change> countUp(SurvivalGameOver* page, double seconds) {
        std::vector<Change> changes;
        std::string last[4];
        for (int i = 0; i < seconds * 60; ++i) {
            step();
            for (int n = 0; n < 4; ++n) {
                if (text(page->rows[n].label) == last[n]) continue;
                last[n] = text(page->rows[n].label);
                changes.push_back({n, last[n], i});
            }
        }
        return changes;
    }

    // Looks at direct children only: an emitter inside resultsBox is not counted for the page,
    // which lets the tests check the two places separately.
    static int particlesOn(const Node* parent) {
        int n = 0;
        for (const auto& child : parent->getChildren())
            n += dynamic_cast<const ParticleSystem*>(child.get()) ? 1 : 0;
        return n;
    }
    // Matches part of the texture's name, so the caller needs neither folder nor extension. Only
    // direct children are searched.
    static bool hasSprite(const Node* parent, const std::string& image) {
        for (const auto& child : parent->getChildren())
            if (auto* sprite = dynamic_cast<const Sprite*>(child.get()))
                if (sprite->getTexture() && sprite->getTexture()->getName().find(image) != std::string::npos)
                    return true;
        return false;
    }
    // Converts the middle of the node's own content area, so the result holds for a node nested in
    // a moved menu, and it is the point to pass to tap.
    static Vec2 worldCentre(const Node* node) {
        const Size s = node->getContentSize();
        return node->convertToWorldSpace({s.width / 2, s.height / 2});
    }
};

TEST_F(SurvivalGameOverTest, MissionAndBonusCoinsArePaidOnceInOneFlush) {
    // Each case sits on an edge of one of the two awards: the third mission pays 10, and each full
    // thousand of bonus pays 10. With 3 missions and 2999 that is 10 + 2 * 10 = 30; the remaining
    // 999 pays nothing.
    const struct {
        int missions, bonus, paid;
    } cases[] = {{2, 999, 0}, {3, 999, 10}, {2, 1000, 10}, {3, 1000, 20}, {2, 2999, 20}, {3, 2999, 30}};
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.missions << " missions, bonus " << c.bonus);
        SettingsStore& s = SettingsStore::shared();
        s.setInt("NUMBEROFCOINS", 100);
        // Flushing the starting balance first means that a pending change found after build can
        // only come from the page.
        s.flush();
        ASSERT_NE(build({.coins = 40, .bonus = c.bonus, .missions = c.missions}), nullptr);
        // The 40 coins of the battle must not show up here: with 3 missions and a bonus of 1000
        // the balance is 120, not 160.
        EXPECT_EQ(s.getInt("NUMBEROFCOINS"), 100 + c.paid) << "the battle's own coins were banked already";
        EXPECT_FALSE(s.hasPendingChanges());
        // The check above would also pass with a value held only in memory; reopening the store
        // proves that it was saved.
        reopenSettings();
        EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS"), 100 + c.paid) << "on disk";
        restart();
    }
}

TEST_F(SurvivalGameOverTest, ABetterTotalIsKeptWithItsEffectsAndTheStoredBestIsAlwaysReported) {
    // The total compared with the stored best is points plus bonus. In the last case 5000 + 2000 =
    // 7000 beats 6000, which the 5000 points alone would not.
    const struct {
        int stored, points, bonus, best;
        bool beaten;
    } cases[] = {
        {4000, 5000, 0, 5000, true},
        {5000, 5000, 0, 5000, false},  // an equal total is no new best
        {6000, 5000, 0, 6000, false},
        {6000, 5000, 2000, 7000, true},  // the fly points count twice
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        SettingsStore& s = SettingsStore::shared();
        s.setInt("SURVIVALHIGHESTPOINTS", c.stored);
        s.setInt("NUMBEROFCOINS", 0);
        s.flush();
        // 125 seconds is 2 * 60 + 5, so the time label must pad both parts and read 02:05.
        SurvivalGameOver* page = build({.points = c.points, .bonus = c.bonus, .seconds = 125});
        ASSERT_NE(page, nullptr);
        ASSERT_NE(page->resultsBox, nullptr);
        EXPECT_EQ(s.getInt("SURVIVALHIGHESTPOINTS"), c.best);
        EXPECT_FALSE(s.hasPendingChanges());
        EXPECT_EQ(PlatformCalls::requests.survivalScoreReports, 1);
        // Two different numbers go out: the report carries the best, while the submit further down
        // carries this battle's total. In the third case they are 6000 and 5000.
        EXPECT_EQ(PlatformCalls::requests.lastSurvivalScore, c.best);
        EXPECT_EQ(text(page->bestLabel), std::to_string(c.best));
        EXPECT_EQ(text(page->timeLabel), "02:05");
        EXPECT_EQ(PlatformCalls::requests.scoreSubmits, 1);
        EXPECT_EQ(PlatformCalls::requests.lastSubmittedScore, c.points + c.bonus);
        EXPECT_EQ(PlatformCalls::requests.lastSubmittedMode, "Survival");
        EXPECT_EQ(PlatformCalls::requests.lastSubmittedTime, 125);
        EXPECT_EQ(hasSprite(page->resultsBox, "new-highscore-icon"), c.beaten);
        EXPECT_EQ(particlesOn(page->resultsBox), c.beaten ? 1 : 0);
        // The page keeps one emitter in every case; a new best adds one here and another in
        // resultsBox.
        EXPECT_EQ(particlesOn(page), c.beaten ? 2 : 1) << "the free-gift sparkle, and the new-best burst";
        EXPECT_EQ(timesPlayed("New-Highscore.mp3"), c.beaten ? 1u : 0u);
        EXPECT_EQ(timesPlayed("Survival-Gameover.mp3"), 1u);
        EXPECT_EQ(PlatformCalls::requests.fullScreenAds, 1);
        EXPECT_EQ(PlatformCalls::requests.bannerHides, 1);
        // Whole-number division comes first: 2000 / 1000 * 10 = 20. No missions are set, so
        // nothing else is paid.
        EXPECT_EQ(s.getInt("NUMBEROFCOINS"), c.bonus / 1000 * 10);

        // The total is the last row to count, so the final change belongs to it. The six seconds
        // stepped here also give the burst time to end, so the particle check has to follow this
        // line.
        EXPECT_EQ(countUp(page, 6).back().text, std::to_string(c.points + c.bonus)) << "the total row";
        EXPECT_EQ(particlesOn(page), 1) << "the new-best burst removed itself";
        restart();
    }
}

TEST_F(SurvivalGameOverTest, TheRowsCountUpOneAfterAnotherTickByTick) {
    // The values lie around the points where the step changes. Below 20 the row shows its value in
    // a single tick. From 20 on the expected numbers fit a step of value / 20 in whole numbers: 39
    // moves by 1 and takes 39 ticks, 40 moves by 2 and takes 20.
    const struct {
        int value;
        int ticks;
        std::string first, beforeLast;  // beforeLast "" for a single tick
    } cases[] = {
        {0, 1, "0", ""},     {19, 1, "19", ""},   {20, 20, "1", "19"},
        {25, 25, "1", "24"}, {39, 39, "1", "38"}, {40, 20, "2", "38"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        // The same value in every row: the total is the bonus with no other points.
        SurvivalGameOver* page = build({.tapKills = c.value, .coins = c.value, .bonus = c.value});
        ASSERT_NE(page, nullptr);
        // Stops one frame short of 0.5 s, so countUp starts before the first tick and misses no
        // change.
        step(framesFor(0.5) - 1);
        EXPECT_EQ(text(page->rows[SurvivalGameOver::Kills].label), "") << "nothing shows before 0.5 s";
        // Ten seconds cover the longest case: four rows of 39 ticks at 0.05 s take 7.8 s.
        const auto changes = countUp(page, 10);
        ASSERT_EQ(changes.size(), 4u * c.ticks) << "one row moves each tick, in order";
        for (int n = 0; n < 4; ++n) {
            // Row n owns the entries from n * ticks up to the next row's start. For 25 ticks, row
            // 2 holds entries 50 to 74: the value before last is at 73 and the final one at 74.
            const size_t from = n * c.ticks;
            for (size_t i = from; i < from + c.ticks; ++i)
                EXPECT_EQ(changes[i].row, n);
            EXPECT_EQ(changes[from].text, c.first);
            if (c.ticks > 1) EXPECT_EQ(changes[from + c.ticks - 2].text, c.beforeLast);
            EXPECT_EQ(changes[from + c.ticks - 1].text, std::to_string(c.value));
        }
        // A tick every 0.05 s: the next row starts on the following tick.
        for (size_t i = 1; i < changes.size(); ++i) {
            // 0.05 s is three frames at 60 frames a second; the fourth allows for a tick that
            // falls just past a frame. The same gap is required between the last tick of one row
            // and the first of the next.
            EXPECT_GE(changes[i].frame - changes[i - 1].frame, 3);
            EXPECT_LE(changes[i].frame - changes[i - 1].frame, 4);
        }
        // For 25 ticks that is 4 * 24 = 96 sounds; a value below 20 finishes in one tick and stays
        // silent.
        EXPECT_EQ(timesPlayed("Score-Counting.mp3"), 4u * (c.ticks - 1)) << "none on a row's last tick";
        EXPECT_FALSE(page->isScheduled(&SurvivalGameOver::numberAnimation)) << "the tick ends itself";
        EXPECT_EQ(particlesOn(page->resultsBox), 0) << "the bursts at the rows removed themselves";
        restart();
    }

    // A negative total completes on its first tick, like an empty row.
    SurvivalGameOver* page = build({.points = -30});
    ASSERT_NE(page, nullptr);
    const auto changes = countUp(page, 2);
    // The three rows left at 0 give one change each and the total gives the fourth.
    ASSERT_EQ(changes.size(), 4u);
    EXPECT_EQ(changes.back().text, "-30");
    EXPECT_EQ(timesPlayed("Score-Counting.mp3"), 0u);
}

TEST_F(SurvivalGameOverTest, ABonusOfAThousandShowsItsCoinsAtSevenSecondsAndAddsThemAtEightPointOne) {
    for (int bonus : {999, 1000}) {
        SCOPED_TRACE(bonus);
        SurvivalGameOver* page = build({.coins = 30, .bonus = bonus});
        ASSERT_NE(page, nullptr);
        LabelBMFont* coins = page->rows[SurvivalGameOver::Coins].label;
        ASSERT_NE(coins, nullptr);
        EXPECT_EQ(coins, page->resultsBox->getChildByTag(SurvivalGameOver::kCoinsLabelTag));
        // Stops one frame before 7 s, when the four rows have long finished, so the icon's opacity
        // is read just before and just after it should appear.
        step(framesFor(7) - 1);
        EXPECT_EQ(text(coins), "30") << "the coins row counted the battle's coins only";
        EXPECT_EQ(page->bonusCoinIcon->getOpacity(), 0);
        step(framesFor(0.1));
        EXPECT_EQ(page->bonusCoinIcon->getOpacity(), bonus > 999 ? 255 : 0);
        // Subtracting two framesFor results keeps the waits tied to times since the page opened,
        // so the two coin checks fall just before and just after 8.1 s.
        step(framesFor(8.05) - framesFor(7.1));
        EXPECT_EQ(text(coins), "30");
        step(framesFor(8.15) - framesFor(8.05));
        EXPECT_EQ(text(coins), bonus > 999 ? "40" : "30");
        EXPECT_EQ(timesPlayed("Coins-Added.mp3"), bonus > 999 ? 1u : 0u);
        restart();
    }
}

TEST_F(SurvivalGameOverTest, StoneButtonsLeaveForTheirPagesOnceTheirStoneHasSunk) {
    const struct {
        int tag;
        double seconds;
    } cases[] = {{SurvivalGameOver::kPlayAgainTag, 0.5},
                 {SurvivalGameOver::kStoreTag, 0.6},
                 {SurvivalGameOver::kMainMenuTag, 0.6}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.tag);
        SurvivalGameOver* page = build({.points = 100});
        ASSERT_NE(page, nullptr);
        step(framesFor(1.0));  // the stones have risen
        // Indexed by the tag itself, so the table relies on the three tags being 1, 2 and 3 in
        // this order; slot 0 is unused.
        MenuItemSprite* items[4] = {nullptr, page->playAgainItem, page->storeItem, page->mainMenuItem};
        // Both points are taken before the tap, because the pressed stone starts to move
        // afterwards.
        const Vec2 pressed = worldCentre(items[c.tag]);
        const Vec2 other = worldCentre(items[c.tag == 2 ? 1 : 2]);
        tap(pressed);
        step(6);
        tap(other);  // a second stone within 1 s does nothing
        EXPECT_EQ(timesPlayed("Main-Button-Disappear.mp3"), 1u);
        // Six frames have passed since the press, so this leaves exactly one: for 0.5 s, 6 + 23 +
        // 1 = 30 frames. The page must still run at 29 and the transition must have begun at 30.
        step(framesFor(c.seconds) - 7);
        EXPECT_EQ(runningPage<SurvivalGameOver>(), page) << "the stone still sinks";
        step();
        ASSERT_NE(dynamic_cast<TransitionScene*>(Director::shared().getRunningScene()), nullptr);
        // build cleared the record, so the front entry is the first effect this page played.
        const unsigned gameOverCue = AudioEngine::shared().record().effects.front().id;
        EXPECT_EQ(AudioEngine::shared().getEffectState(gameOverCue), AudioEngine::EffectState::Stopped)
            << "every effect stopped as the page leaves";
        // While the transition runs it is itself the running scene; the target page can be looked
        // up only once it has ended.
        step(framesFor(0.6));
        Scene* next = Director::shared().getRunningScene();
        ASSERT_NE(next, nullptr);
        switch (c.tag) {
            case SurvivalGameOver::kPlayAgainTag:
                EXPECT_NE(dynamic_cast<SurvivalMode*>(next->getChildByTag(10001)), nullptr);
                break;
            case SurvivalGameOver::kStoreTag:
                EXPECT_NE(runningPage<StorePage>(), nullptr);
                break;
            default:
                EXPECT_NE(runningPage<HomePage>(), nullptr);
                break;
        }
        restart();
    }
}

TEST_F(SurvivalGameOverTest, MenusWakeAtHalfASecondAndTheBackKeyGoesHomeThroughTheLock) {
    SurvivalGameOver* page = build({.points = 100});
    ASSERT_NE(page, nullptr);
    const Vec2 leaderboard = MenuPage::at(0.5f, 0.045f);
    step(framesFor(0.4));
    tap(leaderboard);
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 0) << "no menu takes a press before 0.5 s";
    // The press refused at 0.4 s must not start the press lock, or the one 0.2 s later would be
    // refused too.
    step(framesFor(0.2));
    tap(leaderboard);
    EXPECT_EQ(PlatformCalls::requests.leaderboardShows, 1);
    backKey();  // within 1 s of the leaderboard press
    step(framesFor(0.9));
    EXPECT_EQ(runningPage<SurvivalGameOver>(), page);
    EXPECT_EQ(timesPlayed("Main-Button-Disappear.mp3"), 0u);
    // Brings the time since the leaderboard press to 1.1 s, so the same key that was ignored
    // before now works.
    step(framesFor(0.2));
    backKey();
    EXPECT_EQ(timesPlayed("Main-Button-Disappear.mp3"), 1u) << "the home button's exit";
    // Falls inside the lock of the press just made and must not disturb the exit under way.
    backKey();
    step(framesFor(0.6) + framesFor(0.6));
    EXPECT_NE(runningPage<HomePage>(), nullptr);
}

TEST_F(SurvivalGameOverTest, TheShareFanOpensUnderAHalfSecondLockAndSharesTheTotal) {
    SurvivalGameOver* page = build({.points = 5000, .bonus = 2000});
    ASSERT_NE(page, nullptr);
    ASSERT_NE(page->shareFan.share, nullptr);
    step(framesFor(0.6));
    EXPECT_EQ(page->shareFan.share->getPosition(), MenuPage::at(0.9f, 0.95f));
    tap(MenuPage::at(0.9f, 0.95f));
    EXPECT_TRUE(page->isShareMenuOpen());
    // 0.6 s lies between the two lock lengths: past the half second after the share button, but
    // short of the 1 s that other buttons hold.
    step(framesFor(0.6));
    MenuItemSprite* facebook = page->shareFan.items[0];
    EXPECT_EQ(facebook->getPosition(), MenuPage::at(0.9f, 0.95f * 0.9f));
    tap(worldCentre(facebook));
    EXPECT_EQ(PlatformCalls::requests.scoreShares, 1) << "0.6 s after the share button";
    EXPECT_EQ(PlatformCalls::requests.lastSharedScore, 7000);
    EXPECT_TRUE(page->isShareMenuOpen()) << "a share leaves the fan open";
    // Comes at once after the accepted press, so the count of shares has to stay at 1.
    tap(worldCentre(page->shareFan.items[1]));
    EXPECT_EQ(PlatformCalls::requests.scoreShares, 1) << "within 1 s of the Facebook press";
    // Three taps but two sounds: the refused one is silent.
    EXPECT_EQ(timesPlayed("Share-Button.mp3"), 2u);
}

TEST_F(SurvivalGameOverTest, WithoutShareButtonsTheMailButtonStandsInTheSharePlace) {
    // Must be set before build: the layout is checked straight after it, with no frame stepped.
    PlatformCalls::answers.fbButtonShow = false;
    SurvivalGameOver* page = build({.points = 100});
    ASSERT_NE(page, nullptr);
    EXPECT_FALSE(page->shareFan.share->isVisible());
    EXPECT_FALSE(page->shareFan.items[0]->isVisible());
    EXPECT_FALSE(page->shareFan.items[1]->isVisible());
    EXPECT_TRUE(page->shareFan.items[2]->isVisible());
    EXPECT_EQ(page->shareFan.items[2]->getPosition(), MenuPage::at(0.9f, 0.95f));
    step(framesFor(0.6));
    // The same point opens the fan in the test above; here the hidden share button must let the
    // mail button take the tap.
    tap(MenuPage::at(0.9f, 0.95f));
    EXPECT_EQ(PlatformCalls::requests.mailShares, 1);
    EXPECT_FALSE(page->isShareMenuOpen());
    step(framesFor(0.3));
    EXPECT_FALSE(page->shareFan.items[0]->isVisible()) << "no fan opens";
}

}  // namespace
