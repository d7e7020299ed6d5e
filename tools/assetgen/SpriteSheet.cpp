/*
 * Packs pictures into rows on one texture and describes their places in a property list. Add the
 * pictures first, then call pack, and only then texture and plist, since both read the positions
 * and the sheet size that pack stores. Adding a picture later calls for another pack. The sheet
 * keeps plain surface pointers and takes no reference in add, so the pictures must stay alive
 * until texture has copied them.
 */
#include "SpriteSheet.h"

#include <algorithm>
#include <numeric>
#include <sstream>

namespace assetgen {

namespace {

// Answers v itself when it is already a power of two: 64 stays 64, 65 becomes 128, and 0 or less
// gives 1.
int nextPowerOfTwo(int v) {
    int p = 1;
    while (p < v)
        p <<= 1;
    return p;
}

// Works on one input character at a time, so the ampersand of an entity it has just written is not
// escaped again.
std::string xmlEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

}  // namespace

// The picture must be an image surface, since Cairo reports a size of 0 for other kinds. Its
// position is not set until pack runs.
void SpriteSheet::add(const std::string& name, cairo_surface_t* picture) {
    Frame f;
    f.name = name;
    f.picture = picture;
    f.w = cairo_image_surface_get_width(picture);
    f.h = cairo_image_surface_get_height(picture);
    frames_.push_back(f);
}

void SpriteSheet::pack() {
    std::vector<size_t> order(frames_.size());
    std::iota(order.begin(), order.end(), 0);
    // Sorts indices, so frames_ keeps the order of adding, which plist follows. With the tallest
    // first, a row's first frame sets its height; the stable sort keeps equal sizes in order, so
    // the same input gives the same layout.
    std::stable_sort(order.begin(), order.end(), [&](size_t a, size_t b) {
        if (frames_[a].h != frames_[b].h) return frames_[a].h > frames_[b].h;
        return frames_[a].w > frames_[b].w;
    });
    int widest = kPadding;
    for (const auto& f : frames_) {
        // Counts the padding on both sides, so even the widest frame fits a row by itself at the
        // first width tried.
        widest = std::max(widest, f.w + 2 * kPadding);
    }
    // Each try lays out all frames again from the top corner and overwrites their positions, so
    // those of the accepted width remain.
    for (int width = std::max(64, nextPowerOfTwo(widest));; width *= 2) {
        int x = kPadding, y = kPadding, shelf = 0;
        for (size_t idx : order) {
            Frame& f = frames_[idx];
            if (x + f.w + kPadding > width) {
                x = kPadding;
                y += shelf + kPadding;
                shelf = 0;
            }
            f.x = x;
            f.y = y;
            x += f.w + kPadding;
            shelf = std::max(shelf, f.h);
        }
        int used = y + shelf + kPadding;
        // Accepts the first width that is at least the height used. At 4096 the width stops
        // growing and the height takes whatever is left, which also ends the loop.
        if (used <= width || width >= 4096) {
            width_ = width;
            // A used height of 70 at width 128 gives a 128 x 128 sheet; 60 gives 128 x 64.
            height_ = nextPowerOfTwo(used);
            return;
        }
    }
}

// The caller owns the surface returned and must destroy it.
cairo_surface_t* SpriteSheet::texture() const {
    cairo_surface_t* tex = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width_, height_);
    cairo_t* cr = cairo_create(tex);
    for (const auto& f : frames_) {
        // The offset puts the picture's top left corner on the frame's, and the rectangle limits
        // the fill to the frame, so the padding stays transparent.
        cairo_set_source_surface(cr, f.picture, f.x, f.y);
        cairo_rectangle(cr, f.x, f.y, f.w, f.h);
        cairo_fill(cr);
    }
    cairo_destroy(cr);
    // Finishes pending drawing so that the pixels can be read directly.
    cairo_surface_flush(tex);
    return tex;
}

std::string SpriteSheet::plist(const std::string& textureFileName) const {
    std::ostringstream o;
    o << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
      << "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" "
         "\"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
      << "<plist version=\"1.0\">\n<dict>\n    <key>frames</key>\n    <dict>\n";
    for (const auto& f : frames_) {
        // Frames are stored whole and upright, hence the zero offset and the full source
        // rectangle: a 32 x 16 picture at (2, 2) gets the frame {{2,2},{32,16}} and the source
        // size {32,16}.
        o << "        <key>" << xmlEscape(f.name) << "</key>\n        <dict>\n"
          << "            <key>frame</key>\n            <string>{{" << f.x << "," << f.y << "},{" << f.w
          << "," << f.h << "}}</string>\n"
          << "            <key>offset</key>\n            <string>{0,0}</string>\n"
          << "            <key>rotated</key>\n            <false/>\n"
          << "            <key>sourceColorRect</key>\n            <string>{{0,0},{" << f.w << "," << f.h
          << "}}</string>\n"
          << "            <key>sourceSize</key>\n            <string>{" << f.w << "," << f.h << "}</string>\n"
          << "        </dict>\n";
    }
    o << "    </dict>\n    <key>metadata</key>\n    <dict>\n"
      << "        <key>format</key>\n        <integer>2</integer>\n"
      << "        <key>realTextureFileName</key>\n        <string>" << xmlEscape(textureFileName)
      << "</string>\n"
      << "        <key>size</key>\n        <string>{" << width_ << "," << height_ << "}</string>\n"
      << "        <key>textureFileName</key>\n        <string>" << xmlEscape(textureFileName) << "</string>\n"
      << "    </dict>\n</dict>\n</plist>\n";
    return o.str();
}

}  // namespace assetgen
