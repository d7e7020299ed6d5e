/*
 * Gives the weapons their shared hit geometry, kill collection and unspent return. Sizes come from
 * the node's current content size and scale, so rescaling a weapon changes its reach. The battle
 * layer is looked up through the parent on each call, so a detached weapon finds none and its
 * return does nothing.
 */
#include "game/battle/BaseWeapons.h"

#include <cmath>
#include <cstdio>

#include "game/battle/BaseAnts.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BaseGamePlayMenuLayer.h"
#include "game/battle/BattleGrid.h"

using namespace engine;

void BaseWeapons::weaponTouchCancelled(Touch* touch) {
    if (!touch || touch != owningTouch.get()) return;
    RefPtr<BaseWeapons> keep = this;
    weaponsReturn();
}

// A content width of 100 at scale 1.5 gives a radius of 75; fabs keeps it positive for a mirrored
// sprite.
float BaseWeapons::hitRadius() const {
    return getContentSize().width * std::fabs(getScaleX()) / 2;
}

bool BaseWeapons::circleReaches(Vec2 point) const {
    return getPosition().distance(point) < hitRadius();
}

bool BaseWeapons::boxMeets(const Node* creature) const {
    return creature && nodeBox(this).intersectsRect(nodeBox(creature));
}

BaseGamePlay* BaseWeapons::battleLayer() const {
    return dynamic_cast<BaseGamePlay*>(getParent());
}

void BaseWeapons::goBackUnspent(WeaPonsType type) {
    RefPtr<BaseGamePlay> layer = battleLayer();
    if (!layer) return;
    RefPtr<BaseWeapons> keep = this;
    layer->weaponTerminationMessage(type, false);
    removeFromParent();
    if (type != kBombEvent && type != kSawEvent) return;
    // The HUD is found from the layer because the weapon has just been detached from the scene.
    if (RefPtr<BaseGamePlayMenuLayer> hud = BaseGamePlayMenuLayer::hudOf(layer.get()))
        hud->weaponTerminationMessage(type, false);
}

void BaseWeapons::askCreatures(const std::function<int(BaseAnts*)>& ask) {
    CreatureArray* list = creaturesInPlay.get();
    if (!list) return;
    for (const auto& creature : list->snapshot()) {
        const int answer = ask(creature.get());
        if (answer > 0) {
            char text[16];
            std::snprintf(text, sizeof text, "%d", answer);
            killedList.push_back(text);
        }
    }
}
