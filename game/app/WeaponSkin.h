#pragma once

#include <initializer_list>

// The bomb-and-saw skins the store sells; one is selected, under its "...SELECTED" bool key. Places that
// dress a weapon read the keys in their own order, so the order is given at each call.
enum class WeaponSkin { Normal, SmileyFace, Candy, ChainsawAndSpikyBomb };

// The settings key that selects a skin ("NORMALBOMBANDSAWSELECTED", ...).
const char* selectedKeyOf(WeaponSkin skin);
// The first skin of `readOrder` whose key is true; Normal when none is.
WeaponSkin selectedWeaponSkin(std::initializer_list<WeaponSkin> readOrder);
