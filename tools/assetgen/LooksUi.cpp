// Menu and HUD pictures: buttons with their captions, stones, panels, bars, ribbons, tabs, icons, medals,
// store icons, the home page's characters and title, and the tall credits and encyclopedia pictures.

#include <algorithm>
#include <cmath>
#include <sstream>
#include <string>

#include "Looks.h"

namespace assetgen {

namespace {

// --- symbols (drawn in a square of side s centred on (cx, cy)) -----------------------------------------

void symbol(Painter& p, const std::string& name, double cx, double cy, double s, const Rgba& c) {
    cairo_t* cr = p.cr;
    // Branches that draw with c use this darker shade for outlines, while lock, gift, trophy,
    // swords, flame, coin and crown have fixed colours and ignore c. A caller that wants to tint
    // one of those has to change the branch itself.
    Rgba edge = c.darker(0.6);
    // Stroke width follows the symbol's size but never drops below one unit: s = 100 gives 8,
    // while s = 10 would give 0.8 and is raised to 1. The floor takes over below s = 12.5.
    double lw = std::max(1.0, s * 0.08);
    // Round caps and joins soften the ends of the open strokes. No cairo_save surrounds them, so
    // both settings remain on the context after symbol returns.
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (name == "music") {
        p.ellipse(cx - s * 0.22, cy + s * 0.25, s * 0.16, s * 0.12);
        p.ellipse(cx + s * 0.22, cy + s * 0.15, s * 0.16, s * 0.12);
        p.set(c);
        cairo_fill(cr);
        cairo_new_path(cr);
        // One open path makes both stems and the slanted beam. It starts and ends at the heights
        // of the two note heads, which are filled first so that the stems join onto them.
        cairo_move_to(cr, cx - s * 0.08, cy + s * 0.25);
        cairo_line_to(cr, cx - s * 0.08, cy - s * 0.35);
        cairo_line_to(cr, cx + s * 0.36, cy - s * 0.45);
        cairo_line_to(cr, cx + s * 0.36, cy + s * 0.15);
        p.set(c);
        cairo_set_line_width(cr, lw * 1.2);
        cairo_stroke(cr);
    } else if (name == "sound") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.4, cy - s * 0.14);
        cairo_line_to(cr, cx - s * 0.18, cy - s * 0.14);
        cairo_line_to(cr, cx + s * 0.08, cy - s * 0.38);
        cairo_line_to(cr, cx + s * 0.08, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.18, cy + s * 0.14);
        cairo_line_to(cr, cx - s * 0.4, cy + s * 0.14);
        cairo_close_path(cr);
        p.set(c);
        cairo_fill(cr);
        for (int k = 1; k <= 2; ++k) {
            cairo_new_path(cr);
            // The two waves share the speaker's mouth as their centre, with radii 0.16 s and 0.32
            // s. Angles of plus and minus 0.8 radians open each arc about 46 degrees above and
            // below the horizontal.
            cairo_arc(cr, cx + s * 0.08, cy, s * 0.16 * k, -0.8, 0.8);
            p.set(c);
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
        }
    } else if (name == "lock") {
        p.roundedRect(cx - s * 0.32, cy - s * 0.05, s * 0.64, s * 0.5, s * 0.08);
        p.linearFill(cx, cy - s * 0.05, cx, cy + s * 0.45, Rgba::hex(0xf2c12e), Rgba::hex(0xb8860b));
        p.set(Rgba::hex(0x6a4a08));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        cairo_new_path(cr);
        // With y pointing down, cairo_arc runs from pi up to 2 pi, which is the upper half circle.
        // The path then goes down the right leg, and a separate move draws the left one. Both legs
        // end at cy - 0.02 s, slightly inside the body whose top is at cy - 0.05 s, so no gap
        // shows.
        cairo_arc(cr, cx, cy - s * 0.08, s * 0.22, M_PI, 0);
        cairo_line_to(cr, cx + s * 0.22, cy - s * 0.02);
        cairo_move_to(cr, cx - s * 0.22, cy - s * 0.02);
        cairo_line_to(cr, cx - s * 0.22, cy - s * 0.08);
        p.set(Rgba::hex(0x9aa3ad));
        cairo_set_line_width(cr, s * 0.1);
        cairo_stroke(cr);
        p.ellipse(cx, cy + s * 0.17, s * 0.06, s * 0.06);
        p.set(Rgba::hex(0x3a2a00));
        cairo_fill(cr);
    } else if (name == "check") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.36, cy);
        cairo_line_to(cr, cx - s * 0.1, cy + s * 0.3);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.32);
        p.set(edge);
        cairo_set_line_width(cr, s * 0.22);
        // The path has to survive the first, wider stroke because the second one runs along it
        // again. Widths of 0.22 s and 0.13 s leave a dark rim of 0.045 s on either side of the
        // coloured tick.
        cairo_stroke_preserve(cr);
        p.set(c);
        cairo_set_line_width(cr, s * 0.13);
        cairo_stroke(cr);
    } else if (name == "arrow-right" || name == "arrow-left") {
        // Multiplying the x offsets by d mirrors the arrow about cx, so one list of points serves
        // both directions.
        double d = name == "arrow-right" ? 1 : -1;
        cairo_new_path(cr);
        cairo_move_to(cr, cx + d * s * 0.42, cy);
        cairo_line_to(cr, cx - d * s * 0.05, cy - s * 0.38);
        cairo_line_to(cr, cx - d * s * 0.05, cy - s * 0.15);
        cairo_line_to(cr, cx - d * s * 0.4, cy - s * 0.15);
        cairo_line_to(cr, cx - d * s * 0.4, cy + s * 0.15);
        cairo_line_to(cr, cx - d * s * 0.05, cy + s * 0.15);
        cairo_line_to(cr, cx - d * s * 0.05, cy + s * 0.38);
        cairo_close_path(cr);
        p.fillStroke(c, edge, lw);
    } else if (name == "close") {
        // Both dark bars are laid down before either coloured one. Finishing one diagonal at a
        // time would leave the second bar's dark rim running across the first one's colour at the
        // crossing.
        p.line(cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, edge, s * 0.24);
        p.line(cx - s * 0.3, cy + s * 0.3, cx + s * 0.3, cy - s * 0.3, edge, s * 0.24);
        p.line(cx - s * 0.3, cy - s * 0.3, cx + s * 0.3, cy + s * 0.3, c, s * 0.14);
        p.line(cx - s * 0.3, cy + s * 0.3, cx + s * 0.3, cy - s * 0.3, c, s * 0.14);
    } else if (name == "gift") {
        p.roundedRect(cx - s * 0.36, cy - s * 0.1, s * 0.72, s * 0.5, s * 0.05);
        p.fillStroke(Rgba::hex(0xd8262c), Rgba::hex(0x6a1010), lw);
        p.roundedRect(cx - s * 0.42, cy - s * 0.26, s * 0.84, s * 0.18, s * 0.04);
        p.fillStroke(Rgba::hex(0xe8383e), Rgba::hex(0x6a1010), lw);
        p.line(cx, cy - s * 0.26, cx, cy + s * 0.4, Rgba::hex(0xf7d354), s * 0.12);
        for (int side = -1; side <= 1; side += 2) {
            p.ellipse(cx + side * s * 0.14, cy - s * 0.34, s * 0.14, s * 0.09);
            p.set(Rgba::hex(0xf7d354));
            cairo_set_line_width(cr, s * 0.07);
            cairo_stroke(cr);
        }
    } else if (name == "trophy") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.3, cy - s * 0.38);
        cairo_line_to(cr, cx + s * 0.3, cy - s * 0.38);
        cairo_curve_to(cr, cx + s * 0.3, cy + s * 0.05, cx + s * 0.1, cy + s * 0.1, cx + s * 0.06,
                       cy + s * 0.12);
        cairo_line_to(cr, cx + s * 0.06, cy + s * 0.28);
        cairo_line_to(cr, cx + s * 0.22, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.22, cy + s * 0.38);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.28);
        cairo_line_to(cr, cx - s * 0.06, cy + s * 0.12);
        cairo_curve_to(cr, cx - s * 0.1, cy + s * 0.1, cx - s * 0.3, cy + s * 0.05, cx - s * 0.3,
                       cy - s * 0.38);
        cairo_close_path(cr);
        p.fillStroke(Rgba::hex(0xf2c12e), Rgba::hex(0x8a6000), lw);
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(cr);
            // The handles are half circles that bulge outwards: the right one runs from -pi/2 to
            // pi/2, the left one from pi/2 to 3 pi/2. cairo_arc goes by increasing angle, so
            // swapping a pair of ends would draw the inner half instead.
            cairo_arc(cr, cx + side * s * 0.32, cy - s * 0.2, s * 0.13, side > 0 ? -M_PI / 2 : M_PI / 2,
                      side > 0 ? M_PI / 2 : 3 * M_PI / 2);
            p.set(Rgba::hex(0x8a6000));
            cairo_set_line_width(cr, lw);
            cairo_stroke(cr);
        }
    } else if (name == "share") {
        double pts[3][2] = {{0.3, -0.3}, {-0.3, 0}, {0.3, 0.3}};
        // The connecting lines come before the dots so that the dots cover their ends. pts[1] is
        // the left dot, which both lines share.
        p.line(cx + pts[0][0] * s, cy + pts[0][1] * s, cx + pts[1][0] * s, cy + pts[1][1] * s, c, lw);
        p.line(cx + pts[2][0] * s, cy + pts[2][1] * s, cx + pts[1][0] * s, cy + pts[1][1] * s, c, lw);
        for (auto& q : pts) {
            p.ellipse(cx + q[0] * s, cy + q[1] * s, s * 0.13, s * 0.13);
            p.fillStroke(c, edge, lw * 0.6);
        }
    } else if (name == "mail") {
        p.roundedRect(cx - s * 0.4, cy - s * 0.26, s * 0.8, s * 0.52, s * 0.05);
        p.fillStroke(Rgba(1, 1, 1), edge, lw);
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.4, cy - s * 0.24);
        cairo_line_to(cr, cx, cy + s * 0.06);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.24);
        p.set(edge);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    } else if (name == "back") {
        // This calls symbol again under a name that an earlier branch handles directly, so the
        // recursion is one level deep.
        symbol(p, "arrow-left", cx, cy, s, c);
    } else if (name == "play") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.25, cy - s * 0.35);
        cairo_line_to(cr, cx + s * 0.38, cy);
        cairo_line_to(cr, cx - s * 0.25, cy + s * 0.35);
        cairo_close_path(cr);
        p.fillStroke(c, edge, lw);
    } else if (name == "pause") {
        // Both bars are added to the path before the single fillStroke call, which therefore
        // paints them together.
        p.roundedRect(cx - s * 0.28, cy - s * 0.32, s * 0.2, s * 0.64, s * 0.05);
        p.roundedRect(cx + s * 0.08, cy - s * 0.32, s * 0.2, s * 0.64, s * 0.05);
        p.fillStroke(c, edge, lw);
    } else if (name == "plus") {
        p.line(cx - s * 0.3, cy, cx + s * 0.3, cy, c, s * 0.16);
        p.line(cx, cy - s * 0.3, cx, cy + s * 0.3, c, s * 0.16);
    } else if (name == "question") {
        p.text("?", cx, cy, s * 0.9, 0, c, edge, lw * 0.6);
    } else if (name == "swords") {
        for (int side = -1; side <= 1; side += 2) {
            // Each sword runs from a lower corner to the opposite upper one, and side mirrors it.
            // For side = 1 the blade goes from (-0.35, 0.35) to (0.3, -0.3) in units of s, the
            // grip covers its first part up to (-0.2, 0.2), and the guard crosses at right angles
            // at that same point. The order matters, as grip and guard lie over the blade.
            p.line(cx - side * s * 0.35, cy + s * 0.35, cx + side * s * 0.3, cy - s * 0.3,
                   Rgba::hex(0xdfe4ea), s * 0.12);
            p.line(cx - side * s * 0.35, cy + s * 0.35, cx - side * s * 0.2, cy + s * 0.2,
                   Rgba::hex(0x8a5a2b), s * 0.16);
            p.line(cx - side * s * 0.3, cy + s * 0.1, cx - side * s * 0.1, cy + s * 0.3, Rgba::hex(0xc8a030),
                   s * 0.08);
        }
    } else if (name == "clock") {
        p.ellipse(cx, cy, s * 0.42, s * 0.42);
        p.fillStroke(Rgba(1, 1, 1), edge, lw);
        p.line(cx, cy, cx, cy - s * 0.3, edge, lw);
        p.line(cx, cy, cx + s * 0.2, cy + s * 0.08, edge, lw);
    } else if (name == "shield") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy - s * 0.42);
        cairo_line_to(cr, cx + s * 0.36, cy - s * 0.28);
        cairo_curve_to(cr, cx + s * 0.36, cy + s * 0.1, cx + s * 0.2, cy + s * 0.3, cx, cy + s * 0.44);
        cairo_curve_to(cr, cx - s * 0.2, cy + s * 0.3, cx - s * 0.36, cy + s * 0.1, cx - s * 0.36,
                       cy - s * 0.28);
        cairo_close_path(cr);
        p.linearFill(cx, cy - s * 0.4, cx, cy + s * 0.4, c.lighter(0.4), c.darker(0.2));
        p.set(edge);
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
    } else if (name == "flame") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + s * 0.42);
        // The left flank rises to a tip slightly left of the centre, the next curve dips to a
        // second, lower tip on the right, and the last one closes the round base. The gradient
        // runs from the base upwards, yellow to red.
        cairo_curve_to(cr, cx - s * 0.45, cy + s * 0.4, cx - s * 0.3, cy - s * 0.1, cx - s * 0.05,
                       cy - s * 0.45);
        cairo_curve_to(cr, cx + s * 0.05, cy - s * 0.15, cx + s * 0.2, cy - s * 0.25, cx + s * 0.2,
                       cy - s * 0.3);
        cairo_curve_to(cr, cx + s * 0.45, cy, cx + s * 0.4, cy + s * 0.4, cx, cy + s * 0.42);
        cairo_close_path(cr);
        p.linearFill(cx, cy + s * 0.4, cx, cy - s * 0.45, Rgba::hex(0xffe066), Rgba::hex(0xe8401c));
        p.set(Rgba::hex(0x8a2a0a));
        cairo_set_line_width(cr, lw * 0.7);
        cairo_stroke(cr);
    } else if (name == "star") {
        p.star(cx, cy, s * 0.45, s * 0.2, 5, 0);
        p.fillStroke(c, edge, lw);
    } else if (name == "heart") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx, cy + s * 0.38);
        cairo_curve_to(cr, cx - s * 0.55, cy, cx - s * 0.3, cy - s * 0.45, cx, cy - s * 0.18);
        cairo_curve_to(cr, cx + s * 0.3, cy - s * 0.45, cx + s * 0.55, cy, cx, cy + s * 0.38);
        cairo_close_path(cr);
        p.fillStroke(c, edge, lw);
    } else if (name == "coin") {
        p.ellipse(cx, cy, s * 0.42, s * 0.42);
        p.radialFill(cx - s * 0.15, cy - s * 0.15, s * 0.6, Rgba::hex(0xfff1a8), Rgba::hex(0xe0a810));
        p.set(Rgba::hex(0x8a6000));
        cairo_set_line_width(cr, lw);
        cairo_stroke(cr);
        p.text("C", cx, cy, s * 0.5, 0, Rgba::hex(0xb07d05));
    } else if (name == "crown") {
        cairo_new_path(cr);
        cairo_move_to(cr, cx - s * 0.4, cy + s * 0.3);
        cairo_line_to(cr, cx - s * 0.4, cy - s * 0.25);
        cairo_line_to(cr, cx - s * 0.2, cy);
        cairo_line_to(cr, cx, cy - s * 0.35);
        cairo_line_to(cr, cx + s * 0.2, cy);
        cairo_line_to(cr, cx + s * 0.4, cy - s * 0.25);
        cairo_line_to(cr, cx + s * 0.4, cy + s * 0.3);
        cairo_close_path(cr);
        p.fillStroke(Rgba::hex(0xf2c12e), Rgba::hex(0x8a6000), lw);
    } else if (!name.empty()) {
        // An empty name reaches the end without a warning and draws nothing. lookIcon depends on
        // that when it draws a disc with no symbol. Any other unmatched name is reported, so a
        // misspelt one does not vanish silently.
        p.warn("unknown symbol \"" + name + "\"");
    }
}

// Paints in layers from the back: shadow, gradient face with outline, gloss, icon, caption. The
// order has to stay, because each layer covers part of the one before. With off set, the face is
// greyed and the icon, if there is one, gets a red stroke across it; the ink colour does not
// change.
void drawButton(Painter& p, double x, double y, double bw, double bh, const Rgba& base,
                const std::string& shape, const std::string& caption, const Rgba& ink,
                const std::string& icon, bool off) {
    // The shape "round" takes half the shorter side, "rect" 22% of the height, and any other
    // value, "pill" included, half the height.
    double radius = shape == "round" ? std::min(bw, bh) / 2 : shape == "rect" ? bh * 0.22 : bh / 2;
    Rgba b = off ? base.grey(0.7) : base;
    // The shadow reaches down to y + bh while the face stops at y + bh - 3, so a strip 3 units
    // high shows underneath. For bh = 60 the shadow spans 3 to 60 and the face 1 to 57.
    p.roundedRect(x + 1, y + 3, bw - 2, bh - 3, radius);
    p.set(Rgba(0, 0, 0, 0.35));
    cairo_fill(p.cr);
    p.roundedRect(x + 1, y + 1, bw - 2, bh - 4, radius);
    p.linearFill(0, y, 0, y + bh, b.lighter(0.35), b.darker(0.25));
    p.set(b.darker(0.6));
    cairo_set_line_width(p.cr, std::max(2.0, bh * 0.05));
    cairo_stroke(p.cr);
    p.roundedRect(x + bw * 0.08, y + bh * 0.1, bw * 0.84, bh * 0.36, radius * 0.7);
    p.set(Rgba(1, 1, 1, 0.22));
    cairo_fill(p.cr);
    double textX = x + bw / 2;
    double textW = bw * 0.82;
    if (!icon.empty()) {
        // The icon is limited by height and by width, so a narrow button does not give it
        // everything. For a 200 by 60 button, s is min(37.2, 80) = 37.2.
        double s = std::min(bh * 0.62, bw * 0.4);
        // Without a caption the icon sits in the middle; with one it moves to the left end. For x
        // = 0, bw = 200 and bh = 60 its centre is at 10.8 + 18.6 + 8 = 37.4.
        double ix = caption.empty() ? x + bw / 2 : x + bh * 0.18 + s / 2 + bw * 0.04;
        symbol(p, icon, ix, y + bh / 2 - 1, s, ink);
        if (off)
            p.line(ix - s * 0.45, y + bh / 2 + s * 0.45, ix + s * 0.45, y + bh / 2 - s * 0.45,
                   Rgba::hex(0xd81e1e), s * 0.12);
        if (!caption.empty()) {
            // The caption is centred in the space left between the icon and the right margin, not
            // on the whole button. In the 200 by 60 case, left is 62 and the right limit 191, so
            // textX becomes 126.5 and textW 129.
            double left = ix + s / 2 + bw * 0.03;
            textX = (left + x + bw - bh * 0.15) / 2;
            textW = x + bw - bh * 0.15 - left;
        }
    }
    if (!caption.empty()) {
        p.text(caption, textX, y + bh / 2 - 1, bh * 0.44, textW, ink, b.darker(0.7),
               std::max(1.0, bh * 0.05));
    }
}

void lookButton(Painter& p) {
    std::string caption = p.str("caption");
    Rgba base = p.colour("colour", Rgba::hex(0x3e9b3a));
    Rgba ink = p.colour("ink", Rgba(1, 1, 1));
    std::string shape = p.str("shape", "pill");
    std::string icon = p.str("icon");
    bool off = p.str("state") == "off";
    // An outline straddles its path, so half of its width falls outside the face. This margin,
    // plus the 1 unit by which drawButton insets the face, leaves room for it at the picture's
    // edge.
    double pad = 2;
    drawButton(p, pad, pad, p.w - 2 * pad, p.h - 2 * pad, base, shape, caption, ink, icon, off);
}

// --- stones, panels, bars, ribbons, tabs ---------------------------------------------------------------

void lookStone(Painter& p) {
    double cx = p.w / 2, cy = p.h * 0.52;
    // The corner points are computed once and kept in arrays because the outline is traced twice,
    // for the shadow and for the body. Taking new random values on the second pass would give the
    // shadow a different shape.
    const int points = 14;
    double px[points], py[points];
    for (int k = 0; k < points; ++k) {
        double a = k * 2 * M_PI / points;
        // The factor lies between 0.92 and 1.06. At its largest the half width is 0.47 * 1.06 =
        // 0.498 of the picture and the lowest point is 0.52 + 0.44 * 1.06 = 0.986 of its height,
        // so the stone just fits. Raising the upper limit would cut it off at the edge.
        double f = 1.0 + p.rng.range(-0.08, 0.06);
        px[k] = cx + std::cos(a) * (p.w * 0.47) * f;
        py[k] = cy + std::sin(a) * (p.h * 0.44) * f;
    }
    // Traces the stored polygon, shifted by (dx, dy), as a new closed path and paints nothing
    // itself. The caller fills or strokes it afterwards.
    auto outline = [&](double dx, double dy) {
        cairo_new_path(p.cr);
        for (int k = 0; k < points; ++k) {
            if (k == 0) {
                cairo_move_to(p.cr, px[k] + dx, py[k] + dy);
            } else {
                cairo_line_to(p.cr, px[k] + dx, py[k] + dy);
            }
        }
        cairo_close_path(p.cr);
    };
    outline(2, 4);
    p.set(Rgba(0, 0, 0, 0.3));
    cairo_fill(p.cr);
    outline(0, 0);
    p.radialFill(cx - p.w * 0.15, cy - p.h * 0.25, p.w * 0.7, Rgba::hex(0xb4b0a8), Rgba::hex(0x6e6a62));
    p.set(Rgba::hex(0x3e3a34));
    cairo_set_line_width(p.cr, 3);
    cairo_stroke(p.cr);
    for (int k = 0; k < 30; ++k) {
        // The speckles stay within 0.38 of the width and 0.32 of the height from the centre, less
        // than the stone's radii. These draws come from the same generator as the corner points,
        // so adding or removing one changes every random value after it.
        double x = cx + p.rng.range(-0.38, 0.38) * p.w, y = cy + p.rng.range(-0.32, 0.32) * p.h;
        p.ellipse(x, y, p.rng.range(1, 3), p.rng.range(1, 2.5));
        p.set(p.rng.unit() < 0.5 ? Rgba(0, 0, 0, 0.18) : Rgba(1, 1, 1, 0.2));
        cairo_fill(p.cr);
    }
    // Moss on top.
    for (int k = 0; k < 6; ++k) {
        // The offset k - 2.5 runs from -2.5 to 2.5, which spreads six tufts evenly about the
        // centre. The outermost sit 7.5 units lower than the base height and the middle two 1.5,
        // so the row follows the stone's rounded top.
        double x = cx + (k - 2.5) * p.w * 0.1;
        p.ellipse(x, cy - p.h * 0.36 + std::abs(k - 2.5) * 3, p.w * 0.08, p.h * 0.06);
        p.set(Rgba::hex(0x5aa03a, 0.85));
        cairo_fill(p.cr);
    }
}

// Draws a framed board in the given rectangle; lookPanel, lookLoading and lookPushHolder share it.
// An unknown style keeps the wood colours but gets no grain lines, since those need "wood" or an
// empty style.
void drawPanel(Painter& p, double x, double y, double pw, double ph, const std::string& style) {
    double r = std::min(pw, ph) * 0.08;
    p.roundedRect(x + 2, y + 5, pw - 4, ph - 6, r);
    p.set(Rgba(0, 0, 0, 0.35));
    cairo_fill(p.cr);
    Rgba frame = Rgba::hex(0x7a4a22), inner = Rgba::hex(0xf3e6c4);
    if (style == "stone") frame = Rgba::hex(0x6e6a62), inner = Rgba::hex(0xcfcac0);
    if (style == "dark") frame = Rgba::hex(0x2a2a38), inner = Rgba::hex(0x4a4a66);
    if (style == "leafy") frame = Rgba::hex(0x3a7a2a), inner = Rgba::hex(0xeef6d8);
    // A panel that holds yellow texts asks for a dark inner area.
    inner = p.colour("inner", inner);
    p.roundedRect(x + 2, y + 2, pw - 4, ph - 6, r);
    p.linearFill(0, y, 0, y + ph, frame.lighter(0.25), frame.darker(0.25));
    p.set(frame.darker(0.6));
    cairo_set_line_width(p.cr, 3);
    cairo_stroke(p.cr);
    // The frame is 6% of the shorter side thick, and at least 8 units so that it stays visible on
    // small panels. A 300 by 200 panel gets b = 12.
    double b = std::max(8.0, std::min(pw, ph) * 0.06);
    // The extra 4 taken from the height matches the frame, whose lower edge is at y + ph - 4 to
    // leave room for the shadow. Without it the frame would look thinner at the bottom than at the
    // top.
    p.roundedRect(x + b, y + b, pw - 2 * b, ph - 2 * b - 4, r * 0.6);
    p.linearFill(0, y, 0, y + ph, inner.lighter(0.3), inner.darker(0.08));
    p.set(frame.darker(0.4));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    if (style == "wood" || style.empty()) {
        // Grain marks are drawn only on the left and right frame strips, a ninth of the panel
        // height apart. For ph = 200 and b = 12 they start at 6 and go on in steps of 22.2 while
        // below 188, which gives nine pairs.
        for (double yy = y + b * 0.5; yy < y + ph - b; yy += ph / 9) {
            p.line(x + 4, yy, x + b - 2, yy + 2, frame.darker(0.4).alpha(0.5), 1);
            p.line(x + pw - b + 2, yy, x + pw - 4, yy + 2, frame.darker(0.4).alpha(0.5), 1);
        }
    }
    for (int cx = 0; cx < 2; ++cx) {
        for (int cy = 0; cy < 2; ++cy) {
            // Here cx and cy are 0 or 1 and select a corner, so the nail lies in the middle of the
            // frame, at b / 2 from the edge. The lower pair is raised by the same 4 units as the
            // inner area.
            double nx = x + b / 2 + cx * (pw - b), ny = y + b / 2 + cy * (ph - b - 4);
            p.ellipse(nx, ny, b * 0.22, b * 0.22);
            p.fillStroke(Rgba::hex(0xc9ced6), Rgba::hex(0x3a3f46), 1);
        }
    }
}

// Empty items between separators are kept, but one after a final separator is not: "A||B" gives
// three items, "A|B|" gives two, and an empty text gives none. Spaces are left in place, so
// callers trim them where it matters.
std::vector<std::string> splitList(const std::string& text, char sep) {
    std::vector<std::string> out;
    std::string item;
    std::istringstream in(text);
    while (std::getline(in, item, sep))
        out.push_back(item);
    return out;
}

// A panel; captions="A|B|C" with rows="0.85,0.7,0.54" (heights as fractions of the panel from its bottom
// edge, as the game places the values beside them) prints the row captions on the left.
void lookPanel(Painter& p) {
    std::string style = p.str("style", "wood");
    drawPanel(p, 0, 0, p.w, p.h, style);
    std::vector<std::string> captions = splitList(p.str("captions"), '|');
    std::vector<std::string> rows = splitList(p.str("rows"), ',');
    double left = p.num("captionx", 0.1);
    Rgba ink = p.colour("ink", Rgba::hex(0x5a3212));
    // Captions and rows are paired by position, and the loop stops at the shorter list, so surplus
    // entries on either side are not drawn.
    for (size_t k = 0; k < captions.size() && k < rows.size(); ++k) {
        // An entry that does not start with a number makes atof return 0, which puts its caption
        // at the bottom edge.
        double f = std::atof(rows[k].c_str());
        // The fractions count upwards while the picture's y runs downwards, hence 1 - f. On a
        // panel 400 high, 0.85 gives y = 60, close to the top.
        double y = (1 - f) * p.h;
        double size = p.h * 0.055;
        p.line(p.w * left, y + size * 0.55, p.w * 0.9, y + size * 0.55, ink.alpha(0.2), 1);
        p.textLeft(captions[k], p.w * left, y + size * 0.35, size, ink, "DejaVuSans-Bold");
    }
}

// The styles "down", "score" and "page" each paint a complete picture and return. Any other style
// falls through to the list row, and only that part uses the colour parameter and the dark insets.
void lookBar(Painter& p) {
    std::string style = p.str("style", "row");
    Rgba c = p.colour("colour", Rgba::hex(0xe8d3a0));
    if (style == "down") {
        // The bottom strip of the menu pages: a wooden plank under a fringe of grass.
        p.roundedRect(-10, p.h * 0.22, p.w + 20, p.h, 12);
        p.linearFill(0, p.h * 0.22, 0, p.h, Rgba::hex(0x9a6a3a), Rgba::hex(0x5a3a1a));
        p.set(Rgba::hex(0x3a2410));
        cairo_set_line_width(p.cr, 3);
        cairo_stroke(p.cr);
        for (int k = 0; k < 3; ++k) {
            double y = p.h * (0.45 + 0.18 * k);
            p.line(0, y, p.w, y + 2, Rgba::hex(0x4a2e14, 0.5), 1.5);
        }
        for (double x = 0; x < p.w; x += 7) {
            // The sine gives blades of uneven height without random numbers, so the fringe is the
            // same on every run. Heights lie between 0.1 and 0.22 of the picture; from the root at
            // 0.26 the tallest tip reaches 0.04 and stays inside.
            double hgt = p.h * (0.1 + 0.12 * std::abs(std::sin(x * 0.37)));
            p.line(x, p.h * 0.26, x + 3, p.h * 0.26 - hgt, Rgba::hex(0x4caf3f), 3);
        }
        return;
    }
    if (style == "score") {
        p.roundedRect(2, 2, p.w - 4, p.h - 4, p.h * 0.4);
        p.linearFill(0, 0, 0, p.h, Rgba::hex(0x4a3a2a, 0.92), Rgba::hex(0x2a1e14, 0.92));
        p.set(Rgba::hex(0xe8b923));
        cairo_set_line_width(p.cr, 2.5);
        cairo_stroke(p.cr);
        p.line(p.w * 0.5, p.h * 0.2, p.w * 0.5, p.h * 0.8, Rgba::hex(0xe8b923, 0.6), 2);
        return;
    }
    if (style == "page") {
        p.roundedRect(2, 2, p.w - 4, p.h - 4, p.h * 0.45);
        p.linearFill(0, 0, 0, p.h, Rgba::hex(0x3a5a2a, 0.92), Rgba::hex(0x1e3414, 0.92));
        p.set(Rgba::hex(0xa8d878));
        cairo_set_line_width(p.cr, 2.5);
        cairo_stroke(p.cr);
        return;
    }
    // A row bar of a list.
    p.roundedRect(2, 3, p.w - 4, p.h - 5, p.h * 0.25);
    p.set(Rgba(0, 0, 0, 0.25));
    cairo_fill(p.cr);
    p.roundedRect(2, 1, p.w - 4, p.h - 5, p.h * 0.25);
    p.linearFill(0, 0, 0, p.h, c.lighter(0.3), c.darker(0.12));
    p.set(c.darker(0.55));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    // A bar whose rows show yellow names gets a dark inset for them, from textLeft to textRight of its
    // width, and one for yellow prices from priceLeft to priceRight (the pages keep their texts inside
    // the same fractions).
    for (const char* area : {"text", "price"}) {
        const std::string name = area;
        const double left = p.num(name + "Left", -1), right = p.num(name + "Right", -1);
        // A missing left value defaults to -1 and skips the inset, as does a range that is empty
        // or reversed. With textLeft = 0.1 and textRight = 0.5 on a bar 400 wide, the inset starts
        // at 40 and is 160 wide.
        if (left < 0 || right <= left) continue;
        const double x = p.w * left, wide = p.w * (right - left), y = p.h * 0.17, high = p.h * 0.62;
        p.roundedRect(x, y, wide, high, high * 0.3);
        p.linearFill(0, y, 0, y + high, Rgba::hex(0x2a1a0c, 0.92), Rgba::hex(0x4a3018, 0.92));
        p.roundedRect(x, y, wide, high, high * 0.3);
        p.set(c.darker(0.6));
        cairo_set_line_width(p.cr, 1.5);
        cairo_stroke(p.cr);
    }
}

void lookRibbon(Painter& p) {
    std::string caption = p.str("caption");
    Rgba c = p.colour("colour", Rgba::hex(0xc8322b));
    double tail = p.w * 0.1;
    // The tails are painted before the band, which then covers their inner ends. At a width of
    // 400, tail is 40: a tail reaches in to 64 while the band starts at 40, so 24 units are hidden
    // and no gap opens between the two.
    for (int side = -1; side <= 1; side += 2) {
        double x0 = side < 0 ? 0 : p.w, x1 = side < 0 ? tail * 1.6 : p.w - tail * 1.6;
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, x0, p.h * 0.3);
        cairo_line_to(p.cr, x1, p.h * 0.3);
        cairo_line_to(p.cr, x1, p.h * 0.92);
        cairo_line_to(p.cr, x0, p.h * 0.92);
        // Subtracting side * tail * 0.6 moves this point towards the middle on either side, which
        // cuts the V-shaped notch into the outer edge. The point's height, 0.61, is halfway
        // between 0.3 and 0.92.
        cairo_line_to(p.cr, x0 - side * tail * 0.6, p.h * 0.61);
        cairo_close_path(p.cr);
        p.fillStroke(c.darker(0.3), c.darker(0.6), 2);
    }
    p.roundedRect(tail, p.h * 0.08, p.w - 2 * tail, p.h * 0.72, p.h * 0.1);
    p.linearFill(0, 0, 0, p.h, c.lighter(0.3), c.darker(0.15));
    p.set(c.darker(0.6));
    cairo_set_line_width(p.cr, 2.5);
    cairo_stroke(p.cr);
    // The text is centred on the band rather than on the picture: 0.08 + 0.72 / 2 = 0.44 of the
    // height. Its width, 2.6 tails less than the picture, keeps it clear of the band's ends.
    p.text(caption, p.w / 2, p.h * 0.44, p.h * 0.46, p.w - 2.6 * tail, Rgba(1, 1, 1), c.darker(0.7), 2);
}

void lookTab(Painter& p) {
    std::string caption = p.str("caption");
    bool active = p.flag("active");
    Rgba c = active ? Rgba::hex(0xf4b41a) : Rgba::hex(0x8a6a4a);
    Rgba ink = active ? Rgba::hex(0x3a1e00) : Rgba::hex(0xe8dcc8);
    // The plate flag wins over the rest: the picture is finished here, and neither the caption nor
    // the active state affects it.
    if (p.flag("plate")) {
        // The plate a tab's caption sits on.
        p.roundedRect(2, 2, p.w - 4, p.h - 4, p.h * 0.3);
        p.linearFill(0, 0, 0, p.h, Rgba::hex(0x7a4a22), Rgba::hex(0x4a2a10));
        p.set(Rgba::hex(0x2a1608));
        cairo_set_line_width(p.cr, 2);
        cairo_stroke(p.cr);
        return;
    }
    p.roundedRect(3, 3, p.w - 6, p.h - 6, p.h * 0.28);
    p.linearFill(0, 0, 0, p.h, c.lighter(0.3), c.darker(0.15));
    p.set(c.darker(0.55));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    p.text(caption, p.w / 2, p.h / 2, p.h * 0.42, p.w * 0.84, ink,
           active ? Rgba(1, 1, 1, 0.6) : Rgba(0, 0, 0, 0.4), 1);
}

void lookIcon(Painter& p) {
    std::string sym = p.str("symbol");
    Rgba c = p.colour("colour", Rgba::hex(0xf4d03f));
    std::string disc = p.str("disc");
    double s = std::min(p.w, p.h);
    // Only "round" and "square" draw a disc. With any other value the symbol stands alone on a
    // see-through picture and keeps its full size.
    if (disc == "round" || disc == "square") {
        Rgba dc = p.colour("disccolour", Rgba::hex(0x7a4a22));
        if (disc == "round") {
            p.ellipse(p.w / 2, p.h / 2, s / 2 - 2, s / 2 - 2);
        } else {
            p.roundedRect(2, 2, p.w - 4, p.h - 4, s * 0.18);
        }
        p.radialFill(p.w / 2 - s * 0.15, p.h / 2 - s * 0.15, s * 0.7, dc.lighter(0.35), dc.darker(0.2));
        p.set(dc.darker(0.6));
        cairo_set_line_width(p.cr, std::max(2.0, s * 0.05));
        cairo_stroke(p.cr);
        // A disc without a symbol gets a dark inset in its place, as an empty slot.
        if (sym.empty()) {
            p.roundedRect(s * 0.12, s * 0.12, p.w - s * 0.24, p.h - s * 0.24, s * 0.12);
            p.set(Rgba(0, 0, 0, 0.25));
            cairo_fill(p.cr);
        }
        // The symbol shrinks only when a disc surrounds it, and this has to come after the disc
        // has used the full s. In a picture of 100 by 100 the symbol is 68.4 across on a disc and
        // 95 without one.
        s *= 0.72;
    }
    symbol(p, sym, p.w / 2, p.h / 2, s * 0.95, c);
    std::string caption = p.str("caption");
    if (!caption.empty()) {
        p.text(caption, p.w / 2, p.h * 0.82, p.h * 0.22, p.w * 0.9, Rgba(1, 1, 1), Rgba(0, 0, 0, 0.8), 1.5);
    }
}

void lookLeafDeco(Painter& p) {
    cairo_save(p.cr);
    cairo_translate(p.cr, p.w / 2, p.h / 2);
    // The origin is moved to the middle first, so the leaf turns about its own centre and the
    // points below can be symmetric about zero. With y pointing down, the default of -20 degrees
    // lifts the right-hand tip. The restore at the end undoes both steps for whatever is drawn
    // next.
    cairo_rotate(p.cr, p.num("angle", -20) * M_PI / 180);
    double rx = p.w * 0.42, ry = p.h * 0.3;
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, -rx, 0);
    cairo_curve_to(p.cr, -rx * 0.4, -ry * 1.6, rx * 0.6, -ry * 1.2, rx, 0);
    cairo_curve_to(p.cr, rx * 0.6, ry * 1.2, -rx * 0.4, ry * 1.6, -rx, 0);
    cairo_close_path(p.cr);
    p.linearFill(0, -ry, 0, ry, Rgba::hex(0x7ad05a), Rgba::hex(0x2f8a2a));
    p.set(Rgba::hex(0x1e5a1a));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    // The midrib starts at 1.15 rx, outside the blade, and so forms the stalk. That is 0.483 of
    // the picture's width from the centre, just inside its edge when the leaf is not turned.
    p.line(-rx * 1.15, ry * 0.15, rx * 0.9, 0, Rgba::hex(0x1e5a1a), 2);
    for (int k = 0; k < 5; ++k) {
        double x = -rx * 0.6 + k * rx * 0.35;
        p.line(x, 0, x + rx * 0.2, -ry * 0.6, Rgba::hex(0x2a6a22), 1.2);
        p.line(x, 0, x + rx * 0.2, ry * 0.6, Rgba::hex(0x2a6a22), 1.2);
    }
    cairo_restore(p.cr);
}

// --- medals -------------------------------------------------------------------------------------------

Rgba medalColour(int m) {
    static const unsigned colours[7] = {0xd8262c, 0x3e9b3a, 0x7d3cb5, 0xe8772a, 0xe8b923, 0x2a9d8f, 0xee6fa8};
    // Medal numbers count from 1, and clamping keeps the index inside the table: 0 gives the first
    // colour and 9 the last. The table in medalSymbol has the same order and length, so a new
    // medal needs an entry in both and a new upper limit.
    return Rgba::hex(colours[std::clamp(m, 1, 7) - 1]);
}

const char* medalSymbol(int m) {
    static const char* symbols[7] = {"swords", "heart", "crown", "flame", "coin", "shield", "star"};
    return symbols[std::clamp(m, 1, 7) - 1];
}

// Here (cx, cy) is the centre of the disc and the ribbon rises 1.85 r above it, so callers must
// leave that room. The ribbon is drawn first to let the disc cover its lower end. A locked medal
// is greyed, veiled and marked with a padlock.
void drawMedal(Painter& p, double cx, double cy, double r, int m, bool locked) {
    Rgba ribbon = medalColour(m);
    if (locked) ribbon = ribbon.grey(0.85).darker(0.35);
    for (int side = -1; side <= 1; side += 2) {
        cairo_new_path(p.cr);
        // Each strip starts on its own side at the top and ends slightly across the middle line at
        // the bottom, so the two overlap behind the disc.
        cairo_move_to(p.cr, cx + side * r * 0.15, cy - r * 0.6);
        cairo_line_to(p.cr, cx + side * r * 0.75, cy - r * 1.85);
        cairo_line_to(p.cr, cx + side * r * 0.2, cy - r * 1.85);
        cairo_line_to(p.cr, cx - side * r * 0.2, cy - r * 0.8);
        cairo_close_path(p.cr);
        p.fillStroke(ribbon, ribbon.darker(0.5), 2);
    }
    Rgba gold = locked ? Rgba::hex(0x6a6a6a) : Rgba::hex(0xf2c12e);
    // Sixteen points with an inner radius close to the outer one give a scalloped rim instead of a
    // star. The smooth disc of 0.78 r then covers its middle.
    p.star(cx, cy, r * 1.02, r * 0.88, 16, 0);
    p.fillStroke(gold.darker(0.15), gold.darker(0.6), 2);
    p.ellipse(cx, cy, r * 0.78, r * 0.78);
    p.radialFill(cx - r * 0.25, cy - r * 0.25, r, gold.lighter(0.5), gold.darker(0.25));
    p.set(gold.darker(0.6));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    Rgba emblem = locked ? Rgba::hex(0x9a9a9a) : medalColour(m);
    symbol(p, medalSymbol(m), cx, cy, r * 1.0, emblem);
    if (locked) {
        // The veil's radius of 1.05 r covers the rim, which reaches 1.02 r, and dims emblems such
        // as the coin or the crown that ignore the grey passed to symbol. It does not cover the
        // ribbon above, which is darkened separately. The padlock comes last so that it stays
        // bright.
        p.ellipse(cx, cy, r * 1.05, r * 1.05);
        p.set(Rgba(0, 0, 0, 0.35));
        cairo_fill(p.cr);
        symbol(p, "lock", cx, cy + r * 0.1, r * 0.9, Rgba::hex(0xf2c12e));
    }
}

void lookMedal(Painter& p) {
    int m = p.integer("m", 1);
    bool locked = p.flag("locked");
    // The two limits keep the medal inside the picture. When the height decides, the ribbon's top
    // is at 0.62 - 1.85 * 0.3 = 0.065 of the height and the rim's bottom at 0.62 + 1.02 * 0.3 =
    // 0.926.
    double r = std::min(p.w * 0.4, p.h * 0.3);
    drawMedal(p, p.w / 2, p.h * 0.62, r, m, locked);
}

void lookSubMedal(Painter& p) {
    int m = p.integer("m", 1);
    double s = std::min(p.w, p.h);
    p.ellipse(p.w / 2, p.h / 2, s * 0.44, s * 0.44);
    Rgba c = medalColour(m);
    p.radialFill(p.w / 2 - s * 0.1, p.h / 2 - s * 0.1, s * 0.55, c.lighter(0.45), c.darker(0.2));
    p.set(Rgba::hex(0xf2c12e));
    cairo_set_line_width(p.cr, std::max(2.0, s * 0.06));
    cairo_stroke(p.cr);
    // The pale emblem colour shows only on the heart, the shield and the star; the other four
    // medal symbols bring their own colours.
    symbol(p, medalSymbol(m), p.w / 2, p.h / 2, s * 0.55, Rgba::hex(0xfff3c0));
}

// --- store and selection icons -------------------------------------------------------------------------

// A store icon: a symbol (or a nested creature or weapon drawing) on a framed square, with a badge text.
void lookStoreIcon(Painter& p) {
    double s = std::min(p.w, p.h);
    Rgba bg = p.colour("colour", Rgba::hex(0x2a4a6a));
    p.roundedRect(2, 2, p.w - 4, p.h - 4, s * 0.16);
    p.radialFill(p.w / 2, p.h * 0.35, s * 0.8, bg.lighter(0.35), bg.darker(0.3));
    p.set(Rgba::hex(0xe8b923));
    cairo_set_line_width(p.cr, std::max(2.0, s * 0.04));
    cairo_stroke(p.cr);
    std::string draw = p.str("draw");
    std::string sym = p.str("symbol");
    std::string second = p.str("draw2");
    // A nested drawing takes precedence over a symbol, and draw2 counts only when draw is given
    // too. With neither, the framed square stays empty apart from the badge.
    if (!draw.empty()) {
        if (second.empty()) {
            // The drawing's box ends 0.2 s above the lower edge, which leaves that strip mostly to
            // the badge.
            drawNested(p, draw, s * 0.12, s * 0.08, p.w - s * 0.24, p.h - s * 0.28);
        } else {
            drawNested(p, draw, s * 0.05, s * 0.12, p.w * 0.55, p.h * 0.55);
            // The second drawing lies lower and further right and is painted over the first. On a
            // 100 by 100 icon the boxes span 5 to 60 and 42 to 97 across, so they overlap by 18.
            drawNested(p, second, p.w * 0.42, s * 0.3, p.w * 0.55, p.h * 0.55);
        }
    } else if (!sym.empty()) {
        symbol(p, sym, p.w / 2, p.h * 0.45, s * 0.62, p.colour("symbolcolour", Rgba::hex(0xf4d03f)));
    }
    std::string badge = p.str("badge");
    if (!badge.empty()) {
        p.text(badge, p.w / 2, p.h * 0.82, s * 0.24, p.w * 0.9, Rgba(1, 1, 1), Rgba(0, 0, 0, 0.85), 1.8);
    }
}

void lookMusicIcon(Painter& p) {
    int i = p.integer("i", 1);
    static const unsigned colours[3] = {0xe8772a, 0x2a9dd8, 0x8a5ad8};
    // Only the colour choice is clamped to 1..3; the number printed in the corner is i as it was
    // given.
    Rgba c = Rgba::hex(colours[std::clamp(i, 1, 3) - 1]);
    double s = std::min(p.w, p.h);
    p.roundedRect(2, 2, p.w - 4, p.h - 4, s * 0.2);
    p.radialFill(p.w / 2, p.h / 2, s * 0.7, c.lighter(0.4), c.darker(0.3));
    p.set(c.darker(0.6));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    symbol(p, "music", p.w * 0.45, p.h * 0.45, s * 0.6, Rgba(1, 1, 1));
    p.text(std::to_string(i), p.w * 0.78, p.h * 0.78, s * 0.3, 0, Rgba(1, 1, 1), c.darker(0.6), 1.5);
}

// --- HUD parts -----------------------------------------------------------------------------------------

void lookPowerButton(Painter& p) {
    // The round slot that holds the bomb or the saw in the corners of a battle.
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2 - 3;
    p.ellipse(cx + 2, cy + 3, r, r);
    p.set(Rgba(0, 0, 0, 0.35));
    cairo_fill(p.cr);
    p.ellipse(cx, cy, r, r);
    p.radialFill(cx - r * 0.3, cy - r * 0.3, r * 1.3, Rgba::hex(0xb4b0a8), Rgba::hex(0x5e5a52));
    p.set(Rgba::hex(0x2e2a24));
    cairo_set_line_width(p.cr, 3);
    cairo_stroke(p.cr);
    p.ellipse(cx, cy, r * 0.74, r * 0.74);
    p.radialFill(cx, cy, r * 0.74, Rgba::hex(0x3a3a3a), Rgba::hex(0x1a1a1a));
    p.set(Rgba::hex(0xe8b923));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    // A notch on one side, so the mirrored copy for the bomb reads as the other hand.
    p.ellipse(cx + r * 0.78, cy - r * 0.55, r * 0.16, r * 0.16);
    p.fillStroke(Rgba::hex(0xe8b923), Rgba::hex(0x8a6000), 1.5);
}

void lookSuperButton(Painter& p) {
    // The super-fireball button: a tall capsule; fill=0..1 draws the charge (for help pictures).
    double fill = p.num("fill", -1);
    double x = p.w * 0.12, y = p.h * 0.04, bw = p.w * 0.76, bh = p.h * 0.92;
    p.roundedRect(x, y, bw, bh, bw / 2);
    p.linearFill(x, 0, x + bw, 0, Rgba::hex(0x8a8680), Rgba::hex(0x4e4a44));
    p.set(Rgba::hex(0x2e2a24));
    cairo_set_line_width(p.cr, 3);
    cairo_stroke(p.cr);
    double ix = x + bw * 0.2, iy = y + bh * 0.1, iw = bw * 0.6, ih = bh * 0.8;
    p.roundedRect(ix, iy, iw, ih, iw / 2);
    p.set(Rgba::hex(0x1a1614));
    cairo_fill(p.cr);
    if (fill > 0) {
        cairo_save(p.cr);
        p.roundedRect(ix, iy, iw, ih, iw / 2);
        // The charge is a plain rectangle, and the clip gives it the window's round ends. It also
        // cuts off the part below the window and anything above it when fill exceeds 1.
        cairo_clip(p.cr);
        // Measured from the top, so a higher charge moves the edge up. In a picture 200 high the
        // window starts at 26.4 and is 147.2 high; fill = 0.25 puts the edge at 26.4 + 110.4 =
        // 136.8.
        double top = iy + ih * (1 - fill);
        cairo_rectangle(p.cr, ix, top, iw, ih);
        // The gradient covers the whole window and not just the filled part, so a low charge shows
        // only the red end and the yellow appears as it nears full.
        p.linearFill(0, iy + ih, 0, iy, Rgba::hex(0xd8321a), Rgba::hex(0xffe066));
        // The clip has to be lifted before the flame is drawn, or the window's edge could cut it.
        cairo_restore(p.cr);
        symbol(p, "flame", p.w / 2, p.h * 0.5, iw * 0.9, Rgba::hex(0xffe066));
    }
}

void lookSuperBar(Painter& p) {
    p.roundedRect(1, 1, p.w - 2, p.h - 2, p.w / 2);
    p.linearFill(0, p.h, 0, 0, Rgba::hex(0xd8321a), Rgba::hex(0xffe066));
    // The gradient fill leaves the capsule in the current path, and this discards it so that it
    // does not become part of the lines that follow.
    cairo_new_path(p.cr);
    for (int k = 0; k < 5; ++k) {
        double y = p.h * (0.15 + 0.18 * k);
        p.line(p.w * 0.2, y, p.w * 0.8, y, Rgba(1, 1, 1, 0.25), 1.5);
    }
}

void lookSuperSlot(Painter& p) {
    // The frame drawn over the meter: a rim with a see-through window and a flame mark at the top.
    double x = 2, y = 2, bw = p.w - 4, bh = p.h - 4;
    cairo_save(p.cr);
    p.roundedRect(x, y, bw, bh, bw / 2);
    // Under the even-odd rule the area inside both rectangles counts as outside, which makes the
    // inner one a hole for the meter to show through. Both must be in the same path when the fill
    // runs, so nothing may clear it between the two calls.
    cairo_set_fill_rule(p.cr, CAIRO_FILL_RULE_EVEN_ODD);
    p.roundedRect(x + bw * 0.2, y + bh * 0.08, bw * 0.6, bh * 0.84, bw * 0.3);
    p.linearFill(0, 0, p.w, 0, Rgba::hex(0xe8b923), Rgba::hex(0x8a6000));
    cairo_restore(p.cr);
    // cairo_restore brings back the fill rule but not the path, which is no part of the saved
    // state. It is cleared here so that only the outer capsule, added again below, gets the dark
    // outline.
    cairo_new_path(p.cr);
    p.roundedRect(x, y, bw, bh, bw / 2);
    p.set(Rgba::hex(0x4a3000));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    p.roundedRect(x + bw * 0.26, y + bh * 0.1, bw * 0.12, bh * 0.7, bw * 0.06);
    p.set(Rgba(1, 1, 1, 0.3));
    cairo_fill(p.cr);
}

void lookMeter(Painter& p) {
    std::string part = p.str("part", "back");
    Rgba c = p.colour("colour", Rgba::hex(0xffd23f));
    double r = p.h / 2;
    // The three parts are separate pictures of equal proportions meant to be stacked: "back" is
    // the dark trough, "front" only a rim and a gloss with a see-through middle, and any other
    // value the coloured filling. Only the filling uses the colour parameter.
    if (part == "back") {
        p.roundedRect(1, 1, p.w - 2, p.h - 2, r);
        p.linearFill(0, 0, 0, p.h, Rgba::hex(0x2a2420, 0.9), Rgba::hex(0x4a4038, 0.9));
        p.set(Rgba::hex(0x100c08));
        cairo_set_line_width(p.cr, 2);
        cairo_stroke(p.cr);
    } else if (part == "front") {
        // An inset of 1.5 is half of the 3-unit stroke, so the rim's outer edge meets the
        // picture's edge without being cut off.
        p.roundedRect(1.5, 1.5, p.w - 3, p.h - 3, r);
        p.set(Rgba::hex(0xe8b923));
        cairo_set_line_width(p.cr, 3);
        cairo_stroke(p.cr);
        p.roundedRect(p.h * 0.4, p.h * 0.18, p.w - p.h * 0.8, p.h * 0.2, p.h * 0.1);
        p.set(Rgba(1, 1, 1, 0.3));
        cairo_fill(p.cr);
    } else {
        p.roundedRect(0, 0, p.w, p.h, r);
        p.linearFill(0, 0, 0, p.h, c.lighter(0.35), c.darker(0.25));
        cairo_new_path(p.cr);
    }
}

void lookShieldIcon(Painter& p) {
    double s = std::min(p.w, p.h);
    symbol(p, "shield", p.w / 2, p.h * 0.45, s * 0.95, Rgba::hex(0x4ac6e8));
    // The word shares the shield's centre at 0.45 of the height; moving one means moving the
    // other.
    p.text("FOOD", p.w / 2, p.h * 0.45, s * 0.2, s * 0.6, Rgba(1, 1, 1), Rgba::hex(0x1a4a6a), 1.2);
}

// --- signs, pictures and characters --------------------------------------------------------------------

void lookSign(Painter& p) {
    std::string caption = p.str("caption");
    Rgba c = p.colour("colour", Rgba::hex(0xffd23f));
    p.text(caption, p.w / 2, p.h / 2, p.h * 0.62, p.w * 0.95, c, Rgba::hex(0x6a1a00),
           std::max(1.5, p.h * 0.07));
}

void lookLoading(Painter& p) {
    drawPanel(p, 0, 0, p.w, p.h, "wood");
    p.text(p.str("caption", "LOADING..."), p.w * 0.58, p.h * 0.48, p.h * 0.3, p.w * 0.65,
           Rgba::hex(0x5a3212));
    // The ant goes on last so that the panel does not cover it. Its box is sized by the height but
    // placed by the width, and the caption is centred at 0.58 of the width to leave it the left
    // side.
    drawNested(p, "look=ant kind=warrior pose=walk i=2", p.w * 0.06, p.h * 0.18, p.h * 0.5, p.h * 0.64);
}

void lookLogo(Painter& p) {
    std::string caption = p.str("caption", "OXU");
    // A red ant on each side of the big letters.
    drawNested(p, "look=ant kind=warrior pose=walk i=1", 0, p.h * 0.1, p.w * 0.2, p.h * 0.8);
    drawNested(p, "look=ant kind=defender pose=idle i=2", p.w * 0.8, p.h * 0.1, p.w * 0.2, p.h * 0.8);
    // The ants take the outer fifths of the picture, and the caption's width of 0.62 spans 0.19 to
    // 0.81 between them. It is drawn after them, so the letters stay on top where they touch.
    p.text(caption, p.w / 2, p.h * 0.46, p.h * 0.72, p.w * 0.62, Rgba::hex(0xffd23f), Rgba::hex(0x6a1a00),
           p.h * 0.045);
    std::string tag = p.str("tagline");
    if (!tag.empty())
        p.text(tag, p.w / 2, p.h * 0.86, p.h * 0.14, p.w * 0.7, Rgba(1, 1, 1), Rgba(0, 0, 0, 0.8), 2);
}

void lookPushHolder(Painter& p) {
    // A hanging notice board that swings in on its ropes.
    int i = p.integer("i", 1);
    // The frame number sets the tilt through a sine, so successive frames lean by different
    // amounts and to either side. It stays within 0.06 radians, about 3.4 degrees; i = 1 gives
    // 0.053.
    double swing = std::sin(i * 1.1) * 0.06;
    cairo_save(p.cr);
    // Moving the origin to the middle of the top edge before turning, and back afterwards, makes
    // that point the pivot. The ropes and the board then swing as one from where they hang.
    cairo_translate(p.cr, p.w / 2, 0);
    cairo_rotate(p.cr, swing);
    cairo_translate(p.cr, -p.w / 2, 0);
    p.line(p.w * 0.25, 0, p.w * 0.25, p.h * 0.3, Rgba::hex(0x8a6a3a), 3);
    p.line(p.w * 0.75, 0, p.w * 0.75, p.h * 0.3, Rgba::hex(0x8a6a3a), 3);
    // The board starts at 0.25 of the height while the ropes run to 0.3, so it hides their lower
    // ends. It must be drawn after them.
    drawPanel(p, p.w * 0.05, p.h * 0.25, p.w * 0.9, p.h * 0.72, "wood");
    std::string caption = i >= 6 ? "NEW!" : "NEWS";
    p.text(caption, p.w / 2, p.h * 0.6, p.h * 0.26, p.w * 0.7, Rgba::hex(0xc8322b), Rgba(1, 1, 1, 0.8), 1.5);
    cairo_restore(p.cr);
}

void lookCharacter(Painter& p) {
    std::string drawing = p.str("draw", "look=ant kind=warrior pose=walk i=2");
    // The ground shadow goes first so that the figure stands on it. The figure's box ends at 0.92
    // of the height, near the shadow's lower edge at 0.93.
    p.ellipse(p.w / 2, p.h * 0.86, p.w * 0.36, p.h * 0.07);
    p.set(Rgba(0, 0, 0, 0.3));
    cairo_fill(p.cr);
    drawNested(p, drawing, 0, 0, p.w, p.h * 0.92);
}

// The credits: headings (lines starting with "= ") and plain lines, centred, on a see-through picture.
void lookTextPage(Painter& p) {
    std::string text = readArtText(p, p.str("textfile"));
    std::istringstream in(text);
    std::string line;
    double y = p.h * 0.04;
    double lineH = p.num("lineheight", 34);
    while (std::getline(in, line)) {
        // getline leaves the carriage return of a Windows line ending in place. Without this, a
        // blank line would not count as empty and would take a full line's height.
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Giving rfind the position 0 tests only the start of the line, so "= " further along does
        // not make a heading.
        if (line.rfind("= ", 0) == 0) {
            y += lineH * 0.5;
            p.text(line.substr(2), p.w / 2, y, lineH * 0.8, p.w * 0.92, Rgba::hex(0xffd23f),
                   Rgba::hex(0x4a2000), 2);
            y += lineH * 1.1;
        } else if (line.empty()) {
            y += lineH * 0.5;
        } else {
            p.text(line, p.w / 2, y, lineH * 0.6, p.w * 0.92, Rgba(1, 1, 1), Rgba(0, 0, 0, 0.7), 1.5,
                   "DejaVuSans");
            y += lineH;
        }
        // By now y is the position of the next line, so the warning comes once the space below the
        // text is used up, even if the last line itself still fitted. On a picture 1000 high, a
        // plain line at 970 moves y to 1004 and triggers it. The remaining lines are not drawn.
        if (y > p.h) {
            p.warn("the text does not fit the picture");
            break;
        }
    }
}

// The encyclopedia content: one entry per line of the text file, "look parameters ; name ; text".
void lookEncyclopedia(Painter& p) {
    std::string text = readArtText(p, p.str("textfile"));
    std::istringstream in(text);
    std::string line;
    std::vector<std::vector<std::string>> entries;
    while (std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Blank lines and lines starting with # are skipped, so the text file can hold notes.
        if (line.empty() || line[0] == '#') continue;
        std::vector<std::string> parts = splitList(line, ';');
        for (auto& s : parts) {
            size_t a = s.find_first_not_of(' ');
            size_t b = s.find_last_not_of(' ');
            // The parts are trimmed in place through the reference. Only spaces are removed, and a
            // part made up of nothing but spaces becomes empty instead of passing npos to substr.
            s = a == std::string::npos ? "" : s.substr(a, b - a + 1);
        }
        // Lines with fewer than three parts are dropped without a warning. As splitList omits an
        // empty last item, "look=x;Name;" counts as two. Parts after the third are not used, so a
        // description must not contain a semicolon.
        if (parts.size() >= 3) entries.push_back(parts);
    }
    if (entries.empty()) return;
    // The entries share the height equally, so adding a line to the file makes each row lower
    // unless the picture grows as well. Ten entries in 2000 give rows of 200.
    double rowH = p.h / entries.size();
    for (size_t k = 0; k < entries.size(); ++k) {
        double y = k * rowH;
        p.roundedRect(6, y + 6, p.w - 12, rowH - 12, 16);
        p.linearFill(0, y, 0, y + rowH, Rgba::hex(0xf3e6c4, 0.95), Rgba::hex(0xe0cc9a, 0.95));
        p.set(Rgba::hex(0x7a4a22));
        cairo_set_line_width(p.cr, 3);
        cairo_stroke(p.cr);
        // The picture is square, at most 120, and keeps 15 units free above and below in lower
        // rows. Rows have to be higher than 30 for it to have any size. In a row of 200 it is 120
        // wide and the text starts at 160.
        double pic = std::min(rowH - 30, 120.0);
        drawNested(p, entries[k][0], 20, y + (rowH - pic) / 2, pic, pic);
        double tx = 40 + pic;
        p.textLeft(entries[k][1], tx, y + rowH * 0.3, 26, Rgba::hex(0x7a1a0a), "DejaVuSans-Bold");
        // The description, wrapped to the row's width.
        std::istringstream words(entries[k][2]);
        std::string word, current;
        double ty = y + rowH * 0.3 + 34;
        double maxW = p.w - tx - 24;
        // Draws the collected words as one line, moves down by 24 and starts afresh. With nothing
        // collected it does nothing, so a call never leaves a blank line. Wrapping does not look
        // at the row's height, so long descriptions need taller rows.
        auto flush = [&]() {
            if (current.empty()) return;
            p.textLeft(current, tx, ty, 18, Rgba::hex(0x3a2210));
            ty += 24;
            current.clear();
        };
        while (words >> word) {
            std::string trial = current.empty() ? word : current + " " + word;
            // The size measured here has to match the size that flush draws with, or lines would
            // break in the wrong place. A single word wider than maxW finds current empty, so it
            // gets a line of its own and is not split.
            if (p.textWidth(trial, 18, "DejaVuSans") > maxW) {
                flush();
                current = word;
            } else {
                current = trial;
            }
        }
        // The loop flushes only when a word does not fit, so the last line is still waiting here
        // and would otherwise be lost.
        flush();
    }
}

void lookHelpArt(Painter& p) {
    std::string what = p.str("what");
    if (what == "swipe-arrow") {
        // A curved arrow: swipe upwards through a blue ant.
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, p.w * 0.3, p.h * 0.95);
        cairo_curve_to(p.cr, p.w * 0.2, p.h * 0.6, p.w * 0.4, p.h * 0.35, p.w * 0.55, p.h * 0.22);
        p.set(Rgba::hex(0x6a1a00));
        cairo_set_line_width(p.cr, p.w * 0.16);
        cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
        // The same curve is stroked twice, first wide and dark, then narrower and yellow, which
        // leaves an outline 0.03 of the width on each side. The arrow's head is painted afterwards
        // to cover the end of the shaft.
        cairo_stroke_preserve(p.cr);
        p.set(Rgba::hex(0xffd23f));
        cairo_set_line_width(p.cr, p.w * 0.1);
        cairo_stroke(p.cr);
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, p.w * 0.78, p.h * 0.05);
        cairo_line_to(p.cr, p.w * 0.4, p.h * 0.12);
        cairo_line_to(p.cr, p.w * 0.66, p.h * 0.38);
        cairo_close_path(p.cr);
        p.fillStroke(Rgba::hex(0xffd23f), Rgba::hex(0x6a1a00), 2);
    } else if (what == "pointer-arrow") {
        symbol(p, "arrow-right", p.w / 2, p.h / 2, std::min(p.w, p.h * 2) * 0.95, Rgba::hex(0xffd23f));
    } else if (what == "saw-slice") {
        drawNested(p, "look=ant kind=warrior pose=dead", p.w * 0.05, p.h * 0.3, p.w * 0.28, p.h * 0.55);
        drawNested(p, "look=ant kind=sprinter pose=walk i=1", p.w * 0.62, p.h * 0.35, p.w * 0.28, p.h * 0.55);
        // The blade comes after both ants and so lies over them. Its box uses the width for both
        // sides to keep it round in a picture that is not square.
        drawNested(p, "look=sawblade skin=normal", p.w * 0.3, p.h * 0.05, p.w * 0.42, p.w * 0.42);
        for (int k = 0; k < 3; ++k) {
            p.line(p.w * (0.2 + 0.25 * k), p.h * 0.9, p.w * (0.3 + 0.25 * k), p.h * 0.75, Rgba(1, 1, 1, 0.8),
                   3);
        }
    } else if (what == "bomb-blast") {
        drawNested(p, "look=explosion skin=normal i=3", 0, 0, p.w, p.h);
        drawNested(p, "look=burn i=3", p.w * 0.2, p.h * 0.5, p.w * 0.25, p.h * 0.3);
        drawNested(p, "look=burn i=5", p.w * 0.55, p.h * 0.2, p.w * 0.25, p.h * 0.3);
    } else if (what == "weapon-button") {
        // The slot is nested under the name registered in addUiLooks, so renaming that entry means
        // changing this text too. The weapon is then drawn over the middle 60% of it.
        drawNested(p, "look=powerbutton", 0, 0, p.w, p.h);
        drawNested(p, p.str("draw", "look=bomb skin=normal"), p.w * 0.2, p.h * 0.2, p.w * 0.6, p.h * 0.6);
    } else {
        p.warn("unknown help picture \"" + what + "\"");
    }
}

}  // namespace

// Fills the table that ties each look's name to its drawing function. The functions are local to
// this file, so a look that is added above can be reached from outside only once it has an entry
// here.
void addUiLooks(LookTable& t) {
    t["button"] = lookButton;
    t["stone"] = lookStone;
    t["panel"] = lookPanel;
    t["bar"] = lookBar;
    t["ribbon"] = lookRibbon;
    t["tab"] = lookTab;
    t["icon"] = lookIcon;
    t["leafdeco"] = lookLeafDeco;
    t["medal"] = lookMedal;
    t["submedal"] = lookSubMedal;
    t["storeicon"] = lookStoreIcon;
    t["musicicon"] = lookMusicIcon;
    t["powerbutton"] = lookPowerButton;
    t["superbutton"] = lookSuperButton;
    t["superbar"] = lookSuperBar;
    t["superslot"] = lookSuperSlot;
    t["meter"] = lookMeter;
    t["shieldicon"] = lookShieldIcon;
    t["sign"] = lookSign;
    t["loading"] = lookLoading;
    t["logo"] = lookLogo;
    t["pushholder"] = lookPushHolder;
    t["character"] = lookCharacter;
    t["textpage"] = lookTextPage;
    t["encyclopedia"] = lookEncyclopedia;
    t["helpart"] = lookHelpArt;
}

}  // namespace assetgen
