#pragma once

#include <string>
#include <vector>

#include "Manifest.h"

namespace assetgen {

// Writes a particle emitter as an XML property list in the common emitter key set. Every key of the set
// is written; the manifest entry sets any of them by name, and the colour shorthands startColor,
// startColorVariance, finishColor and finishColorVariance take "r,g,b,a" (0..1). Unknown keys and values
// that are not numbers are reported in errors; the defaults stand in for them.
class ParticleFile {
public:
    static std::string write(const ManifestEntry& entry, std::vector<std::string>& errors);
    // The keys the file holds, in the order it writes them, and whether each is an integer.
    static const std::vector<std::pair<std::string, bool>>& keys();
};

}  // namespace assetgen
