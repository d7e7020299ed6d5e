#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/Value.h"

// The War wave patterns and the arithmetic of the wave schedule, apart from the battle layer that runs
// them. A pattern file "Pattern_%d.plist" (types 1 to 6) holds under "Root" a list of patterns; a pattern
// is a list of entries, each a list whose first element names its kind, followed by its paths and its
// numbers (stored as text or as numbers):
//   "NA" paths, ants, interval, duration           "LA" paths, leaves, ants per leaf, interval, duration
//   "NB" paths, coin beetles, ladybugs, interval, duration     "LB" paths, leprechauns, interval, duration
// The War battle layer reads the six files once per battle and plays each pattern at most once.

// One checked entry of a pattern.
struct WaveEntry {
    enum Kind { kAnts, kLeaves, kCoinBonus, kLeprechaunBonus };
    Kind kind = kAnts;
    std::vector<std::string> paths;  // never empty
    int count = 0;                   // ants, leaves, coin beetles or leprechaun beetles
    int extra = 0;                   // ants released per leaf (LA) or colourful ladybugs (NB)
    float interval = 0;
    float duration = 0;
};
using WavePattern = std::vector<WaveEntry>;

namespace WavePatterns {

// The patterns of a file as read, in file order. An entry that cannot be played as written (too few
// elements, no paths, a number that is not one or is negative, an unknown kind, ants or leaves in a
// bonus file, which the mix table has no row for) is left out with a log line naming the file, the
// pattern and the entry. A file without a "Root" list gives no patterns (logged).
std::vector<WavePattern> read(const engine::Value& file, int patternType, const std::string& fileName);
// Reads "Pattern_<type>.plist" from the assets.
std::vector<WavePattern> load(int patternType);

}  // namespace WavePatterns

namespace WaveSchedule {

// The kinds of creature of a mix, in the order they are taken from their pools.
enum MixKind { kWarriors, kSprinters, kBrutes, kSpikies, kCoinBeetles };
using Mix = std::array<int, 5>;

// The pattern type of the next pair of normal waves: from the share of the ants sent since the last
// decision that were killed, x = killed / sent x 100 in single precision (0 when none were sent), and the
// type now running (0 before the first wave, which is always easy).
int nextNormalPatternType(int current, int killed, int sent);

// The normal-wave mix of n ants for pattern types 1 to 4: each kind the whole part of n times its share,
// in single precision. Empty for any other type.
Mix normalWaveMix(int ants, int patternType);
// The Queen's mix of n ants for spread types 1 to 4: each kind the smallest whole number not below n
// times its share. Empty for any other type.
Mix queenMix(int ants, int spreadType);
// How many ants the Queen's mix counts as sent: the whole part of the sum of its four ant products.
int queenMixAntsSent(int ants, int spreadType);
// The ants a normal-wave mix sends (all but the coin beetles).
int antsOf(const Mix& mix);

// The music of a pattern type: easy and medium share one (1), hard and insane another (3); the bonus
// waves (5, 6) and the Queen (7) have their own.
int musicTypeOf(int patternType);

}  // namespace WaveSchedule
