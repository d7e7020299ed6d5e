/*
 * Builds the food of a Survival battle and takes the bites of the creatures that reach it.
 * initCreature picks the kind from the settings and sets its lives. Each contact goes through
 * handleCollisionEvent, which lowers the health, lets updateCakeHealth choose the picture and
 * calls cakeFinished once the health is gone. The static life and health are copies for readers
 * that do not hold the food.
 */
#include "game/survival/SurvivalFood.h"

#include <cstdio>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/Sounds.h"
#include "game/survival/SurvivalMode.h"

using namespace engine;

int SurvivalFood::foodLife = 0;
int SurvivalFood::foodHealth = 0;

namespace {

struct FoodKind {
    const char* setting;
    int lives;
};
// In the order the settings are read; the kind is the index plus one.
constexpr FoodKind kFoods[] = {
    {"BURGERSELECTED", 5},       {"FRENCHFRIESSELECTED", 7}, {"PIZZASELECTED", 9},
    {"GIANTCOOKIESELECTED", 11}, {"CAKESELECTED", 15},
};

constexpr const char* kPlateFrame = "zenqo-v2-o-com-plateframe.png";

std::string foodFrame(int kind, int picture) {
    char name[64];
    std::snprintf(name, sizeof name, "zenqo-v2-o-com-food%d-%d.png", kind, picture);
    return name;
}

}  // namespace

SurvivalFood* SurvivalFood::create() {
    return makeCreature<SurvivalFood>("SurvivalFood");
}

bool SurvivalFood::initCreature() {
    foodKind = 1;
    // The first true setting wins, so the order of kFoods decides when several are true. With only
    // "PIZZASELECTED" true the loop stops at index 2, which gives kind 3 and 9 lives.
    for (int i = 0; i < static_cast<int>(std::size(kFoods)); ++i) {
        if (SettingsStore::shared().getBool(kFoods[i].setting)) {
            foodKind = i + 1;
            break;
        }
    }
    if (!initWithSpriteFrameName(foodFrame(foodKind, 1))) return false;
    lives = static_cast<float>(kFoods[foodKind - 1].lives);
    health = lives;
    foodLife = static_cast<int>(lives);
    foodHealth = static_cast<int>(health);
    const Size win = Director::shared().getWinSize();
    setPosition(0.5f * win.width, 0.5f * win.height);
    setScale(1.5f * creatureScale());
    return true;
}

float SurvivalFood::biteReach() const {
    // 170 / 2 points where the art is drawn for a 640 x 960 window, scaled with the creatures.
    return 170 * creatureScale() / 2;
}

int SurvivalFood::handleCollisionEvent(BaseAnts* creature) {
    if (!creature) return -1;
    BaseGamePlay* layer = battleLayer();
    // Without this check creatures still touching the plate would go on biting after the food is
    // gone.
    if (layer && layer->gameState == kBattleOver) return -1;
    if (getPosition().distance(creature->getPosition()) >= biteReach()) return -1;

    // Held until the end, because cakeFinished can end the battle while this method still uses its
    // own fields.
    RefPtr<SurvivalFood> keep = this;
    auto* survival = dynamic_cast<SurvivalMode*>(layer);
    const bool shieldUp = survival && survival->shieldState == 2;
    // The shown number is cut to a whole, while the health below loses the exact damage.
    const int bite = static_cast<int>(creature->getDamage());
    // A creature that takes nothing (the snail) costs nothing and shows nothing.
    if (!shieldUp && creature->getDamage() > 0) {
        if (creature->getDamage() >= 3) {
            Sounds::survivalModeLargeFoodEatenSound();
        } else {
            Sounds::survivalModeSmallFoodEatenSound();
        }
        if (layer) {
            char text[16];
            std::snprintf(text, sizeof text, "-%d", bite);
            layer->displayMessage(getPosition(), text, 4, 2);
        }
        health -= creature->getDamage();
    }
    foodHealth = static_cast<int>(health);
    updateCakeHealth();
    if (health <= 0) cakeFinished();
    // Set even when the shield took the bite, so the creature is spent on contact either way.
    creature->state = kCreatureHitTarget;
    return -1;
}

void SurvivalFood::updateCakeHealth() {
    // With 9 lives and 6 health left this is picture 4. At health 0 the number is one past the
    // lives, and cakeFinished then shows the plate.
    const int picture = static_cast<int>(lives) - static_cast<int>(health) + 1;
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(foodFrame(foodKind, picture)))
        setDisplayFrame(frame);
}

void SurvivalFood::cakeFinished() {
    if (SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(kPlateFrame)) {
        setDisplayFrame(frame);
    } else {
        log("SurvivalFood: no plate picture \"%s\"", kPlateFrame);
    }
    // The same scale as in initCreature, so the plate stands at the size the food had.
    setScale(1.5f * creatureScale());
    if (BaseGamePlay* layer = battleLayer()) layer->gameOver(kLastDefenderFell);
}
