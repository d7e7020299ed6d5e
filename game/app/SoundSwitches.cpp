/*
 * Flips a stored switch and then sets the engine's volume from the new value, so setting and sound
 * agree after each call.
 */
#include "game/app/SoundSwitches.h"

#include "engine/media/AudioEngine.h"
#include "engine/platform/SettingsStore.h"

using engine::AudioEngine;
using engine::SettingsStore;

namespace {

// The key stores "off", and a missing key reads as false, meaning on: the first flip therefore
// answers true and mutes.
bool flip(const char* key) {
    SettingsStore& settings = SettingsStore::shared();
    const bool off = !settings.getBool(key, false);
    settings.setBool(key, off);
    settings.flush();
    return off;
}

}  // namespace

namespace SoundSwitches {

bool flipMusic() {
    const bool off = flip("isMusicBgOff");
    AudioEngine::shared().setBackgroundMusicVolume(off ? 0.0f : 1.0f);
    return off;
}

bool flipEffects() {
    const bool off = flip("isFXBgOff");
    AudioEngine::shared().setEffectsVolume(off ? 0.0f : 1.0f);
    return off;
}

}  // namespace SoundSwitches
