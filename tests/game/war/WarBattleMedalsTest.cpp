// The sub-medals a War battle earns, at the real War battle layer's sites and the War HUD's updates,
// with the battle's counters set directly: each test just met and just missed, none once its medal is
// held, with its reward, banner and count; a fresh installation's victory and a defeat by the Queen; each
// medal completed once, by whichever site comes last.
#include <functional>
#include <string>
#include <vector>

#include "WarControllerFixture.h"
#include "engine/platform/SettingsStore.h"
#include "game/battle/Bomb.h"
#include "game/battle/Saw.h"
#include "game/war/CoinBettle.h"
#include "game/war/Leaf.h"
#include "game/war/LeprechaunBettle.h"
#include "game/war/Queen.h"

using namespace engine;

namespace wartest {
namespace {

// One killed creature per report, so a report raises a kill counter by exactly one and a threshold
// can be approached from one below.
const std::vector<std::string> kOneKill = {"1001"};

// Each helper drives one place where medals are tested: a wave start, a returning beetle or leaf,
// a weapon's report. The counters are set just before the call, so the tests need no real play.
class WarBattleMedalsTest : public WarControllerTest {
protected:
    void SetUp() override {
        WarControllerTest::SetUp();
        buildStubWar();
    }

    // A fresh battle on a fresh store, holding the given keys.
    void freshBattle(const std::vector<std::string>& heldKeys = {}) {
        // The store is emptied before the held keys go in, and they are in place before the battle
        // is built. The flush matters to the table test: any change pending later must come from
        // the play itself.
        Director::shared().reset();
        Director::shared().setWinSize({640, 960});
        Director::shared().setDrawingEnabled(false);
        SettingsStore::shared().clearForTesting();
        for (const std::string& key : heldKeys)
            SettingsStore::shared().setBool(key, true);
        SettingsStore::shared().flush();
        buildStubWar();
    }

    static bool held(const char* key) { return SettingsStore::shared().getBool(key, false); }
    static int stock(const char* key) { return SettingsStore::shared().getInt(key, 0); }

    // The wave number is shared by the class and not kept in the stub, so it is set right before
    // the controller reads it.
    void waveStarts(int wave) {
        stub->isGamePlayStarted = true;
        BaseGamePlay::gameControlPointer = wave;
        stub->gameController();
    }
    void leprechaunReturns(int taps) {
        RefPtr<LeprechaunBettle> beetle = LeprechaunBettle::create(stub->targets);
        ASSERT_NE(beetle, nullptr);
        // The taps go on the beetle alone; adding them to the battle's total is left to
        // reloadObjects().
        beetle->noOfTimesTapped = taps;
        stub->reloadObjects(beetle.get());
    }
    void leafReturns() {
        RefPtr<Leaf> leaf = Leaf::create();
        ASSERT_NE(leaf, nullptr);
        stub->reloadObjects(leaf.get());
    }
    // Can only take defenders away, from the front of the list; asking for as many as stand, or
    // more, changes nothing.
    void defendersLeft(int n) {
        while (static_cast<int>(stub->targets->count()) > n)
            stub->targets->removeFront();
    }
};

TEST_F(WarBattleMedalsTest, EachBattleTestIsMetJustThereWithItsRewardAndBanner) {
    // The key is the sub-medal under test and the medal is the one it belongs to. Bombs, saws,
    // coins and banner are expected only if it is earned, whereas siteCoins is expected in every
    // case.
    struct Case {
        const char* key;
        const char* medal;
        bool earned;
        std::function<void()> play;
        int bombs = 0, saws = 0, coins = 0, banner = 0;
        int siteCoins = 0;  // the coins the site itself adds to the battle
    };
    // Sets the count before the kill, and the report adds one: 199 becomes 200 and earns, 198
    // becomes 199 and does not. The inner lambda copies its values, because the outer call has
    // long returned when it runs.
    auto tapKillAfter = [this](int before) {
        return [this, before]() {
            BaseGamePlay::totalNoOfAntsKilledByTapping = before;
            stub->weaponTerminationMessage(kTapEvent, kOneKill, {300, 500});
        };
    };
    // Two conditions at once: 59 + 1 = 60 bomb kills with 10 bombs used earns, while the same
    // kills with 11 bombs do not.
    auto bombKillAfter = [this](int bombsUsed, int before) {
        return [this, bombsUsed, before]() {
            Bomb::totalNoOfBombUsed = bombsUsed;
            BaseGamePlay::totalNoOfAntsKilledByBomb = before;
            stub->weaponTerminationMessage(kBombEvent, kOneKill, {300, 500});
        };
    };
    // An empty list of kills is what makes the bomb a wasted one, so 4 becomes 5 and earns.
    auto wastedBombAfter = [this](int wasted) {
        return [this, wasted]() {
            Bomb::totalNoOfBombWasted = wasted;
            stub->weaponTerminationMessage(kBombEvent, std::vector<std::string>{}, {300, 500});
        };
    };
    // The kill count of 120 is not enough by itself: with superFireBallState at 1 the same kill
    // earns nothing.
    auto fireKillAfter = [this](int before, int superState) {
        return [this, before, superState]() {
            BaseGamePlay::totalNoOfAntsKilledByFireBall = before;
            stub->superFireBallState = superState;
            stub->weaponTerminationMessage(kFireballEvent, kOneKill, {300, 500});
        };
    };
    // The earlier kills are put on the bomb's counter and the last is made by a saw, so 299 + 1 =
    // 300 is reached only if the weapons are added together.
    auto sawKillAfter = [this](int weaponKills) {
        return [this, weaponKills]() {
            BaseGamePlay::totalNoOfAntsKilledByBomb = weaponKills;
            stub->weaponTerminationMessage(kSawEvent, kOneKill, {300, 500});
        };
    };
    // The waves are matched exactly: starting wave 19 with four defenders earns one sub-medal, not
    // the one for wave 11 as well.
    auto waveWith = [this](int wave, int defenders) {
        return [this, wave, defenders]() {
            defendersLeft(defenders);
            waveStarts(wave);
        };
    };
    // Every coin beetle sent must have been killed: 3 of 3 earns, 2 of 3 does not.
    auto wave4After = [this](int sent, int killed) {
        return [this, sent, killed]() {
            BaseGamePlay::totalNoOfCoinBeetleInvokedInAPattern = sent;
            BaseGamePlay::totalNoOfCoinBeetleKilledInAPattern = killed;
            waveStarts(4);
        };
    };
    // The bomb count earns at 5 and not at 4. The tapping count has to be exactly 5, since 6
    // misses, so a larger number must not be taken as good enough.
    auto leafWith = [this](int byBomb, int byTapping) {
        return [this, byBomb, byTapping]() {
            Leaf::totalNoOfLeavesDestroyedByBomb = byBomb;
            Leaf::totalNoOfLeavesDestroyedByTapping = byTapping;
            leafReturns();
        };
    };
    // updateData() takes coins first and points second; each of these two lambdas leaves the other
    // at zero.
    auto points = [this](int n) { return [this, n]() { warHud->updateData(0, n); }; };
    auto coins = [this](int n) { return [this, n]() { warHud->updateData(n, 0); }; };
    auto leprechaun = [this](int taps) { return [this, taps]() { leprechaunReturns(taps); }; };

    // Trailing numbers are bombs, saws, coins, banner and siteCoins, and those left out are zero.
    // The coins(175) row pays no reward, yet the battle gains the 175 coins passed in, and the
    // missed row likewise gains its 174.
    const std::vector<Case> cases = {
        {"MADNESS", "MEDALOFINSANITY", true, tapKillAfter(199), 0, 0, 0, 6},
        {"MADNESS", "MEDALOFINSANITY", false, tapKillAfter(198)},
        {"RESOURCEFUL", "MEDALOFSURVIVAL", true, bombKillAfter(10, 59), 0, 2, 0, 1},
        {"RESOURCEFUL", "MEDALOFSURVIVAL", false, bombKillAfter(10, 58)},
        {"RESOURCEFUL", "MEDALOFSURVIVAL", false, bombKillAfter(11, 59)},
        {"TBOMBING", "MEDALOFTHEJESTER", true, wastedBombAfter(4), 3, 0, 0, 12},
        {"TBOMBING", "MEDALOFTHEJESTER", false, wastedBombAfter(3)},
        {"ARSONIST", "MEDALOFUSURPER", true, fireKillAfter(119, 0), 0, 0, 0, 5},
        {"ARSONIST", "MEDALOFUSURPER", false, fireKillAfter(118, 0)},
        {"ARSONIST", "MEDALOFUSURPER", false, fireKillAfter(119, 1)},
        {"AGENTOFCHAOS", "MEDALOFINSANITY", true, sawKillAfter(299), 0, 0, 0, 8},
        {"AGENTOFCHAOS", "MEDALOFINSANITY", false, sawKillAfter(298)},
        {"ENDURANCE", "MEDALOFSURVIVAL", true, waveWith(11, 4), 0, 0, 0, 2},
        {"ENDURANCE", "MEDALOFSURVIVAL", false, waveWith(11, 3)},
        {"INVINCIBLE", "MEDALOFSURVIVAL", true, waveWith(19, 4), 0, 0, 50, 3},
        {"INVINCIBLE", "MEDALOFSURVIVAL", false, waveWith(19, 3)},
        {"GREEDY", "MEDALOFTHEMISER", true, wave4After(3, 3), 0, 0, 0, 10},
        {"GREEDY", "MEDALOFTHEMISER", false, wave4After(3, 2)},
        {"ONEDOESNS", "MEDALOFTHEJESTER", true, leprechaun(40), 0, 0, 0, 11},
        {"ONEDOESNS", "MEDALOFTHEJESTER", false, leprechaun(39)},
        {"REBELLION", "MEDALOFUSURPER", true, leafWith(5, 0), 0, 0, 25, 4},
        {"REBELLION", "MEDALOFUSURPER", false, leafWith(4, 0)},
        {"BLOODLUST", "MEDALOFINSANITY", true, leafWith(0, 5), 0, 0, 0, 7},
        {"BLOODLUST", "MEDALOFINSANITY", false, leafWith(0, 6)},
        {"FORGREATJUSTICE", "MEDALOFBRAVERY", true, points(50000), 0, 0, 50, 13},
        {"FORGREATJUSTICE", "MEDALOFBRAVERY", false, points(49999)},
        {"GOLDDIGGER", "MEDALOFTHEMISER", true, coins(175), 0, 0, 0, 9, 175},
        {"GOLDDIGGER", "MEDALOFTHEMISER", false, coins(174), 0, 0, 0, 0, 174},
    };
    for (const Case& c : cases) {
        // Rows that earn are played a second time with the medal already held, when nothing may be
        // saved, paid, counted or queued. A missed row would prove nothing new that way.
        for (bool medalHeld : {false, true}) {
            if (medalHeld && !c.earned) continue;
            SCOPED_TRACE(std::string(c.key) + (c.earned ? " met" : " missed") +
                         (medalHeld ? ", its medal held" : ""));
            freshBattle(medalHeld ? std::vector<std::string>{c.medal} : std::vector<std::string>{});
            const int coinsBefore = gameCoins;
            c.play();
            const bool earned = c.earned && !medalHeld;
            EXPECT_EQ(held(c.key), earned);
            EXPECT_EQ(medalCountInGameOver, earned ? 1 : 0);
            EXPECT_EQ(stock("Bomb"), earned ? c.bombs : 0);
            EXPECT_EQ(stock("Saw"), earned ? c.saws : 0);
            // Compared as a difference, so the coins the battle starts with do not matter.
            EXPECT_EQ(gameCoins - coinsBefore, (earned ? c.coins : 0) + c.siteCoins);
            if (earned && c.banner) {
                ASSERT_FALSE(warHud->bannerQueue().empty());
                EXPECT_EQ(warHud->bannerQueue().back(), c.banner);
            } else {
                EXPECT_TRUE(warHud->bannerQueue().empty());
            }
            // Whatever the site saved must already be flushed when it returns, in the missed cases
            // too.
            EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
        }
    }
}

TEST_F(WarBattleMedalsTest, ALeprechaunsTapsJoinTheBattlesCountBeforeItsTest) {
    // Starting from 3 tells adding from overwriting: 3 + 40 = 43, then 43 + 2 = 45.
    LeprechaunBettle::totalNoOftimesLeprechaunTapped = 3;
    leprechaunReturns(40);
    EXPECT_EQ(LeprechaunBettle::totalNoOftimesLeprechaunTapped, 43);
    SettingsStore::shared().setBool("MEDALOFTHEJESTER", true);
    leprechaunReturns(2);
    EXPECT_EQ(LeprechaunBettle::totalNoOftimesLeprechaunTapped, 45) << "counted with the medal held too";
}

TEST_F(WarBattleMedalsTest, AFreshInstallationsVictoryEarnsItsSixWithoutBanners) {
    freshBattle();
    SettingsStore::shared().setInt("NUMBEROFCOINS", 1000);
    defendersLeft(2);
    // These counters are shared by their classes and not held by the battle, so each one a victory
    // test may read is given its value here.
    Bomb::totalNoOfBombUsed = 0;
    Saw::totalNoOfSawUsed = 1;
    BaseGamePlay::totalNoOfAntsKilledBySaw = 1;
    CoinBettle::isAnyCoinBeetleKilled = false;
    Queen::isQueenKilledOnlyUsingWeapon = true;
    stub->gameOver(kQueenSlain);
    for (const char* key : {"BRAVEHEART", "TISBUTASCRATCH", "CHEAPSKATE", "SAYWHAT", "ISAWWHATUDT", "HERESY"})
        EXPECT_TRUE(held(key)) << key;
    // Checks that a victory does not hand out everything: the sub-medals not met stay out, and so
    // do the medals that need them.
    for (const char* key : {"IDTAPTHAT", "FORGREATJUSTICE", "MEDALOFBRAVERY", "MEDALOFTHEJESTER"})
        EXPECT_FALSE(held(key)) << key;
    EXPECT_EQ(medalCountInGameOver, 6);
    EXPECT_EQ(stock("Bomb"), 2);
    // Two saws come from one reward and three from another, and they have to add up in the same
    // stock.
    EXPECT_EQ(stock("Saw"), 2 + 3);
    EXPECT_EQ(gameCoins, 50);
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", 0), 1050) << "banked with the battle's coins";
    EXPECT_TRUE(warHud->bannerQueue().empty());
}

TEST_F(WarBattleMedalsTest, DefeatsEarnOnlyCloseEnoughAtTheQueensHands) {
    freshBattle();
    stub->gameOver(kLastDefenderFell);
    EXPECT_EQ(medalCountInGameOver, 0);
    EXPECT_FALSE(held("CLOSEENOUGH"));

    freshBattle();
    SettingsStore::shared().setInt("NUMBEROFCOINS", 1000);
    Bomb::totalNoOfBombUsed = 0;
    // These 30 coins are won before the defeat, so the total below shows both parts: 1000 banked +
    // 30 + 50 for the sub-medal = 1080.
    stub->handleGivenReward(30, 0);
    stub->gameOver(kLastDefenderFellLateInWar);
    EXPECT_TRUE(held("CLOSEENOUGH"));
    EXPECT_FALSE(held("BRAVEHEART")) << "no victory tests";
    EXPECT_EQ(medalCountInGameOver, 1);
    EXPECT_EQ(SettingsStore::shared().getInt("NUMBEROFCOINS", 0), 1080);
    EXPECT_TRUE(warHud->bannerQueue().empty());
}

TEST_F(WarBattleMedalsTest, AMedalIsCompletedAndPaidOnceByTheSiteThatComesLast) {
    // Insanity at a leaf's return, and at a kill report.
    freshBattle({"MADNESS", "AGENTOFCHAOS"});
    // Two of Insanity's three parts are held and this leaf brings the third. That part pays no
    // coins itself, so the 100 below are the medal's alone.
    Leaf::totalNoOfLeavesDestroyedByTapping = 5;
    leafReturns();
    EXPECT_TRUE(held("MEDALOFINSANITY"));
    EXPECT_TRUE(held("INFERNOUNLOCKED"));
    EXPECT_EQ(gameCoins, 100);
    leafReturns();
    // A second leaf and a kill report both reach places that could complete the medal, and neither
    // may pay again.
    stub->weaponTerminationMessage(kTapEvent, kOneKill, {300, 500});
    EXPECT_EQ(gameCoins, 100) << "once";

    freshBattle({"MADNESS", "BLOODLUST"});
    // This time the saw's own counter holds the 299, and the kill report brings the last part.
    BaseGamePlay::totalNoOfAntsKilledBySaw = 299;
    stub->weaponTerminationMessage(kSawEvent, kOneKill, {300, 500});
    EXPECT_TRUE(held("AGENTOFCHAOS"));
    EXPECT_TRUE(held("MEDALOFINSANITY"));
    EXPECT_EQ(gameCoins, 100);

    // Bravery right after Great Justice: 50 and 100 coins.
    freshBattle({"BRAVEHEART", "TISBUTASCRATCH"});
    warHud->updateData(0, 50000);
    EXPECT_TRUE(held("MEDALOFBRAVERY"));
    EXPECT_EQ(gameCoins, 150);
    // The points are already past the threshold, so a further update must not pay either reward a
    // second time.
    warHud->updateData(0, 10);
    EXPECT_EQ(gameCoins, 150);

    // The Miser in battle: its 25 coins join the battle's coins.
    freshBattle({"GOLDDIGGER", "CHEAPSKATE", "DONATION"});
    // With no beetle sent and none killed the two counts are equal, and that is enough to earn the
    // last part the Miser needs.
    BaseGamePlay::totalNoOfCoinBeetleInvokedInAPattern = 0;
    BaseGamePlay::totalNoOfCoinBeetleKilledInAPattern = 0;
    waveStarts(4);
    EXPECT_TRUE(held("MEDALOFTHEMISER"));
    EXPECT_EQ(gameCoins, 25);

    // Survival with its battlefield, at the wave start.
    freshBattle({"RESOURCEFUL", "ENDURANCE"});
    // All the defenders still stand, so wave 19 earns the missing third part for 50 coins, and the
    // completed medal adds its own 50 in the same call.
    waveStarts(19);
    EXPECT_TRUE(held("MEDALOFSURVIVAL"));
    EXPECT_TRUE(held("MARSHYAREAUNLOCKED"));
    EXPECT_EQ(gameCoins, 50 + 50);
}

}  // namespace
}  // namespace wartest
