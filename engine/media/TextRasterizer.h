#pragma once

#include <string>

#include "engine/media/Image.h"

namespace engine {

// Vertical measures of a TrueType font at a size, in pixels.
struct FontMetrics {
    int height = 0;    // the height of a rendered line
    int lineSkip = 0;  // the distance from one line to the next
    int ascent = 0;
    int descent = 0;  // negative: below the baseline
};

// TrueType text rendering. Fonts are given by full path and opened once per file and pixel size (the em
// size); they stay open for the process. A font that cannot be opened is logged once and each call on it
// answers false.

bool fontMetrics(const std::string& fontFile, int pixelSize, FontMetrics& out);
// The width in pixels of one line of UTF-8 text.
bool measureText(const std::string& fontFile, int pixelSize, const std::string& utf8Line, int& width);
// Renders one line of UTF-8 text: white pixels whose alpha is the ink, as wide as the line's advance and as
// high as the font's line. An empty line gives an image 0 pixels wide.
bool rasterizeText(const std::string& fontFile, int pixelSize, const std::string& utf8Line, Image& out);
// Closes every open font.
void closeFonts();

}  // namespace engine
