/*
 * Measures the characters of a manifest entry on a scratch surface, packs them in rows on a page,
 * paints them there and writes the matching .fnt text. One list of cells carries the result of
 * each stage to the next, so measuring, packing, painting and writing must keep this order. The
 * page and the text stay in the object for the caller to read, while the font face stays with
 * Fonts.
 */
#include "BitmapFont.h"

#include <algorithm>
#include <cmath>
#include <set>
#include <sstream>
#include <vector>

#include "Painter.h"

namespace assetgen {

namespace {

// One character's cell on the page, padding included. A character without ink keeps w and h at 0:
// it takes no room and is not painted, but still reaches the .fnt with its xadvance.
struct Glyph {
    int id;
    int x = 0, y = 0, w = 0, h = 0;
    int xoffset = 0, yoffset = 0, xadvance = 0;
    double originX = 0, originY = 0;  // pen position inside the cell
};

// Smallest power of two not below v: 130 gives 256, 128 stays 128, and 0 or less gives 1.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

Rgba colourOr(const ManifestEntry& e, const std::string& key, const Rgba& fallback) {
    Rgba c;
    return e.has(key) && parseColour(e.get(key), c) ? c : fallback;
}

}  // namespace

BitmapFont::~BitmapFont() {
    if (page_) cairo_surface_destroy(page_);
}

bool BitmapFont::render(const ManifestEntry& entry, Fonts& fonts, std::string& error) {
    std::string faceName = entry.get("face", "DejaVuSans-Bold");
    cairo_font_face_t* face = fonts.face(faceName);
    if (!face) {
        error = "font face " + faceName + " cannot be loaded";
        return false;
    }
    double size = entry.number("size", 32);
    double outline = entry.number("outlinewidth", 2);
    double shadow = entry.number("shadow", 0);
    Rgba fill = colourOr(entry, "fill", Rgba(1, 1, 1));
    Rgba fill2 = colourOr(entry, "fill2", fill);
    Rgba outlineColour = colourOr(entry, "outline", Rgba(0, 0, 0));
    // The outline reaches outline pixels past the glyph's edge and the shadow moves that by shadow
    // more; the extra pixel leaves room for antialiasing. Outline 2 and shadow 3 give 6.
    int pad = static_cast<int>(std::ceil(outline + shadow)) + 1;

    // A set drops repeated characters and puts the ids in ascending order.
    std::set<int> ids;
    for (unsigned char c : Manifest::fontCharacters(entry))
        ids.insert(c);

    cairo_surface_t* scratch = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, 8, 8);
    cairo_t* cr = cairo_create(scratch);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    int base = static_cast<int>(std::ceil(fe.ascent)) + pad;
    int lineHeight = static_cast<int>(std::ceil(fe.ascent + fe.descent)) + pad;

    std::vector<Glyph> glyphs;
    for (int id : ids) {
        char s[2] = {static_cast<char>(id), 0};
        cairo_text_extents_t ext;
        cairo_text_extents(cr, s, &ext);
        Glyph g;
        g.id = id;
        g.xadvance = static_cast<int>(std::lround(ext.x_advance + outline));
        if (ext.width > 0 && ext.height > 0) {
            // Round outwards so that no ink is cut off. With x_bearing 1.6, width 14.2 and pad 3,
            // x0 is -2 and x1 is 19: a cell 21 wide with the pen 2 pixels inside it.
            int x0 = static_cast<int>(std::floor(ext.x_bearing)) - pad;
            int y0 = static_cast<int>(std::floor(ext.y_bearing)) - pad;
            int x1 = static_cast<int>(std::ceil(ext.x_bearing + ext.width)) + pad;
            int y1 = static_cast<int>(std::ceil(ext.y_bearing + ext.height)) + pad;
            g.w = x1 - x0;
            g.h = y1 - y0;
            g.xoffset = x0;
            // From the top of the line down to the cell: base 33 and y0 -26 give 7.
            g.yoffset = base + y0;
            g.originX = -x0;
            g.originY = -y0;
        }
        glyphs.push_back(g);
    }
    cairo_destroy(cr);
    cairo_surface_destroy(scratch);

    // Rows of cells, 2 pixels apart.
    int pageW = 256;
    int maxCell = 0;
    for (const auto& g : glyphs)
        maxCell = std::max(maxCell, g.h);
    int pageH = 0;
    // Each try places the cells afresh from the top left corner. It ends when the page is no
    // taller than wide, or at a width of 2048 whatever the height.
    for (;; pageW *= 2) {
        int x = 2, y = 2, row = 0;
        for (auto& g : glyphs) {
            if (g.w == 0) continue;
            if (x + g.w + 2 > pageW) {
                x = 2;
                y += row + 2;
                row = 0;
            }
            g.x = x;
            g.y = y;
            x += g.w + 2;
            row = std::max(row, g.h);
        }
        pageH = nextPowerOfTwo(y + row + 2);
        if (pageH <= pageW || pageW >= 2048) break;
    }

    page_ = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pageW, pageH);
    cr = cairo_create(page_);
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    for (const auto& g : glyphs) {
        if (g.w == 0) continue;
        char s[2] = {static_cast<char>(g.id), 0};
        double ox = g.x + g.originX, oy = g.y + g.originY;
        if (shadow > 0) {
            cairo_new_path(cr);
            cairo_move_to(cr, ox + shadow, oy + shadow);
            cairo_text_path(cr, s);
            cairo_set_source_rgba(cr, 0, 0, 0, 0.5);
            cairo_set_line_width(cr, outline * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
            cairo_fill(cr);
        }
        cairo_new_path(cr);
        cairo_move_to(cr, ox, oy);
        cairo_text_path(cr, s);
        // The stroke is centred on the glyph's edge, so it is drawn at twice the width and the
        // fill then covers its inner half.
        if (outline > 0) {
            cairo_set_source_rgba(cr, outlineColour.r, outlineColour.g, outlineColour.b, outlineColour.a);
            cairo_set_line_width(cr, outline * 2);
            cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke_preserve(cr);
        }
        // Tied to the baseline and not to the glyph's own box, so all characters have the same
        // colour at the same height.
        cairo_pattern_t* grad = cairo_pattern_create_linear(0, oy - fe.ascent, 0, oy + fe.descent * 0.5);
        cairo_pattern_add_color_stop_rgba(grad, 0, fill.r, fill.g, fill.b, fill.a);
        cairo_pattern_add_color_stop_rgba(grad, 1, fill2.r, fill2.g, fill2.b, fill2.a);
        cairo_set_source(cr, grad);
        cairo_fill(cr);
        cairo_pattern_destroy(grad);
    }
    cairo_destroy(cr);
    cairo_surface_flush(page_);

    std::string pageName = Manifest::fontPage(entry);
    std::ostringstream o;
    o << "info face=\"" << faceName << "\" size=" << static_cast<int>(std::lround(size))
      << " bold=" << (faceName.find("Bold") != std::string::npos ? 1 : 0)
      << " italic=0 charset=\"\" unicode=0 stretchH=100 smooth=1 aa=1 padding=0,0,0,0 spacing=2,2\n";
    o << "common lineHeight=" << lineHeight << " base=" << base << " scaleW=" << pageW << " scaleH=" << pageH
      << " pages=1 packed=0\n";
    o << "page id=0 file=\"" << pageName << "\"\n";
    o << "chars count=" << glyphs.size() << "\n";
    for (const auto& g : glyphs) {
        o << "char id=" << g.id << " x=" << g.x << " y=" << g.y << " width=" << g.w << " height=" << g.h
          << " xoffset=" << g.xoffset << " yoffset=" << g.yoffset << " xadvance=" << g.xadvance
          << " page=0 chnl=15\n";
    }
    text_ = o.str();
    return true;
}

}  // namespace assetgen
