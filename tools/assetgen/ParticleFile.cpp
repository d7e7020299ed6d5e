/*
 * Builds a particle emitter's property list by laying a manifest entry's values over a table of
 * defaults. That one table fixes the known keys, their order, their number type and their starting
 * values, and both write and keys are driven by it, so a numeric key added there reaches both.
 * Problems are added to errors and the key concerned is passed over, so write still returns a
 * complete document; the caller has to look at errors to learn that something was rejected.
 */
#include "ParticleFile.h"

#include <cstdio>
#include <cstdlib>
#include <map>
#include <sstream>

namespace assetgen {

namespace {

// The integer flag picks both the XML tag and the number format in write.
struct Default {
    const char* key;
    bool integer;
    double value;
};

// The emitter key set with the values an entry starts from.
const Default kDefaults[] = {
    {"maxParticles", true, 50},
    {"duration", false, -1},
    {"emitterType", true, 0},
    {"particleLifespan", false, 1},
    {"particleLifespanVariance", false, 0},
    {"speed", false, 50},
    {"speedVariance", false, 0},
    {"angle", false, 90},
    {"angleVariance", false, 0},
    {"sourcePositionVariancex", false, 0},
    {"sourcePositionVariancey", false, 0},
    {"startColorRed", false, 1},
    {"startColorGreen", false, 1},
    {"startColorBlue", false, 1},
    {"startColorAlpha", false, 1},
    {"startColorVarianceRed", false, 0},
    {"startColorVarianceGreen", false, 0},
    {"startColorVarianceBlue", false, 0},
    {"startColorVarianceAlpha", false, 0},
    {"finishColorRed", false, 1},
    {"finishColorGreen", false, 1},
    {"finishColorBlue", false, 1},
    {"finishColorAlpha", false, 0},
    {"finishColorVarianceRed", false, 0},
    {"finishColorVarianceGreen", false, 0},
    {"finishColorVarianceBlue", false, 0},
    {"finishColorVarianceAlpha", false, 0},
    {"startParticleSize", false, 16},
    {"startParticleSizeVariance", false, 0},
    {"finishParticleSize", false, 8},
    {"finishParticleSizeVariance", false, 0},
    {"gravityx", false, 0},
    {"gravityy", false, 0},
    {"radialAcceleration", false, 0},
    {"radialAccelVariance", false, 0},
    {"tangentialAcceleration", false, 0},
    {"tangentialAccelVariance", false, 0},
    {"rotationStart", false, 0},
    {"rotationStartVariance", false, 0},
    {"rotationEnd", false, 0},
    {"rotationEndVariance", false, 0},
    {"blendFuncSource", true, 770},
    {"blendFuncDestination", true, 771},
    {"maxRadius", false, 0},
    {"maxRadiusVariance", false, 0},
    {"minRadius", false, 0},
    {"rotatePerSecond", false, 0},
    {"rotatePerSecondVariance", false, 0},
};

// The order must match the r,g,b,a order of the colour shorthands, as write pairs them by
// position.
const char* kColourParts[4] = {"Red", "Green", "Blue", "Alpha"};

// Integers are cut towards zero, so 2.9 is written as 2. Reals keep six significant digits:
// 0.1234567 becomes 0.123457, and 16 stays "16" with no decimal point.
std::string number(double v, bool integer) {
    char buf[64];
    if (integer) {
        std::snprintf(buf, sizeof buf, "%ld", static_cast<long>(v));
    } else {
        std::snprintf(buf, sizeof buf, "%.6g", v);
    }
    return buf;
}

}  // namespace

const std::vector<std::pair<std::string, bool>>& ParticleFile::keys() {
    static const std::vector<std::pair<std::string, bool>> list = [] {
        std::vector<std::pair<std::string, bool>> out;
        for (const auto& d : kDefaults)
            out.emplace_back(d.key, d.integer);
        // The texture name is text and so has no row in the table; it is added last because write
        // puts it last. Its false means only that it is not an integer.
        out.emplace_back("textureFileName", false);
        return out;
    }();
    return list;
}

std::string ParticleFile::write(const ManifestEntry& entry, std::vector<std::string>& errors) {
    std::map<std::string, double> values;
    std::map<std::string, bool> integer;
    for (const auto& d : kDefaults) {
        values[d.key] = d.value;
        integer[d.key] = d.integer;
    }
    std::string texture = entry.get("textureFileName", "particle-soft.png");
    for (const auto& [key, text] : entry.params) {
        // Neither key is in the numeric table, so without this skip both would be reported as
        // unknown.
        if (key == "textureFileName" || key == "note") continue;
        std::string colourBase;
        // A shorthand and a single channel such as startColorRed write to the same value, so
        // whichever comes later in entry.params wins.
        if (key == "startColor" || key == "finishColor" || key == "startColorVariance" ||
            key == "finishColorVariance") {
            std::istringstream in(text);
            std::string part;
            // Missing parts keep the values they had: "1,0.5" sets red and green and leaves blue
            // and alpha alone. Parts after the fourth are ignored.
            for (int k = 0; k < 4 && std::getline(in, part, ','); ++k) {
                // For startColorVariance the first part goes to "startColorVarianceRed", and for
                // startColor to "startColorRed"; both are spelled as in the table, which the
                // output loop relies on.
                std::string name = key.find("Variance") != std::string::npos
                                       ? key.substr(0, key.size() - 8) + "Variance" + kColourParts[k]
                                       : key + kColourParts[k];
                values[name] = std::atof(part.c_str());
            }
            continue;
        }
        // The map holds just the table's keys, so this lookup decides what is known. It must come
        // before the assignment below, which would otherwise add the stray key to the map.
        if (!values.count(key)) {
            errors.push_back(entry.where() + ": " + entry.name + ": unknown particle key \"" + key + "\"");
            continue;
        }
        char* end = nullptr;
        double v = std::strtod(text.c_str(), &end);
        // An end pointer that has not moved means no number was found, and the key keeps its
        // present value.
        if (end == text.c_str()) {
            errors.push_back(entry.where() + ": " + entry.name + ": \"" + key + "=" + text +
                             "\" is not a number");
            continue;
        }
        values[key] = v;
    }

    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n";
    // Walks the table rather than the map, which would give the keys in alphabetical order instead
    // of the order keys() promises.
    for (const auto& d : kDefaults) {
        const char* tag = d.integer ? "integer" : "real";
        o << "    <key>" << d.key << "</key>\n    <" << tag << ">" << number(values[d.key], d.integer) << "</"
          << tag << ">\n";
    }
    o << "    <key>textureFileName</key>\n    <string>" << texture << "</string>\n";
    o << "</dict>\n</plist>\n";
    return o.str();
}

}  // namespace assetgen
