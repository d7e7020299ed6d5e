#pragma once

#include <cairo.h>

#include <set>
#include <string>
#include <vector>

#include "Fonts.h"
#include "Manifest.h"
#include "Random.h"

namespace assetgen {

struct Rgba {
    double r = 0, g = 0, b = 0, a = 1;
    Rgba() = default;
    Rgba(double r_, double g_, double b_, double a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
    static Rgba hex(unsigned v, double a = 1) {
        return {((v >> 16) & 255) / 255.0, ((v >> 8) & 255) / 255.0, (v & 255) / 255.0, a};
    }
    Rgba lighter(double f) const { return {r + (1 - r) * f, g + (1 - g) * f, b + (1 - b) * f, a}; }
    Rgba darker(double f) const { return {r * (1 - f), g * (1 - f), b * (1 - f), a}; }
    Rgba alpha(double na) const { return {r, g, b, na}; }
    Rgba mix(const Rgba& o, double t) const {
        return {r + (o.r - r) * t, g + (o.g - g) * t, b + (o.b - b) * t, a + (o.a - a) * t};
    }
    Rgba grey(double f) const;  // desaturated by f
};

// Parses "#rrggbb", "#rrggbbaa" or a colour word used by the manifest; answers false when unknown.
bool parseColour(const std::string& text, Rgba& out);

// Everything a look needs to draw one picture: the Cairo context of a W x H transparent canvas, the
// manifest entry with its parameters (reads are recorded, so unused keys can be reported), the fonts and
// a random source seeded by the asset's name. Cairo's y axis points down the picture; the engine shows
// the picture's top row at the top of the sprite.
class Painter {
public:
    Painter(cairo_t* cr, int w, int h, const ManifestEntry& entry, Fonts& fonts);

    cairo_t* cr;
    const double w;
    const double h;
    const ManifestEntry& entry;
    Fonts& fonts;
    Random rng;

    // Parameter access.
    std::string str(const std::string& key, const std::string& fallback = "");
    double num(const std::string& key, double fallback);
    int integer(const std::string& key, int fallback);
    Rgba colour(const std::string& key, const Rgba& fallback);
    bool flag(const std::string& key, bool fallback = false);
    std::vector<std::string> unusedKeys() const;
    void warn(const std::string& message);
    const std::vector<std::string>& warnings() const { return warnings_; }

    // Drawing helpers.
    void set(const Rgba& c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }
    void ellipse(double cx, double cy, double rx, double ry);
    void roundedRect(double x, double y, double rw, double rh, double radius);
    void fillStroke(const Rgba& fill, const Rgba& line, double width);
    void radialFill(double cx, double cy, double r, const Rgba& inner, const Rgba& outer);
    void linearFill(double x0, double y0, double x1, double y1, const Rgba& a, const Rgba& b);
    void line(double x0, double y0, double x1, double y1, const Rgba& c, double width);
    void star(double cx, double cy, double r1, double r2, int points, double rotation);

    // Text in a DejaVu face ("DejaVuSans-Bold" by default), centred on (cx, cy), shrunk to fit maxWidth.
    // A non-transparent outline is stroked under the fill. Lines split at '\n'.
    void text(const std::string& s, double cx, double cy, double size, double maxWidth, const Rgba& fill,
              const Rgba& outline = Rgba(0, 0, 0, 0), double outlineWidth = 0,
              const std::string& face = "DejaVuSans-Bold");
    // Left-aligned text with its baseline at (x, y); answers the width drawn.
    double textLeft(const std::string& s, double x, double y, double size, const Rgba& fill,
                    const std::string& face = "DejaVuSans");
    double textWidth(const std::string& s, double size, const std::string& face = "DejaVuSans-Bold");

private:
    std::set<std::string> used_;
    std::vector<std::string> warnings_;
};

}  // namespace assetgen
