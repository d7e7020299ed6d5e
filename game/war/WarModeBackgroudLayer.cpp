/*
 * Builds the picture behind a War battle during initialisation: the stored selection picks one
 * background, and the park and the inferno add animated details to it. The background is stretched
 * to the page scale on each axis, while details sit at fractions of the window and take the
 * creature scale, so they keep their proportions. Each animation is an endless action on its own
 * sprite, so nothing here needs a tick once the layer is built.
 */
#include "game/war/WarModeBackgroudLayer.h"

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameGlobals.h"

using namespace engine;

namespace {

// A creature-scaled detail at (fx W, fy H), added at z; null (logged by the engine) when its image is
// missing.
Sprite* addDetail(Node* layer, const char* image, float fx, float fy, int z) {
    Sprite* sprite = Sprite::create(image);
    if (!sprite) return nullptr;
    const Size win = Director::shared().getWinSize();
    sprite->setPosition(fx * win.width, fy * win.height);
    sprite->setScale(creatureScale());
    layer->addChild(sprite, z);
    return sprite;
}

// Accepts a null node, so callers can pass an addDetail result unchecked and a missing image costs
// only its own animation.
void runForever(Node* node, std::vector<FiniteTimeAction*> steps) {
    if (node) node->runAction(RepeatForever::create(Sequence::create(steps)));
}

}  // namespace

WarModeBackgroudLayer* WarModeBackgroudLayer::create() {
    return createWithInit<WarModeBackgroudLayer>();
}

bool WarModeBackgroudLayer::init() {
    if (!BaseGamePlayeBackgroudLayer::init()) return false;
    setBackGroundImage();
    return true;
}

int WarModeBackgroudLayer::selectedBattlefield() {
    const char* const keys[] = {"PARKSCENESELECTED", "BARRENLANDSELECTED", "MARSHYAREASELECTED",
                                "INFERNOSELECTED"};
    // The keys must stay in the enum's order, because the index plus one is returned as the
    // battlefield: MARSHYAREASELECTED is index 2 and gives 3, kMarshyArea.
    for (int i = 0; i < 4; ++i)
        if (SettingsStore::shared().getBool(keys[i], false)) return i + 1;
    return 0;
}

void WarModeBackgroudLayer::setBackGroundImage() {
    const int battlefield = selectedBattlefield();
    if (battlefield == kNone) return;  // none chosen: nothing behind the battle

    const Size win = Director::shared().getWinSize();
    const char* backgrounds[] = {"war-bg-1.png", "war-bg-2.png", "war-bg-3.png", "war-bg-4.png"};
    if (Sprite* background = Sprite::create(backgrounds[battlefield - 1])) {
        background->setPosition(win.width / 2, win.height / 2);
        background->setScale(pageScaleX(), pageScaleY());
        addChild(background, 0);
    }

    if (battlefield == kPark) {
        if (Sprite* shoe = addDetail(this, "war-bg-1-shoe.png", -0.1f, 1.05f, 0)) {
            shoe->setAnchorPoint({0, 0.5f});
            shoe->setRotation(20);
            // The two turns cancel out, so the shoe is back at 20 degrees after each 8 s cycle and
            // does not drift.
            runForever(shoe, {RotateBy::create(1, 5), RotateBy::create(1, -5), DelayTime::create(6)});
        }
    } else if (battlefield == kInferno) {
        Sprite* crack1 = addDetail(this, "war-bg-4-crack1.png", 0.85f, 0.68f, 0);
        Sprite* crack2 = addDetail(this, "war-bg-4-crack2.png", 0.4f, 0.72f, 0);
        addDetail(this, "war-bg-4-ember-shadow.png", 0.12f, 0.33f, 0);
        Sprite* ember = addDetail(this, "war-bg-4-ember.png", 0.12f, 0.33f, 2);
        // The ember's cycle opens with a fade in, so it must start transparent; the cracks open
        // with a fade out and start visible.
        if (ember) ember->setOpacity(0);
        runForever(crack1,
                   {FadeOut::create(2), DelayTime::create(2.5f), FadeIn::create(4), DelayTime::create(3)});
        runForever(crack2,
                   {FadeOut::create(2), DelayTime::create(4), FadeIn::create(3), DelayTime::create(3)});
        runForever(ember,
                   {FadeIn::create(3), DelayTime::create(2), FadeOut::create(2), DelayTime::create(3)});
    }
}
