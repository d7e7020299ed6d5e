#pragma once

#include <cstdint>
#include <string_view>

namespace assetgen {

// A small deterministic random source (splitmix64), so that every run draws the same art and sound.
// Each asset seeds its own from its name, which keeps one asset's look independent of the others.
class Random {
public:
    explicit Random(uint64_t seed) : state_(seed) {}
    static Random forName(std::string_view name, uint64_t salt = 0) { return Random(hash(name) ^ salt); }

    static uint64_t hash(std::string_view text) {
        uint64_t h = 1469598103934665603ull;
        for (unsigned char c : text) {
            h ^= c;
            h *= 1099511628211ull;
        }
        return h;
    }

    uint64_t next() {
        uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    // Uniform in [0, 1).
    double unit() { return static_cast<double>(next() >> 11) * (1.0 / 9007199254740992.0); }
    double range(double lo, double hi) { return lo + (hi - lo) * unit(); }
    int below(int n) { return n <= 0 ? 0 : static_cast<int>(next() % static_cast<uint64_t>(n)); }

private:
    uint64_t state_;
};

}  // namespace assetgen
