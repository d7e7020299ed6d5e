/*
 * Turns UTF-8 text into positioned glyph quads and draws them in batches, one font page at a time.
 * Creation and the text and alignment setters all end in layout(), which decodes the text, places
 * the glyphs and rebuilds the quads and the content size from scratch. draw() only reads that
 * result, so a change to text, font or alignment does not show until layout() has run again.
 */
#include "engine/ui/LabelBMFont.h"

#include <algorithm>
#include <cmath>

#include "engine/base/Log.h"

namespace engine {

std::vector<uint32_t> decodeUtf8(const std::string& s) {
    constexpr uint32_t kReplacement = 0xFFFD;
    std::vector<uint32_t> out;
    out.reserve(s.size());
    const size_t n = s.size();
    for (size_t i = 0; i < n;) {
        const auto b = static_cast<uint8_t>(s[i]);
        size_t len;
        // The smallest code point that needs this many bytes. It exposes overlong forms: C0 80
        // decodes to 0, below the 0x80 of a two-byte sequence.
        uint32_t cp, least;
        if (b < 0x80) {
            out.push_back(b);
            ++i;
            continue;
        } else if ((b & 0xE0) == 0xC0) {
            len = 2, cp = b & 0x1Fu, least = 0x80;
        } else if ((b & 0xF0) == 0xE0) {
            len = 3, cp = b & 0x0Fu, least = 0x800;
        } else if ((b & 0xF8) == 0xF0) {
            len = 4, cp = b & 0x07u, least = 0x10000;
        } else {
            // A continuation byte without a lead, or a byte from F8 up, which starts no sequence.
            out.push_back(kReplacement);
            ++i;
            continue;
        }
        // A sequence cut off by the end of the text fails here, before the loop can read past it.
        bool ok = i + len <= n;
        for (size_t k = 1; ok && k < len; ++k) {
            const auto c = static_cast<uint8_t>(s[i + k]);
            if ((c & 0xC0) != 0x80) ok = false;
            cp = (cp << 6) | (c & 0x3Fu);
        }
        if (!ok) {
            out.push_back(kReplacement);
            // Only the lead byte is consumed, so a good character after it survives: C3 41 gives
            // U+FFFD and then "A".
            ++i;
            continue;
        }
        // Well-formed bytes can still hold a forbidden value. The whole sequence then becomes one
        // replacement: ED A0 80 decodes to the surrogate D800 and gives a single U+FFFD.
        const bool valid = cp >= least && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF);
        out.push_back(valid ? cp : kReplacement);
        i += len;
    }
    return out;
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile) {
    return create(text, fntFile, TextAlignment::Center);
}

LabelBMFont* LabelBMFont::create(const std::string& text, const std::string& fntFile,
                                 TextAlignment alignment) {
    auto* label = new LabelBMFont();
    // Autorelease comes only after success, so a failed label can be deleted directly.
    if (!label->initWithString(text, fntFile, alignment)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

bool LabelBMFont::initWithString(const std::string& t, const std::string& file, TextAlignment a) {
    font = BMFont::fontForFile(file);
    if (!font) {
        log("LabelBMFont: cannot use the font \"%s\"", file.c_str());
        return false;
    }
    fntFile = file;
    text = t;
    alignment = a;
    setAnchorPoint({0.5f, 0.5f});
    setCascadeOpacityEnabled(true);
    setCascadeColorEnabled(true);
    layout();
    return true;
}

void LabelBMFont::setString(const std::string& t) {
    if (t == text) return;
    text = t;
    layout();
}

void LabelBMFont::setAlignment(TextAlignment a) {
    if (a == alignment) return;
    alignment = a;
    layout();
}

// Works in two passes, because a line can be aligned only once the widest line is known.
void LabelBMFont::layout() {
    quads.clear();
    if (!font || text.empty()) {
        setContentSize(Size());
        return;
    }
    struct Line {
        // `last` is one past the line's final quad; an empty line has first == last.
        size_t first, last;  // quads of the line
        float width;
    };
    std::vector<Line> lines;
    const float lineHeight = static_cast<float>(font->getLineHeight());
    float pen = 0, right = 0;
    uint32_t previous = 0;
    bool havePrevious = false;
    size_t lineStart = 0;
    int lineIndex = 0;
    auto endLine = [&] {
        lines.push_back({lineStart, quads.size(), std::max(pen, right)});
        lineStart = quads.size();
        pen = right = 0;
        havePrevious = false;
        ++lineIndex;
    };
    // Glyphs are first placed with y measured down from the top of the whole text; they are turned
    // into the label's y-up space once the height is known.
    for (uint32_t cp : decodeUtf8(text)) {
        if (cp == '\r') continue;
        if (cp == '\n') {
            endLine();
            continue;
        }
        const BMGlyph* g = font->glyph(cp);
        if (!g) {
            // `previous` is left alone, so the characters on either side of a missing one are
            // kerned as neighbours.
            font->reportMissing(cp);
            continue;
        }
        if (havePrevious) pen += static_cast<float>(font->kerning(previous, cp));
        const float x = pen + static_cast<float>(g->xOffset);
        // A glyph without area, as a space often is, adds no quad but still moves the pen.
        if (g->rect.size.width > 0 && g->rect.size.height > 0) {
            const Texture2D* page = font->pageTexture(g->page);
            const float pw = static_cast<float>(page->getPixelsWide());
            const float ph = static_cast<float>(page->getPixelsHigh());
            GlyphQuad q;
            q.rect = Rect(x, lineIndex * lineHeight + static_cast<float>(g->yOffset), g->rect.size.width,
                          g->rect.size.height);
            q.uv = Rect(g->rect.origin.x / pw, g->rect.origin.y / ph, g->rect.size.width / pw,
                        g->rect.size.height / ph);
            q.page = g->page;
            q.codepoint = cp;
            quads.push_back(q);
            right = std::max(right, x + g->rect.size.width);
        }
        pen += static_cast<float>(g->xAdvance);
        previous = cp;
        havePrevious = true;
    }
    // Closes the last line, which has no "\n" of its own. "a\n" therefore counts as two lines in
    // the height.
    endLine();

    float width = 0;
    for (const Line& l : lines)
        width = std::max(width, l.width);
    const float height = static_cast<float>(lines.size()) * lineHeight;
    const float share = alignment == TextAlignment::Left     ? 0.f
                        : alignment == TextAlignment::Center ? 0.5f
                                                             : 1.f;
    for (const Line& l : lines) {
        // Rounding down keeps the shift whole: a line of 50 centred in 101 moves by 25, not 25.5.
        const float dx = std::floor((width - l.width) * share);
        for (size_t i = l.first; i < l.last; ++i) {
            Rect& r = quads[i].rect;
            r.origin.x += dx;
            // Flips to the bottom edge measured upwards: in a text 40 high, a glyph 10 high placed
            // 5 from the top gets y 25.
            r.origin.y = height - r.origin.y - r.size.height;
        }
    }
    setContentSize(Size(width, height));
}

void LabelBMFont::draw(Renderer& renderer, const DrawState& state) const {
    if (quads.empty() || !font) return;
    const Color4B c{state.color.r, state.color.g, state.color.b, state.opacity};
    if (c.a == 0) return;
    const AffineTransform& t = state.transform;
    // Kept between calls so that their memory is reused; they are emptied for each page.
    static thread_local std::vector<Vertex> vertices;
    static thread_local std::vector<uint16_t> indices;
    // As many vertices as a 16-bit index can address, which is 16384 glyphs per batch.
    constexpr size_t kMaxVertices = 65536;
    for (size_t page = 0; page < font->pageCount(); ++page) {
        const Texture2D* texture = font->pageTexture(static_cast<int>(page));
        if (!texture) continue;
        vertices.clear();
        indices.clear();
        auto flush = [&] {
            if (!vertices.empty())
                renderer.drawTriangles(texture, vertices.data(), vertices.size(), indices.data(),
                                       indices.size(), blend);
            vertices.clear();
            indices.clear();
        };
        for (const GlyphQuad& q : quads) {
            if (q.page != static_cast<int>(page)) continue;
            // Flushing before the quad is added keeps its four vertices in one batch, and `first`
            // starts again from 0.
            if (vertices.size() + 4 > kMaxVertices) flush();
            const auto first = static_cast<uint16_t>(vertices.size());
            const Rect& r = q.rect;
            // Bottom-left, bottom-right, top-left, top-right; texture y runs down.
            vertices.push_back({t.apply({r.minX(), r.minY()}), c, {q.uv.minX(), q.uv.maxY()}});
            vertices.push_back({t.apply({r.maxX(), r.minY()}), c, {q.uv.maxX(), q.uv.maxY()}});
            vertices.push_back({t.apply({r.minX(), r.maxY()}), c, {q.uv.minX(), q.uv.minY()}});
            vertices.push_back({t.apply({r.maxX(), r.maxY()}), c, {q.uv.maxX(), q.uv.minY()}});
            // Two triangles sharing the diagonal from bottom-right to top-left, both wound the
            // same way. The second quad of a batch uses 4, 5, 6, 6, 5, 7.
            for (uint16_t k : {0, 1, 2, 2, 1, 3})
                indices.push_back(static_cast<uint16_t>(first + k));
        }
        flush();
    }
}

}  // namespace engine
