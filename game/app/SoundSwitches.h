#pragma once

// The two sound switches the player can flip, from the options page and from the pause menu: each flip
// writes its setting, flushes it at once and sets the engine's volume to match. Both answer the new
// setting (true: switched off).
namespace SoundSwitches {

bool flipMusic();    // "isMusicBgOff"; music volume 0 or 1.0
bool flipEffects();  // "isFXBgOff"; effects volume 0 or 1.0

}  // namespace SoundSwitches
