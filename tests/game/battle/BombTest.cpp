// The bomb: grab, drag, blast or return, and the HUD's stock, in one table of scenarios.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "BattleFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Texture2D.h"
#include "game/battle/Bomb.h"

using namespace engine;
using namespace battletest;

namespace {

// The sound expected while no skin key is set. It is heard only for a bomb that went off, so the
// scenarios use it to tell a blast from a return.
constexpr const char* kBlastSound = "Default-Bomb-Blast.mp3";

}  // namespace

// Each row plays one gesture on a fresh battle and then meets the same checks. Spent or not, the
// bomb must end with exactly one report, no bomb node and a ready button; only the stock, the
// total, the sound and the kill list differ.
TEST_F(BattleTest, BombScenarios) {
    const Vec2 button(600, 50), field(400, 600);
    // 150 * 1.5 / 2 = 112.5 points.
    const float radius = 150 * 1.5f / 2;  // half the blast area's displayed width
    struct Scenario {
        const char* name;
        std::function<void()> play;
        bool spent;
        std::vector<std::string> kills;  // when spent
    };
    // The lambdas capture by reference and run only after rebuildBattle(), so battle, hud and
    // addAnt refer to that row's new battle, not to one that existed when the table was filled.
    const Scenario scenarios[] = {
        {"released in the strip",
         [&] {
             touchDown(1, button);
             step();
             touchUp(1, button);
         },
         false,
         {}},
        {"up, down again, released",
         [&] {
             // Passing through the field does not commit the bomb: the place of the release
             // decides, and y = 100 still counts as the strip, so it goes back to the stock.
             touchDown(1, button);
             touchMove(1, field);
             step();
             touchMove(1, {500, 100});
             step();
             touchUp(1, {500, 100});
         },
         false,
         {}},
        {"blast that reaches nothing",
         [&] {
             // A miss still costs a bomb: the report has withKills true and an empty kill list,
             // unlike a return, where withKills is false.
             touchDown(1, button);
             touchMove(1, field);
             step();
             touchUp(1, field);
         },
         true,
         {}},
        {"blast over creatures, in array order; one radius away is no hit",
         [&] {
             // The brute is 50 points away and the warrior 112, both inside 112.5. The sprinter at
             // exactly 112.5 is spared, so the comparison must stay strict. The kill list is brute
             // "1003", then warrior "1001", the order in which they were added.
             addAnt(field + Vec2(50, 0), kBruteKind);
             addAnt(field + Vec2(radius, 0), kSprinterKind);
             addAnt(field + Vec2(0, -radius + 0.5f), kWarriorKind);
             touchDown(1, button);
             touchMove(1, field);
             step();
             touchUp(1, field);
         },
         true,
         {"1003", "1001"}},
        {"held armed for 5 s, then released",
         [&] {
             touchDown(1, button);
             touchMove(1, field);
             // 301 frames at 60 a second are just over 5 s, so the bomb has already timed out when
             // the finger lifts. That late release must add neither a blast nor a second report.
             step(301);
             touchUp(1, field);
             step();
         },
         false,
         {}},
        {"paused while held",
         [&] {
             touchDown(1, button);
             touchMove(1, field);
             step();
             hud->pauseButtonPressed();
             // The finger lifts while the battle is paused and no longer registered for touches.
             // The bomb must still be given back, once. The 200 steps after the resume outlast its
             // 180-frame countdown.
             touchUp(1, field);
             hud->resumeButtonPressed();
             step(200);
         },
         false,
         {}},
        {"a foreign touch neither moves nor releases it",
         [&] {
             touchDown(1, button);
             touchMove(1, field);
             step();
             // Touch 2 goes down, moves and lifts while touch 1 holds the bomb. The bomb has to
             // follow the touch that grabbed it, so it stays at the field point until touch 1
             // releases it there.
             touchDown(2, {100, 800});
             touchMove(2, {100, 300});
             touchUp(2, {100, 300});
             step();
             EXPECT_EQ(battle->getChildByTag(kBombTag)->getPosition(), field);
             touchUp(1, field);
         },
         true,
         {}},
    };

    for (const Scenario& s : scenarios) {
        SCOPED_TRACE(s.name);
        // The checks below use absolute numbers, stock 4 and total 1 or stock 5 and total 0, so no
        // row may inherit what an earlier blast used up.
        rebuildBattle();
        ASSERT_EQ(battle->bombState, kWeaponReady);
        s.play();
        const auto bombReports = battle->reportsOf(kBombEvent);
        ASSERT_EQ(bombReports.size(), 1u);
        EXPECT_EQ(bombReports[0].withKills, s.spent);
        EXPECT_EQ(battle->getChildByTag(kBombTag), nullptr);
        EXPECT_EQ(battle->bombState, kWeaponReady);
        const auto effects = effectsPlayed();
        const bool blasted = std::find(effects.begin(), effects.end(), kBlastSound) != effects.end();
        EXPECT_EQ(blasted, s.spent);
        if (s.spent) {
            EXPECT_EQ(bombReports[0].kills, s.kills);
            EXPECT_EQ(bombReports[0].where, field);
            EXPECT_EQ(SettingsStore::shared().getInt("Bomb", 0), 4);
            EXPECT_EQ(hud->bombCountLabel->getString(), "4");
            EXPECT_EQ(Bomb::totalNoOfBombUsed, 1);
        } else {
            EXPECT_FALSE(bombReports[0].touched);
            EXPECT_EQ(SettingsStore::shared().getInt("Bomb", 0), 5);
            EXPECT_EQ(Bomb::totalNoOfBombUsed, 0);
        }
        // Nothing more comes of it once the explosion and any pending time-out have played out.
        step(330);
        // The 330 frames are 5.5 s, longer than both the 5 s hold limit and the explosion. A
        // time-out left running after a release would show up here as a second report.
        EXPECT_EQ(std::count_if(battle->reports.begin(), battle->reports.end(),
                                [](const auto& r) { return r.type == kBombEvent; }),
                  1);
    }
}

TEST_F(BattleTest, BombBlastPlaysTheExplosionAndTheLastBombEmptiesTheButton) {
    // Set before the battle is built, so that the single blast takes the stock from 1 to 0.
    SettingsStore::shared().setInt("Bomb", 1);
    buildBattle();
    touchDown(1, {600, 50});
    touchMove(1, {300, 500});
    step();
    touchUp(1, {300, 500});
    EXPECT_EQ(battle->bombState, kWeaponNoneLeft);
    EXPECT_EQ(hud->bombCountLabel->getString(), "0");
    // The explosion sprite shows for 0.7 s; the scene pulses for 0.5 s and ends at its own size.
    auto explosions = [&] {
        // Finds the explosion by its place and its tag of -1; adding the bool counts one for each
        // match.
        int n = 0;
        for (const auto& child : battle->getChildren())
            n += child->getPosition() == Vec2(300, 500) && child->getTag() == -1;
        return n;
    };
    EXPECT_EQ(explosions(), 1);
    // Frame 20 is 0.33 s, inside the pulse. The next checks fall at frame 50 (0.83 s), after the
    // pulse, and frame 75 (1.25 s), after the sprite's 0.7 s.
    step(20);
    EXPECT_NE(scene->getScale(), 1.0f);
    step(30);
    EXPECT_FLOAT_EQ(scene->getScale(), 1.0f);
    step(25);
    EXPECT_EQ(explosions(), 0);
    // With no bomb left the button starts nothing.
    touchDown(2, {600, 50});
    EXPECT_EQ(battle->getChildByTag(kBombTag), nullptr);
    touchUp(2, {600, 50});
}

TEST_F(BattleTest, BombThatCannotBeBuiltLeavesTheButtonReady) {
    buildBattle();
    // Emptied only after buildBattle(), so the failure comes when the button is touched.
    TextureCache::shared().removeAll();  // no blast-area picture
    touchDown(1, {600, 50});
    EXPECT_TRUE(logged("zenqo-v2-o-com-bombarea.png"));
    EXPECT_TRUE(logged("the bomb could not be built"));
    EXPECT_EQ(battle->getChildByTag(kBombTag), nullptr);
    EXPECT_EQ(battle->bombState, kWeaponReady);
    EXPECT_EQ(SettingsStore::shared().getInt("Bomb", 0), 5);
    // A failed build sends the same report as a returned bomb, with no kills, and the stock is
    // untouched.
    ASSERT_EQ(battle->reports.size(), 1u);
    EXPECT_EQ(battle->reports[0].type, kBombEvent);
    EXPECT_FALSE(battle->reports[0].withKills);
    touchUp(1, {600, 50});
}

TEST_F(BattleTest, WeaponsFollowTheSelectedSkinEachInItsOwnKeyOrder) {
    // Two skin keys true: every place reads the keys in its own order, the first true one deciding.
    SettingsStore::shared().setBool("CANDYBOMBANDSAWSELECTED", true);
    // With a single key true, every order would pick the same skin. Candy and smiley together
    // expose the differences: the button, the weapons and the sound turn out candy, the explosion
    // smiley.
    SettingsStore::shared().setBool("SMILEYFACEBOMBANDSAWSELECTED", true);
    buildBattle();
    auto textureOf = [](Node* node) {
        auto* sprite = dynamic_cast<Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    };
    // The HUD and the weapons: chainsaw, candy, smiley.
    const Node* bombButton = nullptr;
    // The button is looked up by position, in the corner that the touch at (600, 50) presses.
    for (const auto& child : hud->getChildren())
        if (child->getPositionX() > 500 && child->getPositionY() < 100) bombButton = child.get();
    ASSERT_NE(bombButton, nullptr);
    EXPECT_EQ(textureOf(bombButton->getChildren().front()), "zenqo-v2-0-ui-hud-bomb-3.png");
    touchDown(1, {600, 50});
    EXPECT_EQ(textureOf(battle->getChildByTag(kBombTag)->getChildByTag(kBombBodyTag)),
              "zenqo-v2-o-com-candybomb.png");
    // A second finger takes the saw while the first still holds the bomb, so both weapons can be
    // inspected at once.
    touchDown(2, {50, 50});
    Node* saw = battle->getChildByTag(kSawTag);
    EXPECT_EQ(textureOf(saw), "zenqo-v2-o-com-saw-trans.png");
    EXPECT_EQ(textureOf(saw->getChildByTag(kSawBladeTag)), "zenqo-v2-o-com-candysaw-anim.png");
    // The explosion: smiley, candy, chainsaw. The blast sound: candy, chainsaw, smiley.
    ASSERT_FALSE(battle->animations.empty());
    // The explosion's animation already exists while the bomb is held, so its first frame is
    // checked before the release.
    EXPECT_EQ(battle->animations[0]->getFrames().front(),
              SpriteFrameCache::shared().spriteFrameByName("bomb-smily-1.png"));
    touchMove(1, {400, 600});
    step();
    touchUp(1, {400, 600});
    const auto effects = effectsPlayed();
    EXPECT_NE(std::find(effects.begin(), effects.end(), "Candy-Bomb-Blast.mp3"), effects.end());
    touchUp(2, {50, 50});
}
