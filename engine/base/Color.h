/*
 * Plain 8-bit colour values compared component by component, with some named constants; components
 * left out default to 255, so a default Color3B equals colors::white.
 */
#pragma once

#include <cstdint>

namespace engine {

struct Color3B {
    uint8_t r = 255, g = 255, b = 255;
    constexpr bool operator==(const Color3B&) const = default;
};

struct Color4B {
    uint8_t r = 255, g = 255, b = 255, a = 255;
    constexpr bool operator==(const Color4B&) const = default;
};

namespace colors {
constexpr Color3B white{255, 255, 255};
constexpr Color3B black{0, 0, 0};
constexpr Color3B red{255, 0, 0};
constexpr Color3B green{0, 255, 0};
constexpr Color3B blue{0, 0, 255};
constexpr Color3B yellow{255, 255, 0};
}  // namespace colors

}  // namespace engine
