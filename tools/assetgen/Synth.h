#pragma once

#include <string>
#include <vector>

#include "Dsp.h"
#include "Manifest.h"

namespace assetgen {

// Synthesises a sound effect from its manifest entry: `synth` names the recipe (tap, squash, blast, saw,
// coin, fanfare, ...) and `seconds`, `pitch`, `notes` and `variant` tune it. An unknown recipe gives a
// plain beep and a message in errors.
Samples renderEffect(const ManifestEntry& entry, std::vector<std::string>& errors);

// The recipes renderEffect knows, for messages and tests.
const std::vector<std::string>& effectRecipes();

}  // namespace assetgen
