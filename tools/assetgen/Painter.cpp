/*
 * Turns a manifest entry's text parameters into typed values and draws shapes, gradients and text
 * on a Cairo context. The readers note the key they are asked for, present or not, so unusedKeys
 * means something only once the drawing code has made its reads. ellipse, roundedRect and star
 * merely add to the current path, and the caller then paints it: radialFill and linearFill keep
 * the path for a later outline, while fillStroke uses it up. line, text and textLeft begin a new
 * path when they draw, so paint a pending shape before calling them.
 */
#include "Painter.h"

#include <cctype>
#include <cmath>
#include <cstdlib>
#include <map>
#include <sstream>

namespace assetgen {

namespace {

const std::map<std::string, unsigned>& namedColours() {
    static const std::map<std::string, unsigned> colours = {
        {"red", 0xc8322b},   {"darkred", 0x8e1c1c}, {"orange", 0xe8772a},  {"yellow", 0xf4d03f},
        {"gold", 0xe8b923},  {"green", 0x3e9b3a},   {"lime", 0x8ed23c},    {"teal", 0x2a9d8f},
        {"blue", 0x2f6fd6},  {"navy", 0x1f3a7a},    {"purple", 0x7d3cb5},  {"pink", 0xee6fa8},
        {"brown", 0x8a5a2b}, {"grey", 0x8a8f96},    {"white", 0xffffff},   {"black", 0x111111},
        {"cream", 0xf3e6c4}, {"silver", 0xc9ced6},  {"magenta", 0xc2306e}, {"sky", 0x7cc4f0},
    };
    return colours;
}

}  // namespace

Rgba Rgba::grey(double f) const {
    double l = 0.3 * r + 0.59 * g + 0.11 * b;
    return mix(Rgba(l, l, l, a), f);
}

// Writes out only on success, so a caller's value survives a false answer. Colour words match
// exactly, in lower case.
bool parseColour(const std::string& text, Rgba& out) {
    if (!text.empty() && text[0] == '#') {
        std::string hex = text.substr(1);
        if (hex.size() != 6 && hex.size() != 8) return false;
        for (char c : hex) {
            // strtoul would skip spaces, take a sign or stop early at a bad digit, so each
            // character is checked first. The cast matters because isxdigit is undefined for
            // negative char values.
            if (!std::isxdigit(static_cast<unsigned char>(c))) return false;
        }
        unsigned long v = std::strtoul(hex.substr(0, 6).c_str(), nullptr, 16);
        // "#ff000080" splits into ff0000 and 80, which gives red with alpha 128 / 255, about 0.5.
        // Six digits mean opaque.
        double a = hex.size() == 8 ? std::strtoul(hex.substr(6).c_str(), nullptr, 16) / 255.0 : 1.0;
        out = Rgba::hex(static_cast<unsigned>(v), a);
        return true;
    }
    auto it = namedColours().find(text);
    if (it == namedColours().end()) return false;
    out = Rgba::hex(it->second);
    return true;
}

// Keeps references to the entry and the fonts and takes no reference on the context, so all three
// must outlive the Painter.
Painter::Painter(cairo_t* c, int width, int height, const ManifestEntry& e, Fonts& f)
    : cr(c), w(width), h(height), entry(e), fonts(f), rng(Random::forName(e.name)) {
    // These keys count as read from the start, so unusedKeys leaves them out.
    used_.insert({"look", "i", "n", "note"});
}

std::string Painter::str(const std::string& key, const std::string& fallback) {
    used_.insert(key);
    return entry.get(key, fallback);
}

// strtod reads the leading number and ignores what follows, so "12px" gives 12 without a warning.
// Only text with no number at its start warns and yields the fallback.
double Painter::num(const std::string& key, double fallback) {
    used_.insert(key);
    if (entry.has(key)) {
        char* end = nullptr;
        std::string v = entry.get(key);
        double d = std::strtod(v.c_str(), &end);
        if (end == v.c_str()) {
            warn("\"" + key + "=" + v + "\" is not a number; using " + std::to_string(fallback));
            return fallback;
        }
        return d;
    }
    return fallback;
}

// Rounds halves away from zero: 2.5 becomes 3 and -2.5 becomes -3.
int Painter::integer(const std::string& key, int fallback) {
    return static_cast<int>(std::lround(num(key, fallback)));
}

Rgba Painter::colour(const std::string& key, const Rgba& fallback) {
    used_.insert(key);
    if (!entry.has(key)) return fallback;
    Rgba c;
    if (!parseColour(entry.get(key), c)) {
        warn("\"" + key + "=" + entry.get(key) + "\" is not a colour");
        return fallback;
    }
    return c;
}

// A key that is present overrides the fallback: text other than these four words, "True" included,
// reads as false even when the fallback is true.
bool Painter::flag(const std::string& key, bool fallback) {
    used_.insert(key);
    if (!entry.has(key)) return fallback;
    std::string v = entry.get(key);
    return v == "1" || v == "true" || v == "yes" || v == "on";
}

std::vector<std::string> Painter::unusedKeys() const {
    std::vector<std::string> out;
    for (const auto& [k, v] : entry.params) {
        if (!used_.count(k)) out.push_back(k);
    }
    return out;
}

void Painter::warn(const std::string& message) {
    warnings_.push_back(entry.where() + ": " + message);
}

// Draws a unit circle under a scaled matrix. A zero radius would make that matrix impossible to
// invert and put the context into an error state, hence the early return, which adds nothing to
// the path.
void Painter::ellipse(double cx, double cy, double rx, double ry) {
    if (rx <= 0 || ry <= 0) return;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    // Without a new sub-path, cairo_arc would draw a line from the current point to the start of
    // the arc.
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * M_PI);
    cairo_close_path(cr);
    // The path is not part of the saved state, so it survives the restore; with the scale gone, a
    // later stroke has an even width.
    cairo_restore(cr);
}

void Painter::roundedRect(double x, double y, double rw, double rh, double radius) {
    // Limits the radius to half the shorter side: a 100 x 20 box asked for 30 gets 10, which makes
    // its ends half circles.
    radius = std::min(radius, std::min(rw, rh) / 2);
    cairo_new_sub_path(cr);
    // The corners run clockwise from the top right; cairo_arc joins each one to the last with a
    // straight line, and those lines are the sides.
    cairo_arc(cr, x + rw - radius, y + radius, radius, -M_PI / 2, 0);
    cairo_arc(cr, x + rw - radius, y + rh - radius, radius, 0, M_PI / 2);
    cairo_arc(cr, x + radius, y + rh - radius, radius, M_PI / 2, M_PI);
    cairo_arc(cr, x + radius, y + radius, radius, M_PI, 1.5 * M_PI);
    cairo_close_path(cr);
}

// The stroke is centred on the path and painted second, so half of its width covers the edge of
// the fill.
void Painter::fillStroke(const Rgba& fill, const Rgba& lineColour, double width) {
    set(fill);
    if (width > 0 && lineColour.a > 0) {
        cairo_fill_preserve(cr);
        set(lineColour);
        cairo_set_line_width(cr, width);
        cairo_stroke(cr);
    } else {
        cairo_fill(cr);
    }
}

void Painter::radialFill(double cx, double cy, double r, const Rgba& inner, const Rgba& outer) {
    // The lower limit keeps the two circles from coinciding, which would leave no gradient between
    // them. Past r, Cairo goes on with the outer colour.
    cairo_pattern_t* p = cairo_pattern_create_radial(cx, cy, 0, cx, cy, std::max(r, 0.01));
    cairo_pattern_add_color_stop_rgba(p, 0, inner.r, inner.g, inner.b, inner.a);
    cairo_pattern_add_color_stop_rgba(p, 1, outer.r, outer.g, outer.b, outer.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    // The context holds its own reference to the pattern, so this gives up only the one from the
    // create call.
    cairo_pattern_destroy(p);
}

void Painter::linearFill(double x0, double y0, double x1, double y1, const Rgba& a, const Rgba& b) {
    cairo_pattern_t* p = cairo_pattern_create_linear(x0, y0, x1, y1);
    cairo_pattern_add_color_stop_rgba(p, 0, a.r, a.g, a.b, a.a);
    cairo_pattern_add_color_stop_rgba(p, 1, b.r, b.g, b.b, b.a);
    cairo_set_source(cr, p);
    cairo_fill_preserve(cr);
    cairo_pattern_destroy(p);
}

void Painter::line(double x0, double y0, double x1, double y1, const Rgba& c, double width) {
    cairo_new_path(cr);
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x1, y1);
    set(c);
    cairo_set_line_width(cr, width);
    cairo_stroke(cr);
}

void Painter::star(double cx, double cy, double r1, double r2, int points, double rotation) {
    cairo_new_sub_path(cr);
    for (int k = 0; k < points * 2; ++k) {
        // Corners alternate between r1 and r2, so 5 points give 10 corners 36 degrees apart. As y
        // points down, the quarter turn taken off puts the first r1 corner at the top when
        // rotation (in radians) is 0.
        double a = rotation + k * M_PI / points - M_PI / 2;
        double r = (k % 2 == 0) ? r1 : r2;
        if (k == 0) {
            cairo_move_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        } else {
            cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
        }
    }
    cairo_close_path(cr);
}

// Measures the advance of the widest line, not the inked area; answers 0 when the face is not
// found.
double Painter::textWidth(const std::string& s, double size, const std::string& face) {
    cairo_font_face_t* f = fonts.face(face);
    if (!f) return 0;
    cairo_save(cr);
    cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, size);
    double widest = 0;
    std::istringstream lines(s);
    std::string line;
    while (std::getline(lines, line)) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, line.c_str(), &ext);
        widest = std::max(widest, ext.x_advance);
    }
    cairo_restore(cr);
    return widest;
}

void Painter::text(const std::string& s, double cx, double cy, double size, double maxWidth, const Rgba& fill,
                   const Rgba& outline, double outlineWidth, const std::string& face) {
    cairo_font_face_t* f = fonts.face(face);
    if (!f || s.empty()) return;
    double width = textWidth(s, size, face);
    // Text 200 wide at size 40 with a maxWidth of 100 is drawn at size 20. A maxWidth of 0 or less
    // sets no limit.
    if (maxWidth > 0 && width > maxWidth) size *= maxWidth / width;
    std::vector<std::string> lines;
    std::istringstream in(s);
    std::string l;
    while (std::getline(in, l))
        lines.push_back(l);
    if (lines.empty()) return;

    cairo_save(cr);
    cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, size);
    cairo_font_extents_t fe;
    cairo_font_extents(cr, &fe);
    double lineHeight = fe.ascent + fe.descent;
    // Centres the whole block: three lines of height 20 around cy = 100 start at 70, and each
    // baseline lies one ascent below the top of its line.
    double top = cy - lineHeight * lines.size() / 2;
    cairo_new_path(cr);
    for (size_t k = 0; k < lines.size(); ++k) {
        cairo_text_extents_t ext;
        cairo_text_extents(cr, lines[k].c_str(), &ext);
        double x = cx - ext.x_advance / 2;
        double y = top + k * lineHeight + fe.ascent;
        cairo_move_to(cr, x, y);
        // All lines gather in one path, so every outline is painted before the fill and cannot
        // cover a neighbouring line's letters.
        cairo_text_path(cr, lines[k].c_str());
    }
    if (outline.a > 0 && outlineWidth > 0) {
        set(outline);
        // The fill then covers the inner half of the stroke, so doubling leaves outlineWidth
        // showing outside the letters.
        cairo_set_line_width(cr, outlineWidth * 2);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
    }
    set(fill);
    cairo_fill(cr);
    cairo_restore(cr);
}

// Does not split lines or shrink to fit. The advance it answers lets a caller place the next piece
// at x plus the result; it is 0 when nothing is drawn.
double Painter::textLeft(const std::string& s, double x, double y, double size, const Rgba& fill,
                         const std::string& face) {
    cairo_font_face_t* f = fonts.face(face);
    if (!f || s.empty()) return 0;
    cairo_save(cr);
    cairo_set_font_face(cr, f);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    cairo_new_path(cr);
    cairo_move_to(cr, x, y);
    cairo_text_path(cr, s.c_str());
    set(fill);
    cairo_fill(cr);
    cairo_restore(cr);
    return ext.x_advance;
}

}  // namespace assetgen
