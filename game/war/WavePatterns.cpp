/*
 * Turns a parsed plist into checked wave patterns and works out how many creatures of each kind a
 * wave holds. Loading goes from a type number to a file name, then through read, which passes each
 * entry to readEntry and keeps those that come back without a reason. The schedule half is pure
 * arithmetic on its arguments: killed and sent counts choose the next type, and that type picks a
 * row of shares. Nothing is kept between calls, so the order of calls does not matter here.
 */
#include "game/war/WavePatterns.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "engine/base/Log.h"
#include "engine/platform/Plist.h"

using engine::Value;
using engine::ValueVector;

namespace {

struct KindInfo {
    const char* name;
    WaveEntry::Kind kind;
    size_t elements;  // the kind's name, the paths and the numbers
    bool hasExtra;    // a second count before the interval
};
// The element count less two (name and paths) is how many numbers are read: 6 - 2 = 4 for "LA".
// The array in readEntry holds four, so a kind with more numbers needs a larger one.
constexpr KindInfo kKinds[] = {
    {"NA", WaveEntry::kAnts, 5, false},
    {"LA", WaveEntry::kLeaves, 6, true},
    {"NB", WaveEntry::kCoinBonus, 6, true},
    {"LB", WaveEntry::kLeprechaunBonus, 5, false},
};

// Counts and times beyond this are no authored wave: refused before they are turned into ints.
constexpr double kLargestNumber = 1e6;

// A number written as text or stored as one; false for anything else.
bool readNumber(const Value& value, double& number) {
    if (value.isNumber()) {
        number = value.asDouble();
        return true;
    }
    if (!value.isString()) return false;
    const std::string text = value.asString();
    char* end = nullptr;
    number = std::strtod(text.c_str(), &end);
    // When strtod converts nothing it leaves end at the start of the text, which is how "" or
    // "abc" is told from a real 0. Text such as "inf" converts but is refused as not finite.
    return end != text.c_str() && std::isfinite(number);
}

// Checks one entry; answers the reason it cannot be played, or an empty text.
std::string readEntry(const Value& entry, int patternType, WaveEntry& out) {
    if (!entry.isArray() || entry.asArray().empty()) return "not a list";
    const ValueVector& elements = entry.asArray();
    const std::string name = elements[0].asString();
    const KindInfo* info = nullptr;
    for (const KindInfo& k : kKinds)
        if (name == k.name) info = &k;
    if (!info) return "unknown kind \"" + name + "\"";
    if ((info->kind == WaveEntry::kAnts || info->kind == WaveEntry::kLeaves) && patternType > 4)
        return name + " in a bonus pattern file";
    if (elements.size() < info->elements) return "too few elements";
    if (!elements[1].isArray() || elements[1].asArray().empty()) return "no paths";
    out.kind = info->kind;
    out.paths.clear();
    for (const Value& path : elements[1].asArray()) {
        if (!path.isString()) return "a path that is not text";
        out.paths.push_back(path.asString());
    }
    double numbers[4] = {};
    const size_t numberCount = info->elements - 2;
    for (size_t i = 0; i < numberCount; ++i) {
        if (!readNumber(elements[2 + i], numbers[i]))
            return "element " + std::to_string(2 + i) + " is no number";
        if (numbers[i] < 0) return "element " + std::to_string(2 + i) + " is negative";
        if (numbers[i] > kLargestNumber) return "element " + std::to_string(2 + i) + " is too large";
    }
    // The numbers are taken in file order, and only kinds with a second count use up a slot for
    // it. With "NB" and 3, 2, 0.5, 10 this gives count 3, extra 2, interval 0.5 and duration 10;
    // with "LB" and 3, 0.5, 10 extra stays 0 and 0.5 is still the interval.
    size_t next = 0;
    out.count = static_cast<int>(numbers[next++]);
    out.extra = info->hasExtra ? static_cast<int>(numbers[next++]) : 0;
    out.interval = static_cast<float>(numbers[next++]);
    out.duration = static_cast<float>(numbers[next++]);
    return "";
}

}  // namespace

namespace WavePatterns {

std::vector<WavePattern> read(const Value& file, int patternType, const std::string& fileName) {
    std::vector<WavePattern> patterns;
    const Value& root = file["Root"];
    if (!root.isArray()) {
        engine::log("%s: no list of patterns under \"Root\"", fileName.c_str());
        return patterns;
    }
    size_t patternNumber = 0;
    for (const Value& pattern : root.asArray()) {
        ++patternNumber;
        WavePattern entries;
        if (!pattern.isArray()) {
            engine::log("%s: pattern %zu is not a list; it sends nothing", fileName.c_str(), patternNumber);
        } else {
            size_t entryNumber = 0;
            for (const Value& entry : pattern.asArray()) {
                ++entryNumber;
                WaveEntry read;
                const std::string fault = readEntry(entry, patternType, read);
                if (fault.empty()) {
                    entries.push_back(std::move(read));
                } else {
                    engine::log("%s: pattern %zu, entry %zu skipped: %s", fileName.c_str(), patternNumber,
                                entryNumber, fault.c_str());
                }
            }
        }
        // Pushed even when empty, so a pattern's index still matches its place in the file.
        patterns.push_back(std::move(entries));
    }
    return patterns;
}

std::vector<WavePattern> load(int patternType) {
    char name[32];
    std::snprintf(name, sizeof name, "Pattern_%d.plist", patternType);
    return read(engine::readPlistFile(name), patternType, name);
}

}  // namespace WavePatterns

namespace WaveSchedule {

namespace {

// Shares of n by kind, in single precision, as the schedule has always held them.
constexpr float kNormalShares[4][5] = {
    {0.6f, 0.2f, 0.0f, 0.0f, 0.2f},
    {0.5f, 0.2f, 0.1f, 0.0f, 0.2f},
    {0.4f, 0.2f, 0.2f, 0.1f, 0.1f},
    {0.4f, 0.2f, 0.1f, 0.1f, 0.2f},
};
constexpr float kQueenShares[4][5] = {
    {0.5f, 0.25f, 0.25f, 0.0f, 0.0f},
    {0.25f, 0.5f, 0.0f, 0.25f, 0.0f},
    {0.0f, 0.25f, 0.5f, 0.25f, 0.0f},
    {0.0f, 0.0f, 0.5f, 0.5f, 0.0f},
};

float product(int ants, float share) {
    return static_cast<float>(ants) * share;
}

}  // namespace

int nextNormalPatternType(int current, int killed, int sent) {
    float x = 0;
    if (sent > 0) x = static_cast<float>(killed) / static_cast<float>(sent) * 100.0f;
    switch (current) {
        case 1:
            return x >= 80 ? 2 : 1;
        case 2:
            // From type 2, 9 killed of 10 gives 90 and moves up to 3, 6 of 10 stays at 2, and 4 of
            // 10 drops to 1.
            return x >= 80 ? 3 : x >= 50 ? 2 : 1;
        case 3:
            return x >= 100 ? 4 : x >= 80 ? 3 : 2;
        case 4:
            return x >= 100 ? 4 : 3;
        default:
            return 1;
    }
}

// Rounding down can lose creatures: 7 of type 1 gives 4.2, 1.4, 0, 0, 1.4 and so 4, 1, 0, 0, 1,
// six in all.
Mix normalWaveMix(int ants, int patternType) {
    Mix mix{};
    if (patternType < 1 || patternType > 4 || ants <= 0) return mix;
    for (int i = 0; i < 5; ++i)
        mix[i] = static_cast<int>(std::floor(product(ants, kNormalShares[patternType - 1][i])));
    return mix;
}

// Rounding up can add creatures: 10 of spread 1 gives 5, 2.5, 2.5 and so 5, 3, 3, eleven in all,
// while queenMixAntsSent counts 10.
Mix queenMix(int ants, int spreadType) {
    Mix mix{};
    if (spreadType < 1 || spreadType > 4 || ants <= 0) return mix;
    for (int i = 0; i < 5; ++i)
        mix[i] = static_cast<int>(std::ceil(product(ants, kQueenShares[spreadType - 1][i])));
    return mix;
}

int queenMixAntsSent(int ants, int spreadType) {
    if (spreadType < 1 || spreadType > 4 || ants <= 0) return 0;
    float sum = 0;
    // The products are summed before rounding, and the fifth column, the coin beetles, is left
    // out.
    for (int i = 0; i < 4; ++i)
        sum += product(ants, kQueenShares[spreadType - 1][i]);
    return static_cast<int>(std::floor(sum));
}

int antsOf(const Mix& mix) {
    return mix[kWarriors] + mix[kSprinters] + mix[kBrutes] + mix[kSpikies];
}

int musicTypeOf(int patternType) {
    if (patternType == 2) return 1;
    if (patternType == 4) return 3;
    return patternType;
}

}  // namespace WaveSchedule
