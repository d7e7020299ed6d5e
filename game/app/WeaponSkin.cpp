/*
 * Translates between weapon skins and their settings flags: one function names a skin's key, the
 * other tests those keys in the caller's order.
 */
#include "game/app/WeaponSkin.h"

#include "engine/platform/SettingsStore.h"

const char* selectedKeyOf(WeaponSkin skin) {
    switch (skin) {
        case WeaponSkin::SmileyFace:
            return "SMILEYFACEBOMBANDSAWSELECTED";
        case WeaponSkin::Candy:
            return "CANDYBOMBANDSAWSELECTED";
        case WeaponSkin::ChainsawAndSpikyBomb:
            return "CHAINSAWANDSPIKYBOMBSELECTED";
        case WeaponSkin::Normal:
            break;
    }
    return "NORMALBOMBANDSAWSELECTED";
}

WeaponSkin selectedWeaponSkin(std::initializer_list<WeaponSkin> readOrder) {
    const auto& settings = engine::SettingsStore::shared();
    // With the candy and smiley keys both true, a list starting with Candy answers Candy and one
    // starting with SmileyFace answers SmileyFace.
    for (WeaponSkin skin : readOrder)
        if (settings.getBool(selectedKeyOf(skin), false)) return skin;
    return WeaponSkin::Normal;
}
