#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/ui/BMFont.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

// A label drawn from a bitmap font: UTF-8 text laid out with the font's advances and kerning, "\n"
// starting a new line (lines aligned across the widest one, centred by default). Characters the font
// lacks are skipped (logged once per font and character). The content size is the laid-out text box
// (0 x 0 for empty text), the anchor is its centre, and colour and opacity apply to every glyph and
// cascade to the children. The label is drawn in one go per font page.
class LabelBMFont : public Node {
public:
    // Null (logged) when the font file or its page image is missing or unreadable.
    static LabelBMFont* create(const std::string& text, const std::string& fntFile);
    static LabelBMFont* create(const std::string& text, const std::string& fntFile, TextAlignment alignment);
    bool initWithString(const std::string& text, const std::string& fntFile, TextAlignment alignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    void setAlignment(TextAlignment alignment);
    TextAlignment getAlignment() const { return alignment; }
    const std::string& getFntFile() const { return fntFile; }
    BMFont* getFont() const { return font.get(); }

    BlendFunc getBlendFunc() const { return blend; }
    void setBlendFunc(BlendFunc b) { blend = b; }

    // A laid-out glyph: its rectangle in the label's space (origin at the bottom-left of the content),
    // its rectangle in its page (0-1, origin at the top-left of the image) and the page.
    struct GlyphQuad {
        Rect rect;
        Rect uv;
        int page = 0;
        uint32_t codepoint = 0;
    };
    const std::vector<GlyphQuad>& getGlyphQuads() const { return quads; }

    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    void layout();

    std::string text;
    std::string fntFile;
    RefPtr<BMFont> font;
    TextAlignment alignment = TextAlignment::Center;
    BlendFunc blend = kBlendAlpha;
    std::vector<GlyphQuad> quads;
};

// The code points of UTF-8 text; a malformed sequence reads as U+FFFD and decoding goes on after it.
std::vector<uint32_t> decodeUtf8(const std::string& text);

}  // namespace engine
