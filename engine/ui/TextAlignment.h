#pragma once

namespace engine {

// How the lines of a label sit across its box.
enum class TextAlignment { Left, Center, Right };

// How a TrueType label's block of lines sits in a box of fixed dimensions.
enum class VerticalTextAlignment { Top, Center, Bottom };

}  // namespace engine
