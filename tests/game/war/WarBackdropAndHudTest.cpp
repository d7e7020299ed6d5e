// The War backdrop and the War HUD: the battlefield chosen by its keys, the details and overlays, the
// super-fireball meter, the wave number and the medal banners.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WarFixture.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"
#include "game/war/WarModeBackgroudLayer.h"
#include "game/war/WarModeMenuLayer.h"

using namespace engine;
using namespace battletest;

namespace {

// The position is the battlefield's number less one, which choose() relies on: battlefield 3 is
// the key at index 2.
const char* const kBattlefieldKeys[] = {"PARKSCENESELECTED", "BARRENLANDSELECTED", "MARSHYAREASELECTED",
                                        "INFERNOSELECTED"};

// The image names of a node's sprite children, in drawing order.
std::vector<std::string> pictures(const Node* node) {
    std::vector<std::string> names;
    // Looks at direct children only and passes over sprites without a texture, which have no name
    // to give.
    for (const auto& child : node->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child.get()); sprite && sprite->getTexture())
            names.push_back(sprite->getTexture()->getName());
    return names;
}

// Returns the first direct child showing the picture, or null if there is none. The pointer is not
// an owning one and is good only while the node keeps that child.
Sprite* spriteOf(const Node* node, const std::string& picture) {
    for (const auto& child : node->getChildren())
        if (auto* sprite = dynamic_cast<Sprite*>(child.get());
            sprite && sprite->getTexture() && sprite->getTexture()->getName() == picture)
            return sprite;
    return nullptr;
}

class WarLayersTest : public wartest::WarTest {
protected:
    // All four keys are cleared first because the settings outlive a rebuilt scene, and a key left
    // from an earlier case could win. Only flags are stored, so the order of the arguments is
    // lost.
    void choose(std::initializer_list<int> battlefields) {
        for (const char* key : kBattlefieldKeys)
            SettingsStore::shared().setBool(key, false);
        for (int b : battlefields)
            SettingsStore::shared().setBool(kBattlefieldKeys[b - 1], true);
    }
    // A War-like scene: the War backdrop, a test battle layer and the War HUD, running.
    void buildWarLayers() {
        // The battle layer gets its tag and its place in the scene before the HUD is created, and
        // play starts only once the scene is running.
        scene = Scene::create();
        scene->setTag(kBattleSceneTag);
        backdrop = WarModeBackgroudLayer::create();
        ASSERT_NE(backdrop, nullptr);
        scene->addChild(backdrop);
        battle = TestBattle::create();
        scene->addChild(battle, 0, kBattleLayerTag);
        warHud = WarModeMenuLayer::create();
        ASSERT_NE(warHud, nullptr);
        scene->addChild(warHud);
        Director::shared().runWithScene(scene);
        battle->startGamePlay();
    }

    // Plain pointers into the scene built last; each buildWarLayers() replaces them, so a pointer
    // taken from them earlier must not be used afterwards.
    WarModeBackgroudLayer* backdrop = nullptr;
    WarModeMenuLayer* warHud = nullptr;
};

}  // namespace

TEST_F(WarLayersTest, TheFirstChosenBattlefieldDecidesBackdropAndOverlays) {
    struct Case {
        std::initializer_list<int> chosen;
        std::vector<std::string> backdrop;
        std::vector<std::string> overlays;  // the HUD's first children
        bool rain;
    };
    // The lowest-numbered chosen battlefield wins, not the first one listed: {1, 4} shows 1, and
    // {3, 2} shows 2. With none chosen there is no picture at all, and only battlefield 3 alone
    // brings rain.
    const Case cases[] = {
        {{1, 4}, {"war-bg-1.png", "war-bg-1-shoe.png"}, {"war-bg-1-treeshadow.png"}, false},
        {{2}, {"war-bg-2.png"}, {"war-bg-2-dust-cloud.png", "tumble-weed.png"}, false},
        {{3, 2}, {"war-bg-2.png"}, {"war-bg-2-dust-cloud.png", "tumble-weed.png"}, false},
        {{3}, {"war-bg-3.png"}, {"war-bg-3-fog.png", "glow-1.png"}, true},
        {{4},
         {"war-bg-4.png", "war-bg-4-crack1.png", "war-bg-4-crack2.png", "war-bg-4-ember-shadow.png",
          "war-bg-4-ember.png"},
         {},
         false},
        {{}, {}, {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.backdrop.empty() ? "none" : c.backdrop.front());
        // The Director is put back to its starting state for each case, so the window size and the
        // drawing switch have to be set again before building.
        Director::shared().reset();
        Director::shared().setWinSize({640, 960});
        Director::shared().setDrawingEnabled(false);
        choose(c.chosen);
        buildWarLayers();
        EXPECT_EQ(pictures(backdrop), c.backdrop);
        std::vector<std::string> overlays;
        // Only sprites at z-order 0 count as overlays; the other HUD children are left out of the
        // comparison.
        for (const auto& child : warHud->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (child->getZOrder() == 0 && sprite) overlays.push_back(sprite->getTexture()->getName());
        }
        EXPECT_EQ(overlays, c.overlays);
        // Rain is recognised by the HUD gaining children within 12 frames, 0.2 s; in the other
        // cases the number must not grow.
        const size_t before = warHud->getChildrenCount();
        step(12);
        EXPECT_EQ(warHud->getChildrenCount() > before, c.rain);
    }
}

TEST_F(WarLayersTest, InfernoDetailsFadeOnTheirOwnClockThroughThePause) {
    choose({4});
    buildWarLayers();
    Sprite* ember = spriteOf(backdrop, "war-bg-4-ember.png");
    Sprite* crack = spriteOf(backdrop, "war-bg-4-crack1.png");
    ASSERT_TRUE(ember && crack);
    EXPECT_EQ(ember->getOpacity(), 0);
    EXPECT_EQ(crack->getOpacity(), 255);
    // Paused before the first frame, so every fade checked below runs entirely during the pause.
    warHud->pauseButtonPressed();  // the battle's pause leaves the backdrop alone
    // One frame more than 3 s, so that a fade ending at 3 s has surely finished. The two details
    // move in opposite directions: the ember comes up as the crack goes.
    step(3 * 60 + 1);
    EXPECT_EQ(ember->getOpacity(), 255);
    EXPECT_EQ(crack->getOpacity(), 0);
    step(75);  // 4.25 s
    EXPECT_EQ(crack->getOpacity(), 0);
    // 181 + 75 + 255 = 511 frames, about 8.52 s in all, just past the moment when the crack is
    // fully back.
    step(4 * 60 + 15);  // 8.5 s
    EXPECT_EQ(crack->getOpacity(), 255);
}

TEST_F(WarLayersTest, MeterStartsByTheUpgradesAndTheScoreBarShowsTheWave) {
    struct Case {
        bool hotStuff, hotterStuff;
        float start;
    };
    // The stronger upgrade decides alone: 50 with or without the weaker one, never 25 + 50. Both
    // keys are written in every case because the settings carry over.
    for (const Case c :
         {Case{false, false, 0}, Case{true, false, 25}, Case{true, true, 50}, Case{false, true, 50}}) {
        Director::shared().reset();
        Director::shared().setWinSize({640, 960});
        Director::shared().setDrawingEnabled(false);
        SettingsStore::shared().setBool("HOTSTUFF", c.hotStuff);
        SettingsStore::shared().setBool("HOTTERSTUFF", c.hotterStuff);
        buildWarLayers();
        ASSERT_NE(warHud->superFireBallMeter, nullptr);
        EXPECT_EQ(warHud->superFireBallMeter->getPercentage(), c.start);
    }
    // From here on the checks use the layers left by the last case of the loop.
    ASSERT_NE(warHud->superFireBallSlot, nullptr);
    // The slot draws over the meter inside the button above the bomb button.
    Node* button = warHud->superFireBallMeter->getParent();
    EXPECT_EQ(warHud->superFireBallSlot->getParent(), button);
    // 0.073 * 2.67 * 960 is about 187.1 px.
    EXPECT_NEAR(button->getPositionY(), 0.073f * 2.67f * 960, 1e-2);

    auto* wave = dynamic_cast<LabelBMFont*>(warHud->infoLabel.get());
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(wave->getParent(), warHud->scoreBar.get());
    EXPECT_EQ(wave->getString(), "0");
    warHud->changePatternNumber(12);
    EXPECT_EQ(wave->getString(), "12");
}

TEST_F(WarLayersTest, BannersShowTheirNamesOneAtATime) {
    buildWarLayers();
    Node* box = nullptr;
    // The banner box has no accessor here, so it is found by its z-order of 100.
    for (const auto& child : warHud->getChildren())
        if (child->getZOrder() == 100) box = child.get();
    ASSERT_NE(box, nullptr);
    // Taken before any banner is queued, so that a further child can only be the name label.
    const size_t boxChildren = box->getChildrenCount();  // the medal icon and the title
    // Answers "-" when no name label is present, which keeps that apart from a label with empty
    // text, as banner 30 gives. The name is read from the last child.
    auto shownName = [&]() -> std::string {
        if (box->getChildrenCount() <= boxChildren) return "-";
        return dynamic_cast<LabelTTF*>(box->getChildren().back().get())->getString();
    };

    // The first name is up at once, without a frame; the other two wait their turn.
    for (int banner : {1, 13, 30})
        warHud->queueBanner(banner);
    EXPECT_EQ(shownName(), "Resourcefull");
    // Each banner holds the box for 3.5 s, 210 frames. The two extra frames carry over to the next
    // wait: 212 + 210 = 422, just past the second change at 420.
    step(3 * 60 + 30 + 2);
    EXPECT_EQ(shownName(), "Great Justice");
    step(3 * 60 + 30);
    EXPECT_EQ(shownName(), "");  // no such banner: an empty name, logged
    EXPECT_TRUE(logged("no banner 30"));
    EXPECT_EQ(warHud->medalMessage(11), "One Does not Simply");
    EXPECT_EQ(warHud->medalMessage(0), "");
}
