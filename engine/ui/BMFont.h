#pragma once

#include <cstdint>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"
#include "engine/scene/Texture2D.h"

namespace engine {

// One character of a bitmap font: its rectangle in its page (pixels, origin top-left), where it is drawn
// from the pen (x to the right, y down from the top of the line) and how far the pen then moves.
struct BMGlyph {
    Rect rect;
    int xOffset = 0;
    int yOffset = 0;
    int xAdvance = 0;
    int page = 0;
};

// A bitmap font read from an AngelCode text .fnt file ("info", "common", "page", "chars", "char",
// "kernings", "kerning" lines) with its page images. Each file is read once and kept for the process.
class BMFont : public Ref {
public:
    // The font of a .fnt file, found through FileUtils. Page files are looked up beside the .fnt first,
    // then by bare name in the search paths. A missing or malformed file, or a missing page, is logged
    // and yields null.
    static BMFont* fontForFile(const std::string& fntFile);
    // Forgets every font read so far (labels keep the fonts they use).
    static void purgeCache();

    const std::string& getName() const { return name; }
    int getLineHeight() const { return lineHeight; }
    int getBase() const { return base; }
    // Null when the font has no such character (or its page is missing).
    const BMGlyph* glyph(uint32_t codepoint) const;
    // The pen adjustment between two characters (0 when there is none).
    int kerning(uint32_t first, uint32_t second) const;
    size_t pageCount() const { return pages.size(); }
    Texture2D* pageTexture(int page) const;

    // Logs, once per character, that the font lacks it.
    void reportMissing(uint32_t codepoint) const;

private:
    // Reads a font from the text of a .fnt file; `directory` is where its page files are looked up first.
    // Null (logged under `name`) when the text is not a bitmap font or a page is missing.
    static RefPtr<BMFont> parse(const std::string& text, const std::string& directory,
                                const std::string& name);
    static uint64_t kerningKey(uint32_t a, uint32_t b) { return (uint64_t(a) << 32) | b; }

    std::string name;
    int lineHeight = 0;
    int base = 0;
    std::vector<RefPtr<Texture2D>> pages;
    std::unordered_map<uint32_t, BMGlyph> glyphs;
    std::unordered_map<uint64_t, int> kernings;
    mutable std::unordered_set<uint32_t> reportedMissing;
};

}  // namespace engine
