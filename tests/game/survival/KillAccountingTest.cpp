// Survival's kill reports: the bonus table by weapon, the counters by weapon, wasted bombs, and the
// kill marks that bring the bonus events.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "SurvivalFixture.h"
#include "engine/ui/LabelBMFont.h"
#include "game/battle/Bomb.h"
#include "game/survival/SurvivalSchedule.h"

using namespace engine;
using namespace survivaltest;

namespace {

using KillAccountingTest = SurvivalBattleTest;

// The reports in these tests differ only in length, so one repeated entry will do. kills(0) is the
// empty report of a weapon that hit nothing.
std::vector<std::string> kills(int n) {
    return std::vector<std::string>(static_cast<size_t>(n), "1001");
}

// The floating labels on the battle layer (z 3).
std::vector<LabelBMFont*> floatingLabels(Node* battle) {
    std::vector<LabelBMFont*> labels;
    // The label type and z 3 must both match, since the battle layer also holds creatures, holes
    // and other children. The pointers are borrowed from the layer and last only as long as it
    // keeps the labels.
    for (Node* child : battle->getChildren())
        if (auto* label = dynamic_cast<LabelBMFont*>(child); label && child->getZOrder() == 3)
            labels.push_back(label);
    return labels;
}

// The texts of the floating labels that are not among `before`.
std::vector<std::string> newTexts(Node* battle, const std::vector<LabelBMFont*>& before) {
    std::vector<std::string> texts;
    // Labels are told apart by pointer, not by text. Two reports can both show "+15", and a
    // comparison of texts would take the second for the first.
    for (LabelBMFont* label : floatingLabels(battle))
        if (std::find(before.begin(), before.end(), label) == before.end())
            texts.push_back(label->getString());
    return texts;
}

TEST_F(KillAccountingTest, BonusesByWeaponAndBatch) {
    // paid and shown are separate because they need not agree: two taps pay 30 points while their
    // label reads "COMBO +60".
    struct Case {
        WeaPonsType type;
        int n;
        int paid;
        std::vector<std::string> shown;
        int wasted;
    };
    // For bombs and saws the bonus starts at three kills and fits 15 for each kill after the
    // second: 3 give 15, 5 give 45. Taps start at two and pay 15 for each kill, so 5 give 75. An
    // empty report counts as wasted for a bomb but not for a saw.
    const Case cases[] = {
        {kBombEvent, 0, 0, {}, 1},
        {kBombEvent, 1, 0, {}, 0},
        {kBombEvent, 2, 0, {}, 0},
        {kBombEvent, 3, 15, {"+15"}, 0},
        {kBombEvent, 5, 45, {"+45"}, 0},
        {kSawEvent, 0, 0, {}, 0},
        {kSawEvent, 2, 0, {}, 0},
        {kSawEvent, 3, 15, {"+15"}, 0},
        {kSawEvent, 5, 45, {"+45"}, 0},
        {kTapEvent, 1, 0, {}, 0},
        {kTapEvent, 2, 30, {"COMBO +60"}, 0},
        {kTapEvent, 3, 45, {"COMBO +90"}, 0},
        {kTapEvent, 5, 75, {"COMBO +150"}, 0},
    };
    startBattle();
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " x" + std::to_string(c.n));
        // One battle serves all the cases, so points and counters keep adding up. Each case notes
        // the values before its report and checks only the difference.
        const int points = gamePoints;
        const int wasted = Bomb::totalNoOfBombWasted;
        const int tapped = BaseGamePlay::totalNoOfAntsKilledByTapping;
        const int bombed = BaseGamePlay::totalNoOfAntsKilledByBomb;
        const int sawed = BaseGamePlay::totalNoOfAntsKilledBySaw;
        // Taken before the report, because labels of earlier cases can still be on the layer; no
        // frame is stepped between cases.
        const std::vector<LabelBMFont*> before = floatingLabels(battle);
        battle->weaponTerminationMessage(c.type, kills(c.n), {320, 480});
        EXPECT_EQ(gamePoints - points, c.paid);
        EXPECT_EQ(newTexts(battle, before), c.shown);
        EXPECT_EQ(Bomb::totalNoOfBombWasted - wasted, c.wasted);
        // The weapon's own counter rises by the whole batch even when no bonus is paid, and the
        // other two must not move.
        EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledByTapping - tapped, c.type == kTapEvent ? c.n : 0);
        EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledByBomb - bombed, c.type == kBombEvent ? c.n : 0);
        EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledBySaw - sawed, c.type == kSawEvent ? c.n : 0);
    }
}

TEST_F(KillAccountingTest, KillMarksBringTheBonusEvents) {
    using namespace SurvivalSchedule;
    startBattle();
    // An event runs, so the bonus events wait in the queue.
    battle->startSpecialHoleEvent();
    battle->weaponTerminationMessage(kTapEvent, kills(1), {});
    // Set to 59 so that the next two kills land on either side of the mark: 60 queues nothing, 61
    // queues the event and puts the counter back to 0.
    battle->killsTowardFlyOne = 59;
    battle->weaponTerminationMessage(kTapEvent, kills(1), {});
    EXPECT_TRUE(battle->awaitingEvents.empty()) << "60 is not above the mark";
    battle->weaponTerminationMessage(kTapEvent, kills(1), {});
    EXPECT_EQ(battle->awaitingEvents, (std::deque<int>{kAwaitFlyOne})) << "the 61st kill";
    EXPECT_EQ(battle->killsTowardFlyOne, 0);

    battle->awaitingEvents.clear();
    // Each report feeds all three counters, so they are all cleared before the next batch; a
    // remainder would shift the marks.
    battle->killsTowardFlyOne = battle->killsTowardFlyTwo = battle->killsTowardSnail = 0;
    // A single report of 70 passes the mark by 10. It still brings one event, and the counter goes
    // to 0, not to 10. The snail counter keeps its 70, so the counters are reset one by one.
    battle->weaponTerminationMessage(kBombEvent, kills(70), {});
    EXPECT_EQ(battle->awaitingEvents, (std::deque<int>{kAwaitFlyOne})) << "one event for 70";
    EXPECT_EQ(battle->killsTowardFlyOne, 0) << "the excess is dropped";
    EXPECT_EQ(battle->killsTowardSnail, 70);

    battle->awaitingEvents.clear();
    battle->killsTowardFlyOne = battle->killsTowardFlyTwo = battle->killsTowardSnail = 0;
    // 250 kills pass the marks of the first fly and the snail, queued in that order. The second
    // fly needs more than 250, so its counter keeps the full 250 and waits for one more kill.
    battle->weaponTerminationMessage(kSawEvent, kills(250), {});
    EXPECT_EQ(battle->awaitingEvents, (std::deque<int>{kAwaitFlyOne, kAwaitSnail})) << "not above 250";
    EXPECT_EQ(battle->killsTowardFlyTwo, 250);
}

TEST_F(KillAccountingTest, AReportWithoutAHudCountsNothing) {
    startBattle();
    // From here on hud must not be used. With a HUD the empty bomb report below would count one
    // wasted bomb, as in the table above, and the two taps would count as two kills.
    scene->removeChild(hud, true);
    battle->weaponTerminationMessage(kBombEvent, kills(0), {});
    battle->weaponTerminationMessage(kTapEvent, kills(2), {});
    // These are absolute values, not differences, so the counters must already be zero when the
    // battle starts.
    EXPECT_EQ(Bomb::totalNoOfBombWasted, 0);
    EXPECT_EQ(BaseGamePlay::totalNoOfAntsKilledByTapping, 0);
    EXPECT_EQ(battle->killsTowardFlyOne, 0);
}

}  // namespace
