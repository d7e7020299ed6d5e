#pragma once

#include <string>

#include "engine/base/Geometry.h"
#include "engine/scene/Animation.h"

class BaseWeapons;

// What the two fireballs share: their flight animations and their straight flight.

// Whether the store upgrade FIREBALLBECOMESFS has turned both fireballs into skulls.
bool fireballSkullSkin();

// Tag of a fireball's flight (the move and its end call) on the weapon.
inline constexpr int kWeaponFlightActionTag = 810;

// The frames "pattern" 1 to count from the sprite-frame cache, 0.1 s each (missing ones logged and left
// out).
engine::Animation* weaponFlightAnimation(const char* pattern, int count);

// Launches a weapon by D along the angle: a move by (D cos a, D sin a), taking the distance from the
// weapon's position to the point (D cos a, D sin a) divided by the speed, then the weapon's
// successfulTerminationOfWeapon.
void launchWeapon(BaseWeapons* weapon, float flightLength, float angle, float speed);
