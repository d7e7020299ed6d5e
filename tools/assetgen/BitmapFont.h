#pragma once

#include <cairo.h>

#include <string>

#include "Fonts.h"
#include "Manifest.h"

namespace assetgen {

// Renders a bitmap font from a DejaVu face: an AngelCode text .fnt and its page PNG. Parameters of the
// manifest entry: face (e.g. DejaVuSans-Bold), size (pixels), fill and fill2 (top and bottom colours of
// the glyphs), outline (colour) and outlinewidth (pixels), shadow (pixels of drop shadow, 0 for none),
// chars ("ascii" or the characters themselves).
class BitmapFont {
public:
    // Answers false with a message when the face cannot be loaded. On success page() holds the picture
    // (owned by this object) and text() the .fnt contents.
    bool render(const ManifestEntry& entry, Fonts& fonts, std::string& error);
    ~BitmapFont();

    cairo_surface_t* page() const { return page_; }
    const std::string& text() const { return text_; }

private:
    cairo_surface_t* page_ = nullptr;
    std::string text_;
};

}  // namespace assetgen
