/*
 * Gives the fireballs their frame animation and their launch: a launched weapon runs one tagged
 * sequence that moves it in a straight line and then calls its own successfulTerminationOfWeapon.
 */
#include "game/battle/WeaponFlight.h"

#include <cmath>
#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/battle/BaseWeapons.h"

using namespace engine;

bool fireballSkullSkin() {
    return SettingsStore::shared().getBool("FIREBALLBECOMESFS", false);
}

Animation* weaponFlightAnimation(const char* pattern, int count) {
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= count; ++i) {
        char name[96];
        std::snprintf(name, sizeof name, pattern, i);
        SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(name);
        if (!frame) log("Weapon: no flight frame \"%s\"", name);
        frames.push_back(frame);
    }
    return Animation::create(frames, 0.1f);
}

void launchWeapon(BaseWeapons* weapon, float flightLength, float angle, float speed) {
    const Vec2 displacement(flightLength * std::cos(angle), flightLength * std::sin(angle));
    // The distance to the point whose coordinates are the displacement, not the displacement's length:
    // the same throw takes different times from different places.
    const float distance = weapon->getPosition().distance(displacement);
    // A speed of zero or less makes the move last no time instead of dividing by zero. From (100,
    // 0) with length 300, angle 0 and speed 200, the distance is 200, so the weapon covers its 300
    // in 1 s.
    const float seconds = speed > 0 ? distance / speed : 0;
    Sequence* flight =
        Sequence::create({MoveBy::create(seconds, displacement),
                          CallFunc::create(weapon, &BaseWeapons::successfulTerminationOfWeapon)});
    flight->setTag(kWeaponFlightActionTag);
    weapon->runAction(flight);
}
