/*
 * Holds the table of looks and draws an entry by the look it names, either on the whole canvas or,
 * for composite pictures, inside a rectangle of it. drawNested builds an entry of its own from the
 * description and goes back through drawLook, so nested pictures can nest further. The art
 * directory is one value for the whole process and has to be set before a look reads a text file.
 */
#include "Looks.h"

#include <cmath>
#include <fstream>
#include <sstream>

namespace assetgen {

namespace {
std::string& artDirectory() {
    static std::string dir = ".";
    return dir;
}
}  // namespace

void setArtDirectory(const std::string& dir) {
    artDirectory() = dir;
}

std::string readArtText(Painter& p, const std::string& name) {
    std::ifstream in(artDirectory() + "/" + name, std::ios::binary);
    if (!in) {
        p.warn("text file " + name + " cannot be read");
        return "";
    }
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

const LookTable& looks() {
    static const LookTable table = [] {
        LookTable t;
        addCreatureLooks(t);
        addEffectLooks(t);
        addUiLooks(t);
        addSceneLooks(t);
        return t;
    }();
    return table;
}

bool drawLook(Painter& p) {
    std::string name = p.str("look");
    auto it = looks().find(name);
    if (it != looks().end()) {
        // Keeps a look's transform, clip and line settings from reaching the caller.
        cairo_save(p.cr);
        it->second(p);
        cairo_restore(p.cr);
        return true;
    }
    // The placeholder is meant to be seen: a magenta card with a cross and the asset's name.
    cairo_save(p.cr);
    cairo_rectangle(p.cr, 0, 0, p.w, p.h);
    p.fillStroke(Rgba(1, 0, 1, 0.85), Rgba(0, 0, 0, 1), 2);
    p.line(0, 0, p.w, p.h, Rgba(0, 0, 0), 2);
    p.line(p.w, 0, 0, p.h, Rgba(0, 0, 0), 2);
    p.text(p.entry.name, p.w / 2, p.h / 2, std::max(8.0, p.h / 6), p.w * 0.95, Rgba(1, 1, 1), Rgba(0, 0, 0),
           1);
    cairo_restore(p.cr);
    return false;
}

void drawNested(Painter& p, const std::string& description, double x, double y, double w, double h) {
    if (w < 1 || h < 1) return;
    std::string error;
    auto tokens = tokenizeManifestLine(description, error);
    ManifestEntry e;
    e.kind = "image";
    e.name = p.entry.name + "/" + description;
    e.file = p.entry.file;
    e.line = p.entry.line;
    if (tokens) {
        for (const auto& t : *tokens) {
            // Splits at the first '=', so a value may contain more of them; a token without one is
            // ignored.
            size_t eq = t.find('=');
            if (eq != std::string::npos) e.params[t.substr(0, eq)] = t.substr(eq + 1);
        }
    }
    int iw = static_cast<int>(std::lround(w));
    int ih = static_cast<int>(std::lround(h));
    e.width = iw;
    e.height = ih;
    cairo_save(p.cr);
    cairo_translate(p.cr, x, y);
    // The inner canvas has whole pixels, and the scale makes up the difference: a width of 33.4
    // gives a canvas of 33 scaled by 1.012. The size test at the top keeps iw and ih from being 0.
    cairo_scale(p.cr, w / iw, h / ih);
    Painter inner(p.cr, iw, ih, e, p.fonts);
    drawLook(inner);
    cairo_restore(p.cr);
}

}  // namespace assetgen
