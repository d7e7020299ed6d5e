/*
 * Turns the saved background choice into the sprites of the backdrop. The table pairs each setting
 * key with its picture, so a new background needs just a new row, placed according to its
 * priority.
 */
#include "game/survival/SurvivalModeBackgroudLayer.h"

#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/Sprite.h"
#include "game/app/GameGlobals.h"

using namespace engine;

namespace {

struct Background {
    const char* key;
    const char* image;
};

// In the order they are read: the first selected one is drawn.
constexpr Background kBackgrounds[] = {
    {"OLDCLOTHSELECTED", "sur-bg-1.png"},    {"DIRTSELECTED", "sur-bg-2.png"},
    {"PICNICCLOTHSELECTED", "sur-bg-3.png"}, {"BIRTHDAYPARTYSELECTED", "sur-bg-4.png"},
    {"DININGTABLESELECTED", "sur-bg-5.png"},
};

}  // namespace

SurvivalModeBackgroudLayer* SurvivalModeBackgroudLayer::create() {
    return createWithInit<SurvivalModeBackgroudLayer>();
}

bool SurvivalModeBackgroudLayer::init() {
    if (!BaseGamePlayeBackgroudLayer::init()) return false;
    setBackGroundImage();
    return true;
}

void SurvivalModeBackgroudLayer::setBackGroundImage() {
    const Size win = Director::shared().getWinSize();
    SettingsStore& settings = SettingsStore::shared();
    for (const Background& background : kBackgrounds) {
        if (!settings.getBool(background.key, false)) continue;
        if (Sprite* sprite = Sprite::create(background.image)) {
            sprite->setPosition(win.width / 2, win.height / 2);
            sprite->setScale(pageScaleX(), pageScaleY());
            addChild(sprite, 0);
        }
        // Leaves the loop at the first key that is set, even when its picture did not load. With
        // DIRTSELECTED and PICNICCLOTHSELECTED both true, sur-bg-2.png is the one tried.
        break;
    }
    // Shares z-order 0 with the background, so being added second is what puts it on top. It takes
    // one uniform scale and keeps its proportions, while the background is stretched per axis.
    if (Sprite* plate = Sprite::create("zenqo-v2-o-com-plate.png")) {
        plate->setPosition(win.width / 2, win.height / 2);
        plate->setScale(creatureScale());
        addChild(plate, 0);
    }
}
