/*
 * Lays out the collected pictures in rows of cells under group headings, then paints them on one
 * opaque sheet and writes it with writeImage. The layout pass comes first because the sheet's
 * height depends on it; it records one place per item, and the painting pass reads both lists by
 * the same index. Pictures are kept as bare pointers, so they must stay alive until write has
 * returned.
 */
#include "ContactSheet.h"

#include <algorithm>

#include "ImageFile.h"

namespace assetgen {

namespace {

constexpr int kColumns = 10;
constexpr int kCellW = 200;
constexpr int kThumbH = 120;
// Room for the thumbnail and two caption lines, whose baselines lie 18 and 32 pixels below it.
constexpr int kCellH = 160;
constexpr int kHeadingH = 34;

// Centres the text on x with its baseline at y. Text wider than maxW is shrunk to fit: size 11
// with an advance of 240 and a limit of 192 becomes 8.8. It is then measured again, since the
// centring needs the new width.
void drawText(cairo_t* cr, cairo_font_face_t* face, double size, double x, double y, const std::string& s,
              double maxW) {
    cairo_set_font_face(cr, face);
    cairo_set_font_size(cr, size);
    cairo_text_extents_t ext;
    cairo_text_extents(cr, s.c_str(), &ext);
    if (ext.x_advance > maxW) {
        cairo_set_font_size(cr, size * maxW / ext.x_advance);
        cairo_text_extents(cr, s.c_str(), &ext);
    }
    cairo_move_to(cr, x - ext.x_advance / 2, y);
    cairo_show_text(cr, s.c_str());
}

}  // namespace

void ContactSheet::add(const std::string& group, const std::string& name, cairo_surface_t* picture) {
    items_.push_back({group, name, picture});
}

bool ContactSheet::write(const std::string& path, Fonts& fonts, std::string& error) const {
    cairo_font_face_t* face = fonts.face("DejaVuSans");
    cairo_font_face_t* bold = fonts.face("DejaVuSans-Bold");
    if (!face || !bold) {
        error = "contact sheet: fonts missing";
        return false;
    }
    // Lay out: a heading whenever the group changes, then rows of cells.
    struct Place {
        double x, y;
    };
    std::vector<Place> places;
    std::vector<std::pair<std::string, double>> headings;
    double y = 0;
    int col = kColumns;
    std::string group;
    for (const auto& it : items_) {
        if (it.group != group) {
            if (col != kColumns && col != 0) y += kCellH;
            headings.emplace_back(it.group, y);
            y += kHeadingH;
            col = 0;
            group = it.group;
        } else if (col == kColumns) {
            y += kCellH;
            col = 0;
        }
        places.push_back({static_cast<double>(col * kCellW), y});
        ++col;
    }
    // y is the top of the last row, so one more cell and a small margin close the sheet.
    int height = static_cast<int>(y + kCellH + 10);
    int width = kColumns * kCellW;
    cairo_surface_t* sheet = cairo_image_surface_create(CAIRO_FORMAT_RGB24, width, height);
    cairo_t* cr = cairo_create(sheet);
    cairo_set_source_rgb(cr, 0.16, 0.17, 0.19);
    cairo_paint(cr);
    for (const auto& [title, hy] : headings) {
        cairo_set_source_rgb(cr, 0.3, 0.32, 0.36);
        cairo_rectangle(cr, 0, hy + 2, width, kHeadingH - 4);
        cairo_fill(cr);
        cairo_set_source_rgb(cr, 1, 0.85, 0.3);
        drawText(cr, bold, 18, width / 2.0, hy + 24, title, width - 20);
    }
    for (size_t k = 0; k < items_.size(); ++k) {
        const auto& it = items_[k];
        double cx = places[k].x, cy = places[k].y;
        // A checkerboard shows transparency.
        for (int ty = 0; ty < kThumbH; ty += 10) {
            for (int tx = 4; tx < kCellW - 4; tx += 10) {
                bool dark = ((tx / 10) + (ty / 10)) % 2;
                cairo_set_source_rgb(cr, dark ? 0.42 : 0.5, dark ? 0.42 : 0.5, dark ? 0.45 : 0.53);
                // The last column starts at 194 and is cut to 2 pixels, so the board ends 4 pixels
                // before the cell does.
                cairo_rectangle(cr, cx + tx, cy + 4 + ty, std::min(10, kCellW - 4 - tx),
                                std::min(10, kThumbH - ty));
                cairo_fill(cr);
            }
        }
        int pw = cairo_image_surface_get_width(it.picture);
        int ph = cairo_image_surface_get_height(it.picture);
        // Shrinks to fit 188 x 116 and never enlarges. A 400 x 300 picture gets min(1, 0.47,
        // 0.387), so the height decides.
        double scale = std::min({1.0, (kCellW - 12.0) / pw, (kThumbH - 4.0) / ph});
        cairo_save(cr);
        cairo_translate(cr, cx + (kCellW - pw * scale) / 2, cy + 4 + (kThumbH - ph * scale) / 2);
        cairo_scale(cr, scale, scale);
        cairo_set_source_surface(cr, it.picture, 0, 0);
        // The filter belongs to the current source pattern, so it has to be set after the source.
        cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
        cairo_paint(cr);
        cairo_restore(cr);
        cairo_set_source_rgb(cr, 0.92, 0.92, 0.92);
        drawText(cr, face, 11, cx + kCellW / 2.0, cy + kThumbH + 18, it.name, kCellW - 8);
        cairo_set_source_rgb(cr, 0.6, 0.65, 0.7);
        drawText(cr, face, 10, cx + kCellW / 2.0, cy + kThumbH + 32,
                 std::to_string(pw) + " x " + std::to_string(ph), kCellW - 8);
    }
    cairo_destroy(cr);
    bool ok = writeImage(sheet, path, error);
    cairo_surface_destroy(sheet);
    return ok;
}

}  // namespace assetgen
