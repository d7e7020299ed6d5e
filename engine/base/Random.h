#pragma once

#include <cstdint>
#include <random>

namespace engine {

// The game's one random source: uniform 32-bit numbers from a seedable generator. Choices among n
// items take next() % n.
class Random {
public:
    static Random& shared();

    void seed(uint32_t s) { engine.seed(s); }
    uint32_t next() { return static_cast<uint32_t>(engine()); }
    // Uniform real in [0, 1).
    float nextFloat() { return static_cast<float>(next() >> 8) / 16777216.0f; }

private:
    std::mt19937 engine{5489u};
};

// Shorthand for Random::shared().next().
inline uint32_t randomUint32() {
    return Random::shared().next();
}

}  // namespace engine
