#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "engine/scene/Renderer.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/TextAlignment.h"

namespace engine {

// A label of UTF-8 text in a TrueType font, by font name and size in pixels. "\n" breaks the line.
// Without dimensions the content size is the text's box, its lines aligned across the widest one
// (centred by default); with dimensions the content size is the box, lines wider than a positive width
// are wrapped at spaces, and the block of lines sits in the box by the vertical alignment (a dimension of
// 0 fits the text). The text is rendered into the label's own texture when the text, font, size,
// dimensions or alignment change, never while drawing; it is drawn tinted with the label's colour.
// Empty text draws nothing. Font names map to the DejaVu fonts; an unknown name uses the default font.
class LabelTTF : public Node {
public:
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment);
    static LabelTTF* create(const std::string& text, const std::string& fontName, float fontSize,
                            const Size& dimensions, TextAlignment hAlignment,
                            VerticalTextAlignment vAlignment);
    bool initWithString(const std::string& text, const std::string& fontName, float fontSize,
                        const Size& dimensions, TextAlignment hAlignment, VerticalTextAlignment vAlignment);

    void setString(const std::string& text);
    const std::string& getString() const { return text; }
    void setFontName(const std::string& fontName);
    const std::string& getFontName() const { return fontName; }
    void setFontSize(float size);
    float getFontSize() const { return fontSize; }
    // (0, 0) for none.
    void setDimensions(const Size& dimensions);
    const Size& getDimensions() const { return dimensions; }
    void setHorizontalAlignment(TextAlignment alignment);
    TextAlignment getHorizontalAlignment() const { return hAlignment; }
    void setVerticalAlignment(VerticalTextAlignment alignment);
    VerticalTextAlignment getVerticalAlignment() const { return vAlignment; }

    // The font file in use (a full path); empty when no font could be found.
    const std::string& getFontFile() const { return fontFile; }
    // The rendered text; null when there is no ink to draw (empty text, or only spaces).
    Texture2D* getTexture() const { return texture.get(); }
    // How many times the text has been rendered.
    unsigned getRenderCount() const { return renderCount; }

    BlendFunc getBlendFunc() const { return blend; }
    void setBlendFunc(BlendFunc b) { blend = b; }

    void draw(Renderer& renderer, const DrawState& state) const override;

    // The full path of the font file for a font name: the DejaVu face the name maps to, found in the
    // FileUtils search paths, then in $OXU_FONT_DIR, then in the system's DejaVu folder. An unknown name
    // falls back to the default face (logged), as does a face that is not installed (logged once per file).
    // Empty when not even the default face is found (logged once).
    static std::string fontFileForName(const std::string& fontName);

private:
    void render();

    std::string text;
    std::string fontName;
    std::string fontFile;
    float fontSize = 12;
    Size dimensions;
    TextAlignment hAlignment = TextAlignment::Center;
    VerticalTextAlignment vAlignment = VerticalTextAlignment::Top;
    RefPtr<Texture2D> texture;
    unsigned renderCount = 0;
    BlendFunc blend = kBlendAlpha;
};

}  // namespace engine
