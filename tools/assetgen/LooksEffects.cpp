// Weapons, blasts, fire, holes, the shock wave, food and the small animated details of the battlefields.

#include <algorithm>
#include <cmath>

#include "Looks.h"

namespace assetgen {

namespace {

// The path is only built here, not painted: the caller has to fill or stroke it. Each lobe takes
// one value from r, so changing the number of lobes shifts every later draw from the same
// generator. lobes must be at least 3 to enclose an area, and 0 would divide by zero in mid. With
// rough at 0.18 a corner lies between 0.82 and 1.18 times the radii.
void blobPath(Painter& p, double cx, double cy, double rx, double ry, int lobes, double rough, Random& r) {
    // A smooth closed curve through the midpoints of a jittered polygon.
    std::vector<double> px(lobes), py(lobes);
    for (int k = 0; k < lobes; ++k) {
        double a = k * 2 * M_PI / lobes;
        double f = 1.0 + r.range(-rough, rough);
        px[k] = cx + std::cos(a) * rx * f;
        py[k] = cy + std::sin(a) * ry * f;
    }
    // Midpoint between corner k and the next one. The modulo makes the last corner pair up with
    // corner 0, which closes the ring.
    auto mid = [&](int k, double& x, double& y) {
        int j = (k + 1) % lobes;
        x = (px[k] + px[j]) / 2;
        y = (py[k] + py[j]) / 2;
    };
    cairo_new_path(p.cr);
    double mx, my;
    // The curve starts at the midpoint between the last and the first corner, which is also where
    // the final pass of the loop ends. With 9 lobes it starts between corners 8 and 0, and pass 8
    // comes back to that same point, so the seam is smooth.
    mid(lobes - 1, mx, my);
    cairo_move_to(p.cr, mx, my);
    for (int k = 0; k < lobes; ++k) {
        double nx, ny;
        mid(k, nx, ny);
        // Cairo has only cubic curves, so the quadratic curve with corner k as its control point
        // is converted: each cubic control point lies two thirds of the way from an end point to
        // the corner. Neighbouring curves share a tangent at the midpoints, so the outline has no
        // kinks.
        cairo_curve_to(p.cr, mx + 2.0 / 3 * (px[k] - mx), my + 2.0 / 3 * (py[k] - my),
                       nx + 2.0 / 3 * (px[k] - nx), ny + 2.0 / 3 * (py[k] - ny), nx, ny);
        mx = nx;
        my = ny;
    }
    cairo_close_path(p.cr);
}

// Fills a star-like ring of flame tips. The colours come as outer, then inner, the reverse of the
// order radialFill is given below, so take care when adding a call.
void flameRing(Painter& p, double cx, double cy, double r, int tongues, double phase, const Rgba& outer,
               const Rgba& inner) {
    cairo_new_path(p.cr);
    // Even steps are tips and odd steps are the notches between them, at 0.72 r. Tips vary between
    // 0.88 r and 1.12 r through the sine, which needs no random numbers and changes with phase, so
    // the flames flicker from frame to frame. With 9 tongues the loop places 19 points, 20 degrees
    // apart.
    for (int k = 0; k <= tongues * 2; ++k) {
        double a = k * M_PI / tongues + phase;
        double rr = (k % 2 == 0) ? r * (1.0 + 0.12 * std::sin(k * 1.7 + phase * 3)) : r * 0.72;
        double x = cx + std::cos(a) * rr;
        double y = cy + std::sin(a) * rr;
        if (k == 0) {
            cairo_move_to(p.cr, x, y);
        } else {
            cairo_line_to(p.cr, x, y);
        }
    }
    cairo_close_path(p.cr);
    p.radialFill(cx, cy, r, inner, outer);
    // Drops the flame outline so that the caller's next shape does not get joined to it.
    cairo_new_path(p.cr);
}

void drawSkull(Painter& p, double cx, double cy, double r) {
    p.ellipse(cx, cy - r * 0.1, r, r * 0.9);
    p.fillStroke(Rgba::hex(0xf4efe6), Rgba::hex(0x5a4a3a), std::max(1.0, r * 0.08));
    p.roundedRect(cx - r * 0.55, cy + r * 0.45, r * 1.1, r * 0.5, r * 0.15);
    p.fillStroke(Rgba::hex(0xf4efe6), Rgba::hex(0x5a4a3a), std::max(1.0, r * 0.08));
    for (int side = -1; side <= 1; side += 2) {
        p.ellipse(cx + side * r * 0.38, cy, r * 0.26, r * 0.3);
        p.set(Rgba::hex(0x1a1010));
        cairo_fill(p.cr);
    }
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, cx, cy + r * 0.22);
    cairo_line_to(p.cr, cx - r * 0.12, cy + r * 0.42);
    cairo_line_to(p.cr, cx + r * 0.12, cy + r * 0.42);
    cairo_close_path(p.cr);
    p.set(Rgba::hex(0x1a1010));
    cairo_fill(p.cr);
    // Three upright strokes from 0.5 r to 0.9 r below the centre, just inside the jaw, which spans
    // 0.45 r to 0.95 r.
    for (int k = -1; k <= 1; ++k)
        p.line(cx + k * r * 0.22, cy + r * 0.5, cx + k * r * 0.22, cy + r * 0.9, Rgba::hex(0x5a4a3a),
               std::max(0.8, r * 0.06));
}

// A fireball (small, thrown by the blue ants) or the super fireball (large, flying up with its tail
// below it), plain or as a flaming skull.
void lookFireball(Painter& p) {
    std::string style = p.str("style", "normal");
    std::string size = p.str("size", "small");
    int i = p.integer("i", 1);
    int n = p.integer("n", 1);
    // i counts from 1, so the first frame has phase 0. The whole series turns by a fifth of a
    // circle, and the tail multiplies by 5 again, so its sway makes one full period in n frames
    // and loops. With n = 5 and i = 2 the phase is about 0.251 and the tail's angle 1.257, or 72
    // degrees. The max keeps an n of 0 from dividing by zero.
    double phase = (i - 1) * 2 * M_PI / std::max(1, n) / 5;
    // Paints one ball from back to front: tail, wide faint flames, narrower bright flames, then
    // the skull or the hot core. The ball's cx is mixed into the angles so that the three balls of
    // the super fireball do not flicker in step.
    auto ball = [&](double cx, double cy, double r, bool skull, bool tail) {
        if (tail) {
            // The tail streams down behind the ball: the super fireball flies up.
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, cx - r * 0.95, cy);
            cairo_curve_to(p.cr, cx - r * 0.8, cy + r * 1.2, cx - r * 0.2 + std::sin(phase * 5 + cx) * 2,
                           cy + r * 1.6, cx, p.h * 0.99);
            cairo_curve_to(p.cr, cx + r * 0.2 + std::cos(phase * 5 + cx) * 2, cy + r * 1.6, cx + r * 0.8,
                           cy + r * 1.2, cx + r * 0.95, cy);
            cairo_close_path(p.cr);
            // The gradient runs from the ball's centre to the bottom of the picture and ends fully
            // transparent, so the tail has no visible lower edge.
            p.linearFill(cx, cy, cx, p.h, Rgba::hex(0xffb52e, 0.95), Rgba::hex(0xd8321a, 0.0));
            cairo_new_path(p.cr);
        }
        flameRing(p, cx, cy, r * 1.35, 9, phase + cx, Rgba::hex(0xe8401c, 0.0), Rgba::hex(0xff8a1e, 0.95));
        // The negative phase turns this ring against the wider one, and 1.3 times as fast, so the
        // two sets of tongues slide across each other.
        flameRing(p, cx, cy, r * 1.1, 7, -phase * 1.3 - cx, Rgba::hex(0xff6a1a, 0.9),
                  Rgba::hex(0xffd04a, 1.0));
        if (skull) {
            drawSkull(p, cx, cy, r * 0.78);
            // A thin orange glaze over the skull, at 18 percent, makes it look lit by the fire
            // around it instead of pasted on top.
            p.ellipse(cx, cy, r * 1.05, r * 1.05);
            p.set(Rgba::hex(0xff9a2a, 0.18));
            cairo_fill(p.cr);
        } else {
            p.ellipse(cx, cy, r * 0.75, r * 0.75);
            p.radialFill(cx - r * 0.15, cy - r * 0.15, r * 0.8, Rgba::hex(0xfffbe0),
                         Rgba::hex(0xffc23a, 0.9));
            cairo_new_path(p.cr);
        }
    };
    bool skull = style == "skull";
    if (size == "super") {
        // A wall of fire as wide as the picture, its middle ball the largest.
        double cy = p.h * 0.42;
        // The flame tips reach at most 1.35 * 1.12 = 1.512 times r. For the middle ball that is
        // 0.408 of the height, and with its centre at 0.42 the tips stay just under the top edge.
        // A larger r or a smaller cy would cut them off.
        double r = p.h * 0.27;
        ball(p.w * 0.2, cy + p.h * 0.04, r * 0.85, false, true);
        ball(p.w * 0.8, cy + p.h * 0.04, r * 0.85, false, true);
        // The middle ball comes last so that it overlaps its neighbours, and it is the only one
        // that can carry the skull.
        ball(p.w * 0.5, cy, r, skull, true);
    } else {
        // In a picture 100 wide and high, r is 34 and the outer flames have faded to nothing at
        // 45.9, inside the 50 available.
        ball(p.w / 2, p.h / 2, std::min(p.w, p.h) * 0.34, skull, false);
    }
}

// One of the three skin-coloured frames of a bomb blast, growing from 1 to 3.
void lookExplosion(Painter& p) {
    std::string skin = p.str("skin", "normal");
    int i = p.integer("i", 1);
    // The frame count is fixed at 3 and no n is read, so i has to stay within 1 to 3. An i of 4
    // would give a radius larger than the picture and a negative opacity for the ring.
    double t = i / 3.0;
    double cx = p.w / 2;
    double cy = p.h / 2;
    // The radius is 0.55, 0.75 and 0.95 of half the shorter side for frames 1, 2 and 3. In the
    // last frame half the ring's line adds another 0.038, which still fits.
    double r = std::min(p.w, p.h) / 2 * (0.35 + 0.6 * t);
    // These are the normal colours. A skin name that matches none of the branches keeps them and
    // gets no decoration further down.
    Rgba outer = Rgba::hex(0xd8321a), mid = Rgba::hex(0xff8a1e), core = Rgba::hex(0xfff3b0);
    if (skin == "candy") {
        outer = Rgba::hex(0xe8479a), mid = Rgba::hex(0x7fd6f0), core = Rgba::hex(0xfff0fa);
    } else if (skin == "smiley") {
        outer = Rgba::hex(0xf0a81c), mid = Rgba::hex(0xffe14a), core = Rgba::hex(0xffffe0);
    } else if (skin == "spiky") {
        outer = Rgba::hex(0x5b3b8c), mid = Rgba::hex(0xa47ad8), core = Rgba::hex(0xf0e6ff);
    }
    // The shock ring, then the fire cloud.
    p.ellipse(cx, cy, r, r);
    // The ring fades as it grows: its opacity is 0.39, 0.24 and 0.09 over the three frames.
    p.set(outer.lighter(0.3).alpha(0.45 * (1.2 - t)));
    cairo_set_line_width(p.cr, std::max(2.0, r * 0.08));
    cairo_stroke(p.cr);
    // The two clouds take 9 and then 7 values from p.rng before the sprinkles or faces are placed.
    // Changing either lobe count therefore moves those decorations too.
    blobPath(p, cx, cy, r * 0.85, r * 0.85, 9, 0.18, p.rng);
    p.radialFill(cx, cy, r * 0.9, core, outer.alpha(0.85));
    cairo_new_path(p.cr);
    blobPath(p, cx, cy, r * 0.5, r * 0.5, 7, 0.2, p.rng);
    p.radialFill(cx, cy, r * 0.55, core, mid.alpha(0.9));
    cairo_new_path(p.cr);
    if (skin == "candy") {
        Rgba sprinkles[4] = {Rgba::hex(0xffffff), Rgba::hex(0x43c463), Rgba::hex(0xf7e04a),
                             Rgba::hex(0x4a7cf7)};
        for (int k = 0; k < 14; ++k) {
            // Sprinkles lie anywhere between 0.3 r and r from the centre. Each is a line of 5
            // pixels turned one radian away from its direction from the centre, so they do not all
            // point outwards.
            double a = p.rng.range(0, 2 * M_PI);
            double d = p.rng.range(0.3, 1.0) * r;
            double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
            p.line(x, y, x + std::cos(a + 1) * 5, y + std::sin(a + 1) * 5, sprinkles[k % 4], 2.5);
        }
    } else if (skin == "smiley") {
        // The faces increase with the frame: 5, 6 and 7.
        for (int k = 0; k < 4 + i; ++k) {
            double a = p.rng.range(0, 2 * M_PI);
            double d = p.rng.range(0.35, 0.85) * r;
            double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
            double s = r * 0.13;
            p.ellipse(x, y, s, s);
            p.fillStroke(Rgba::hex(0xffe14a), Rgba::hex(0x8a6000), 1);
            p.ellipse(x - s * 0.35, y - s * 0.2, s * 0.12, s * 0.18);
            p.ellipse(x + s * 0.35, y - s * 0.2, s * 0.12, s * 0.18);
            p.set(Rgba::hex(0x3a2a00));
            cairo_fill(p.cr);
            cairo_new_path(p.cr);
            // In Cairo y grows downwards, so an arc from 0.3 to pi - 0.3 passes through the bottom
            // of the circle and gives a smile. Swapping the angles would draw the long way round
            // over the top.
            cairo_arc(p.cr, x, y + s * 0.05, s * 0.55, 0.3, M_PI - 0.3);
            p.set(Rgba::hex(0x3a2a00));
            cairo_set_line_width(p.cr, 1.2);
            cairo_stroke(p.cr);
        }
    } else if (skin == "spiky") {
        for (int k = 0; k < 10; ++k) {
            // The spikes fly outwards as t grows, and the added t, in radians, turns the whole
            // wreath a little in each frame.
            double a = k * 2 * M_PI / 10 + t;
            double d = r * (0.6 + 0.35 * t);
            double x = cx + std::cos(a) * d, y = cy + std::sin(a) * d;
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, x + std::cos(a) * r * 0.25, y + std::sin(a) * r * 0.25);
            // 1.6 is close to a quarter turn in radians, so the two base corners lie across the
            // spike's direction, 0.06 r to either side, while the tip points away from the centre.
            cairo_line_to(p.cr, x + std::cos(a + 1.6) * r * 0.06, y + std::sin(a + 1.6) * r * 0.06);
            cairo_line_to(p.cr, x - std::cos(a + 1.6) * r * 0.06, y - std::sin(a + 1.6) * r * 0.06);
            cairo_close_path(p.cr);
            p.fillStroke(Rgba::hex(0xc9ced6), Rgba::hex(0x3a3f46), 1);
        }
    }
}

void lookSmoke(Painter& p) {
    double cx = p.w / 2, cy = p.h / 2;
    for (int k = 0; k < 9; ++k) {
        double a = k * 2 * M_PI / 9;
        // The puffs sit 0.22 of the shorter side from the centre and are at most 0.24 wide in
        // radius, so they reach 0.46 and stay inside the picture. Neighbours are only about 0.15
        // apart while the smallest radius is 0.16, so they always overlap.
        double d = std::min(p.w, p.h) * 0.22;
        double r = std::min(p.w, p.h) * p.rng.range(0.16, 0.24);
        p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r, r);
        p.radialFill(cx + std::cos(a) * d, cy + std::sin(a) * d, r, Rgba::hex(0x8a8580, 0.9),
                     Rgba::hex(0x5a5550, 0.15));
        cairo_new_path(p.cr);
    }
    // Covers the middle, where the ring of puffs can leave a gap.
    p.ellipse(cx, cy, p.w * 0.28, p.h * 0.28);
    p.radialFill(cx, cy, p.w * 0.3, Rgba::hex(0x7a7570, 0.9), Rgba::hex(0x5a5550, 0.4));
}

void lookCrater(Painter& p) {
    double cx = p.w / 2, cy = p.h / 2;
    for (int k = 0; k < 12; ++k) {
        // The cracks are 30 degrees apart, about 0.52 radians. The jitter brings two neighbours
        // closer by at most 0.4, so they never swap places.
        double a = k * 2 * M_PI / 12 + p.rng.range(-0.2, 0.2);
        double len = std::min(p.w, p.h) * p.rng.range(0.3, 0.46);
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, cx, cy);
        // The halfway point is turned by 0.1 radians, which puts a bend in each crack.
        double mx = cx + std::cos(a + 0.1) * len * 0.5, my = cy + std::sin(a + 0.1) * len * 0.5;
        cairo_line_to(p.cr, mx, my);
        cairo_line_to(p.cr, cx + std::cos(a) * len, cy + std::sin(a) * len);
        p.set(Rgba::hex(0x1a1410, 0.7));
        cairo_set_line_width(p.cr, 2);
        cairo_stroke(p.cr);
    }
    // Painted after the cracks so that it darkens their inner ends and they seem to come out from
    // under the pit.
    blobPath(p, cx, cy, p.w * 0.3, p.h * 0.26, 10, 0.15, p.rng);
    p.radialFill(cx, cy, p.w * 0.32, Rgba::hex(0x0d0a08, 0.85), Rgba::hex(0x3a2e24, 0.55));
    cairo_new_path(p.cr);
    p.ellipse(cx, cy, p.w * 0.13, p.h * 0.1);
    p.set(Rgba::hex(0x050404, 0.8));
    cairo_fill(p.cr);
}

// The Queen's shock wave: a ring that widens across the frame, frame by frame.
void lookShockwave(Painter& p) {
    int i = p.integer("i", 1);
    int n = p.integer("n", 1);
    // i counts from 1, so t ends at exactly 1 in the last frame. With n = 5 the ring starts at
    // 0.25 + 0.75 * 0.2 = 0.4 of its full size and grows to all of it.
    double t = static_cast<double>(i) / std::max(1, n);
    double cx = p.w / 2, cy = p.h / 2;
    double rx = p.w * 0.48 * (0.25 + 0.75 * t);
    double ry = p.h * 0.48 * (0.25 + 0.75 * t);
    p.ellipse(cx, cy, rx, ry);
    // The haze is clear in the middle and strongest at the rim, and its strength falls to 0.035 in
    // the last frame.
    p.radialFill(cx, cy, std::max(rx, ry), Rgba(0.8, 0.4, 1.0, 0.0), Rgba(0.75, 0.35, 1.0, 0.35 * (1.1 - t)));
    cairo_new_path(p.cr);
    for (int k = 0; k < 3; ++k) {
        double f = 1.0 - k * 0.12;
        p.ellipse(cx, cy, rx * f, ry * f);
        p.set(Rgba(0.95 - k * 0.1, 0.75, 1.0, (0.9 - k * 0.25) * (1.15 - t * 0.5)));
        // Lines get thinner inwards and with time. In the last frame they are 6, 4.2 and 2.4
        // pixels wide, and the floor of 2 keeps the inner one visible. These widths are in pixels
        // and do not scale with the picture.
        cairo_set_line_width(p.cr, std::max(2.0, 10.0 * (1.0 - k * 0.3) * (1.2 - t * 0.6)));
        cairo_stroke(p.cr);
    }
}

void lookHole(Painter& p) {
    int i = p.integer("i", 1);
    int n = p.integer("n", 6);
    // Picture n is the fully open hole. With n = 6 the mound grows from about 0.46 of its full
    // size in the first picture to all of it in the last.
    double t = static_cast<double>(i) / std::max(1, n);
    double cx = p.w / 2, cy = p.h / 2;
    double rx = p.w * 0.47 * (0.35 + 0.65 * t);
    double ry = p.h * 0.45 * (0.35 + 0.65 * t);
    // The dirt thrown up around the opening, then the dark hole.
    for (int k = 0; k < 10; ++k) {
        double a = k * 2 * M_PI / 10;
        p.ellipse(cx + std::cos(a) * rx * 0.85, cy + std::sin(a) * ry * 0.85, rx * 0.24, ry * 0.26);
        // k % 3 gives 0, 0.5 or 1 as the share of the second brown, so neighbouring clods differ
        // without using random numbers.
        p.set(Rgba::hex(0x7a5530).mix(Rgba::hex(0x5a3d20), (k % 3) / 2.0));
        cairo_fill(p.cr);
    }
    p.ellipse(cx, cy, rx, ry);
    p.radialFill(cx, cy - ry * 0.2, rx, Rgba::hex(0x9a7040), Rgba::hex(0x6a4a28));
    cairo_new_path(p.cr);
    // The dark opening grows faster than the mound: its width is 0.22 of the mound's in picture 1
    // of 6 and 0.82 in picture 6. The constant part keeps it from vanishing when t is small.
    p.ellipse(cx, cy + ry * 0.05, rx * 0.72 * t + rx * 0.1, ry * 0.65 * t + ry * 0.1);
    p.radialFill(cx, cy + ry * 0.15, rx * 0.8, Rgba::hex(0x050302), Rgba::hex(0x2a1a0e));
    cairo_new_path(p.cr);
}

// The blast area carried under the finger: its width is the blast's reach.
void lookBombArea(Painter& p) {
    // The line drawn on this circle is 3 wide, half of it outside the radius. Taking off 1.5 puts
    // its outer edge exactly on the picture's edge: at 100 pixels r is 48.5 and the line ends at
    // 50. Changing the line width means changing this number as well.
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2 - 1.5;
    p.ellipse(cx, cy, r, r);
    p.radialFill(cx, cy, r, Rgba(1, 0.3, 0.2, 0.05), Rgba(1, 0.25, 0.15, 0.3));
    cairo_new_path(p.cr);
    double dash[2] = {8, 6};
    cairo_set_dash(p.cr, dash, 2, 0);
    p.ellipse(cx, cy, r, r);
    p.set(Rgba(1, 0.3, 0.2, 0.85));
    cairo_set_line_width(p.cr, 3);
    cairo_stroke(p.cr);
    // The dash pattern stays in the Cairo context until it is changed, so it is cleared here.
    // Without this the cross below would be dashed too.
    cairo_set_dash(p.cr, nullptr, 0, 0);
    p.line(cx - r * 0.25, cy, cx + r * 0.25, cy, Rgba(1, 0.3, 0.2, 0.6), 2);
    p.line(cx, cy - r * 0.25, cx, cy + r * 0.25, Rgba(1, 0.3, 0.2, 0.6), 2);
}

void lookBomb(Painter& p) {
    std::string skin = p.str("skin", "normal");
    double cx = p.w / 2, cy = p.h * 0.56, r = std::min(p.w, p.h) * 0.36;
    // Fuse and spark (the spiky mine has a light instead).
    if (skin != "spiky") {
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, cx + r * 0.4, cy - r * 0.8);
        cairo_curve_to(p.cr, cx + r * 0.7, cy - r * 1.25, cx + r * 1.0, cy - r * 1.0, cx + r * 1.05,
                       cy - r * 1.3);
        p.set(Rgba::hex(0x8a6a3a));
        cairo_set_line_width(p.cr, std::max(1.5, r * 0.12));
        cairo_stroke(p.cr);
        p.star(cx + r * 1.05, cy - r * 1.32, r * 0.32, r * 0.12, 6, 0.2);
        p.set(Rgba::hex(0xffd24a));
        cairo_fill(p.cr);
    }
    if (skin == "candy") {
        for (int side = -1; side <= 1; side += 2) {
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, cx + side * r * 0.85, cy);
            cairo_line_to(p.cr, cx + side * r * 1.35, cy - r * 0.45);
            cairo_line_to(p.cr, cx + side * r * 1.35, cy + r * 0.45);
            cairo_close_path(p.cr);
            p.fillStroke(Rgba::hex(0xf7a8d0), Rgba::hex(0xa83a70), 1);
        }
        p.ellipse(cx, cy, r, r);
        p.fillStroke(Rgba::hex(0xfff0f7), Rgba::hex(0xa83a70), 1.2);
        // The clip keeps the stripes inside the sweet. It can only be undone by the matching
        // restore, so nothing that should reach outside the disc may go between the two.
        cairo_save(p.cr);
        p.ellipse(cx, cy, r, r);
        cairo_clip(p.cr);
        // The stripes run at 45 degrees and are 0.5 r apart sideways. The outermost pair passes
        // 1.06 r from the centre, and with half its width of 0.11 r it just touches the rim at
        // 0.95 r, so seven stripes cover the whole disc.
        for (int k = -3; k <= 3; ++k)
            p.line(cx + k * r * 0.5 - r, cy - r, cx + k * r * 0.5 + r, cy + r, Rgba::hex(0xe8479a), r * 0.22);
        cairo_restore(p.cr);
        return;
    }
    Rgba base = skin == "smiley"  ? Rgba::hex(0xffd93a)
                : skin == "spiky" ? Rgba::hex(0x4a4f57)
                                  : Rgba::hex(0x26282c);
    if (skin == "spiky") {
        // The spikes have their feet at 0.9 r, inside the disc painted next. They have to come
        // before it, or their base lines would show on the body.
        for (int k = 0; k < 10; ++k) {
            double a = k * 2 * M_PI / 10;
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, cx + std::cos(a) * r * 1.45, cy + std::sin(a) * r * 1.45);
            cairo_line_to(p.cr, cx + std::cos(a + 0.3) * r * 0.9, cy + std::sin(a + 0.3) * r * 0.9);
            cairo_line_to(p.cr, cx + std::cos(a - 0.3) * r * 0.9, cy + std::sin(a - 0.3) * r * 0.9);
            cairo_close_path(p.cr);
            p.fillStroke(Rgba::hex(0xc9ced6), Rgba::hex(0x2a2d33), 1);
        }
    }
    p.ellipse(cx, cy, r, r);
    p.radialFill(cx - r * 0.35, cy - r * 0.35, r * 1.4, base.lighter(0.45), base.darker(0.35));
    p.set(base.darker(0.6));
    cairo_set_line_width(p.cr, std::max(1.0, r * 0.08));
    // This strokes the same circle that radialFill has just coloured, so no new path may be
    // started between the two.
    cairo_stroke(p.cr);
    if (skin == "smiley") {
        p.ellipse(cx - r * 0.33, cy - r * 0.2, r * 0.11, r * 0.18);
        p.ellipse(cx + r * 0.33, cy - r * 0.2, r * 0.11, r * 0.18);
        p.set(Rgba::hex(0x3a2a00));
        cairo_fill(p.cr);
        cairo_new_path(p.cr);
        cairo_arc(p.cr, cx, cy + r * 0.05, r * 0.55, 0.35, M_PI - 0.35);
        cairo_set_line_width(p.cr, std::max(1.2, r * 0.1));
        cairo_stroke(p.cr);
    } else if (skin == "spiky") {
        p.ellipse(cx, cy, r * 0.22, r * 0.22);
        p.radialFill(cx, cy, r * 0.22, Rgba::hex(0xffb0a0), Rgba::hex(0xd81e1e));
        cairo_new_path(p.cr);
    } else {
        p.ellipse(cx - r * 0.35, cy - r * 0.4, r * 0.25, r * 0.15);
        p.set(Rgba(1, 1, 1, 0.35));
        cairo_fill(p.cr);
        p.roundedRect(cx - r * 0.28, cy - r * 1.05, r * 0.56, r * 0.3, r * 0.08);
        p.fillStroke(Rgba::hex(0x5a5e66), Rgba::hex(0x1a1c20), 1);
    }
}

// Each tooth rises slowly and drops steeply, which shows the direction of the cut. With 18 teeth
// one takes 20 degrees: the tip is 14 degrees in, and the drop takes the last 6.
void drawBladeTeeth(Painter& p, double cx, double cy, double r, int teeth, const Rgba& fill,
                    const Rgba& edge) {
    cairo_new_path(p.cr);
    for (int k = 0; k < teeth; ++k) {
        double a0 = k * 2 * M_PI / teeth;
        double a1 = a0 + 2 * M_PI / teeth * 0.7;
        double a2 = a0 + 2 * M_PI / teeth;
        // Only the first tooth needs a starting point. The end of each tooth, a2, is the start of
        // the next, and the last one ends where the first began.
        if (k == 0) cairo_move_to(p.cr, cx + std::cos(a0) * r * 0.86, cy + std::sin(a0) * r * 0.86);
        cairo_line_to(p.cr, cx + std::cos(a1) * r, cy + std::sin(a1) * r);
        cairo_line_to(p.cr, cx + std::cos(a2) * r * 0.86, cy + std::sin(a2) * r * 0.86);
    }
    cairo_close_path(p.cr);
    p.fillStroke(fill, edge, 1.2);
}

// The spinning part of the saw. Its disc fills the picture: the cut reaches its edge.
void lookSawBlade(Painter& p) {
    std::string skin = p.str("skin", "normal");
    // The pixel taken off leaves room for the outer half of the teeth's outline, which is 1.2
    // wide.
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2 - 1;
    if (skin == "chainsaw") {
        // A chain running round a guide bar, seen as a ring of links.
        p.ellipse(cx, cy, r * 0.82, r * 0.82);
        p.fillStroke(Rgba::hex(0x6a7078, 0.85), Rgba::hex(0x2a2d33), 2);
        // 22 links on a circle of 0.88 r are about 0.25 r apart. Each is 0.2 r long, so a small
        // gap remains between them, and a different count would need a different length.
        int links = 22;
        for (int k = 0; k < links; ++k) {
            double a = k * 2 * M_PI / links;
            double x = cx + std::cos(a) * r * 0.88, y = cy + std::sin(a) * r * 0.88;
            cairo_save(p.cr);
            cairo_translate(p.cr, x, y);
            // After this turn the local x axis runs along the chain and negative y points away
            // from the centre, so each cutter below stands outwards. The save and restore around
            // each link keep the turns from adding up.
            cairo_rotate(p.cr, a + M_PI / 2);
            p.roundedRect(-r * 0.1, -r * 0.06, r * 0.2, r * 0.12, r * 0.04);
            p.fillStroke(Rgba::hex(0xc9ced6), Rgba::hex(0x2a2d33), 1);
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, -r * 0.06, -r * 0.06);
            cairo_line_to(p.cr, 0, -r * 0.17);
            cairo_line_to(p.cr, r * 0.06, -r * 0.06);
            p.fillStroke(Rgba::hex(0xe6e9ee), Rgba::hex(0x2a2d33), 1);
            cairo_restore(p.cr);
        }
        return;
    }
    Rgba steel = Rgba::hex(0xc9ced6);
    if (skin == "candy") steel = Rgba::hex(0xfff0f7);
    if (skin == "smiley") steel = Rgba::hex(0xffd93a);
    // The teeth go first and the disc of 0.84 r covers the middle of their shape, leaving only a
    // thin dark rim below the notches at 0.86 r.
    drawBladeTeeth(p, cx, cy, r, 18, steel.darker(0.1), steel.darker(0.6));
    p.ellipse(cx, cy, r * 0.84, r * 0.84);
    p.radialFill(cx - r * 0.3, cy - r * 0.3, r * 1.2, steel.lighter(0.5), steel.darker(0.25));
    cairo_new_path(p.cr);
    if (skin == "candy") {
        cairo_save(p.cr);
        p.ellipse(cx, cy, r * 0.84, r * 0.84);
        cairo_clip(p.cr);
        for (int k = 0; k < 6; ++k) {
            cairo_new_path(p.cr);
            // Each stripe is a spiral of 41 points from the centre to the disc's rim. It turns
            // 0.08 radians a step, 3.2 in all, or a little over half a circle. The six stripes
            // start 60 degrees apart and alternate between two colours.
            for (int s = 0; s <= 40; ++s) {
                double a = k * M_PI / 3 + s * 0.08;
                double rr = r * 0.84 * s / 40.0;
                double x = cx + std::cos(a) * rr, y = cy + std::sin(a) * rr;
                if (s == 0) {
                    cairo_move_to(p.cr, x, y);
                } else {
                    cairo_line_to(p.cr, x, y);
                }
            }
            p.set(k % 2 ? Rgba::hex(0xe8479a) : Rgba::hex(0x4ac6e8));
            cairo_set_line_width(p.cr, r * 0.14);
            cairo_stroke(p.cr);
        }
        cairo_restore(p.cr);
    } else if (skin == "smiley") {
        p.ellipse(cx - r * 0.3, cy - r * 0.22, r * 0.1, r * 0.16);
        p.ellipse(cx + r * 0.3, cy - r * 0.22, r * 0.1, r * 0.16);
        p.set(Rgba::hex(0x3a2a00));
        cairo_fill(p.cr);
        cairo_new_path(p.cr);
        cairo_arc(p.cr, cx, cy + r * 0.02, r * 0.5, 0.35, M_PI - 0.35);
        cairo_set_line_width(p.cr, r * 0.09);
        cairo_stroke(p.cr);
    } else {
        for (int k = 0; k < 4; ++k) {
            double a = k * M_PI / 2 + 0.4;
            p.ellipse(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.09, r * 0.09);
            p.set(steel.darker(0.5));
            cairo_fill(p.cr);
        }
    }
    // The hub is painted last so that it hides the point where the spirals meet. The chainsaw
    // returns earlier and gets no hub here.
    p.ellipse(cx, cy, r * 0.16, r * 0.16);
    p.fillStroke(Rgba::hex(0x6a7078), Rgba::hex(0x2a2d33), 1.2);
}

// The saw's own picture, drawn over its blade: mostly see-through, with a hub (and the chainsaw's motor).
// Its width is the saw's cut: every skin keeps the same size.
void lookSawGuard(Painter& p) {
    std::string skin = p.str("skin", "normal");
    // The same formula as in lookSawBlade, so the two pictures line up when they are made in the
    // same size. Keep them together when changing either.
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2 - 1;
    p.ellipse(cx, cy, r, r);
    p.set(Rgba(1, 1, 1, 0.25));
    cairo_set_line_width(p.cr, 1.5);
    cairo_stroke(p.cr);
    if (skin == "chainsaw") {
        p.roundedRect(cx - r * 0.42, cy - r * 0.32, r * 0.84, r * 0.64, r * 0.14);
        p.linearFill(cx, cy - r * 0.3, cx, cy + r * 0.3, Rgba::hex(0xff9a3a), Rgba::hex(0xc8561a));
        p.set(Rgba::hex(0x5a2a0a));
        cairo_set_line_width(p.cr, 1.5);
        cairo_stroke(p.cr);
        p.roundedRect(cx - r * 0.18, cy - r * 0.55, r * 0.36, r * 0.24, r * 0.08);
        p.fillStroke(Rgba::hex(0x2a2d33), Rgba::hex(0x111111), 1);
        for (int k = -1; k <= 1; ++k)
            p.line(cx + k * r * 0.15, cy - r * 0.15, cx + k * r * 0.15, cy + r * 0.15, Rgba::hex(0x5a2a0a),
                   1.5);
    } else if (skin == "smiley") {
        p.ellipse(cx, cy, r * 0.3, r * 0.3);
        p.fillStroke(Rgba::hex(0xffe14a), Rgba::hex(0x8a6000), 1.5);
        p.ellipse(cx - r * 0.1, cy - r * 0.07, r * 0.04, r * 0.06);
        p.ellipse(cx + r * 0.1, cy - r * 0.07, r * 0.04, r * 0.06);
        p.set(Rgba::hex(0x3a2a00));
        cairo_fill(p.cr);
        cairo_new_path(p.cr);
        cairo_arc(p.cr, cx, cy, r * 0.17, 0.4, M_PI - 0.4);
        cairo_set_line_width(p.cr, 1.5);
        cairo_stroke(p.cr);
    } else {
        // Every skin without a branch of its own, candy included, gets this plain hub.
        p.ellipse(cx, cy, r * 0.2, r * 0.2);
        p.fillStroke(Rgba::hex(0x8a9098, 0.95), Rgba::hex(0x2a2d33), 1.5);
        p.star(cx, cy, r * 0.12, r * 0.06, 6, 0);
        p.set(Rgba::hex(0x3a3f46));
        cairo_fill(p.cr);
    }
}

// Particle textures: white (tinted by the emitter's colours).
void lookParticle(Painter& p) {
    std::string shape = p.str("shape", "dot");
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2;
    if (shape == "star") {
        p.star(cx, cy, r * 0.95, r * 0.32, 5, 0);
        p.radialFill(cx, cy, r, Rgba(1, 1, 1, 1), Rgba(1, 1, 1, 0.7));
    } else if (shape == "smoke") {
        // The puffs come from a generator made from a fixed name, not from p.rng, so this texture
        // does not depend on draws made before it.
        Random rr = Random::forName("smoke-texture");
        for (int k = 0; k < 7; ++k) {
            // x and y are initialised one after the other, so the order of the two draws is fixed.
            // As two arguments of a single call their order would be up to the compiler.
            double x = cx + rr.range(-0.3, 0.3) * r, y = cy + rr.range(-0.3, 0.3) * r;
            double rad = r * rr.range(0.35, 0.6);
            p.ellipse(x, y, rad, rad);
            p.radialFill(x, y, rad, Rgba(1, 1, 1, 0.45), Rgba(1, 1, 1, 0));
            cairo_new_path(p.cr);
        }
    } else if (shape == "spark") {
        // Two thin ellipses cross to form a four-pointed spark. Both fade to nothing at r, so the
        // overlap in the middle is the brightest part.
        p.ellipse(cx, cy, r * 0.25, r);
        p.radialFill(cx, cy, r, Rgba(1, 1, 1, 1), Rgba(1, 1, 1, 0));
        cairo_new_path(p.cr);
        p.ellipse(cx, cy, r, r * 0.25);
        p.radialFill(cx, cy, r, Rgba(1, 1, 1, 1), Rgba(1, 1, 1, 0));
    } else if (shape == "coin") {
        // Unlike the other shapes, the coin has its own golds, so a tint other than white would
        // change them.
        p.ellipse(cx, cy, r * 0.9, r * 0.9);
        p.radialFill(cx - r * 0.3, cy - r * 0.3, r * 1.3, Rgba::hex(0xfff6c0), Rgba::hex(0xe0a810));
        p.set(Rgba::hex(0x8a6000));
        cairo_set_line_width(p.cr, std::max(1.0, r * 0.12));
        cairo_stroke(p.cr);
    } else {
        // Any other shape name ends up here and gives the soft dot.
        p.ellipse(cx, cy, r, r);
        p.radialFill(cx, cy, r, Rgba(1, 1, 1, 1), Rgba(1, 1, 1, 0));
    }
}

// --- battlefield details ----------------------------------------------------------------------------

void lookShoe(Painter& p) {
    // A sneaker seen from above, toe to the right; the game hangs it from its left end.
    double x0 = p.w * 0.04, x1 = p.w * 0.97, cy = p.h / 2, hh = p.h * 0.4;
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, x0, cy - hh * 0.7);
    cairo_curve_to(p.cr, p.w * 0.4, cy - hh * 1.05, p.w * 0.75, cy - hh * 1.1, x1, cy - hh * 0.25);
    cairo_curve_to(p.cr, x1 + p.w * 0.02, cy + hh * 0.25, p.w * 0.75, cy + hh * 1.1, p.w * 0.4,
                   cy + hh * 0.95);
    cairo_curve_to(p.cr, p.w * 0.2, cy + hh * 0.9, x0, cy + hh * 0.85, x0, cy + hh * 0.6);
    cairo_close_path(p.cr);
    p.fillStroke(Rgba::hex(0xf2f2f2), Rgba::hex(0x555555), 3);
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, p.w * 0.12, cy - hh * 0.55);
    cairo_curve_to(p.cr, p.w * 0.4, cy - hh * 0.8, p.w * 0.7, cy - hh * 0.8, p.w * 0.88, cy - hh * 0.15);
    cairo_curve_to(p.cr, p.w * 0.7, cy + hh * 0.75, p.w * 0.4, cy + hh * 0.7, p.w * 0.12, cy + hh * 0.45);
    cairo_close_path(p.cr);
    p.fillStroke(Rgba::hex(0x2f6fd6), Rgba::hex(0x1a3a7a), 2);
    // The laces below lie on this panel, which spans 0.18 to 0.56 of the width. The last cross
    // ends at 0.24 + 4 * 0.07 + 0.03 = 0.55, so a sixth one would run off it.
    p.roundedRect(p.w * 0.18, cy - hh * 0.3, p.w * 0.38, hh * 0.6, hh * 0.3);
    p.fillStroke(Rgba::hex(0xeaeaea), Rgba::hex(0x888888), 1.5);
    for (int k = 0; k < 5; ++k) {
        double x = p.w * (0.24 + k * 0.07);
        p.line(x, cy - hh * 0.28, x + p.w * 0.03, cy + hh * 0.28, Rgba::hex(0xffffff), 3);
        p.line(x + p.w * 0.03, cy - hh * 0.28, x, cy + hh * 0.28, Rgba::hex(0xdddddd), 3);
    }
    p.ellipse(p.w * 0.8, cy, p.w * 0.05, hh * 0.3);
    p.set(Rgba::hex(0xffffff, 0.8));
    cairo_fill(p.cr);
}

void lookTreeShadow(Painter& p) {
    for (int k = 0; k < 14; ++k) {
        double x = p.w * p.rng.range(0.05, 0.8);
        double y = p.h * p.rng.range(0.05, 0.75);
        double r = std::min(p.w, p.h) * p.rng.range(0.12, 0.25);
        p.ellipse(x, y, r, r * 0.9);
        // The blots are see-through and add up where they overlap: two of them at 0.32 give 1 -
        // 0.68 * 0.68, about 0.54. This is what makes the foliage uneven.
        p.radialFill(x, y, r, Rgba(0.02, 0.1, 0.02, 0.32), Rgba(0.02, 0.1, 0.02, 0.12));
        cairo_new_path(p.cr);
    }
    // The branch enters from the top left corner, and the blots above also lean towards that
    // corner, since x stops at 0.8 and y at 0.75.
    p.line(0, 0, p.w * 0.55, p.h * 0.6, Rgba(0.05, 0.08, 0.03, 0.28), p.w * 0.05);
}

void lookDustCloud(Painter& p) {
    for (int k = 0; k < 10; ++k) {
        double x = p.w * p.rng.range(0.15, 0.85), y = p.h * p.rng.range(0.35, 0.65);
        double r = p.h * p.rng.range(0.25, 0.45);
        p.ellipse(x, y, r * 1.3, r);
        p.radialFill(x, y, r * 1.3, Rgba::hex(0xd8c090, 0.45), Rgba::hex(0xc8a870, 0.0));
        cairo_new_path(p.cr);
    }
}

void lookTumbleweed(Painter& p) {
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) * 0.46;
    p.ellipse(cx, cy, r, r);
    p.set(Rgba::hex(0xa0783a, 0.35));
    cairo_fill(p.cr);
    for (int k = 0; k < 26; ++k) {
        // a1 builds on a0, which is already set because it comes first in the declaration. Each
        // twig swings 1.5 to 3.5 radians round the ball, out past the rim's control point at 1.1 r
        // and back in towards 0.3 r, which gives the tangled look.
        double a0 = p.rng.range(0, 2 * M_PI), a1 = a0 + p.rng.range(1.5, 3.5);
        double r0 = r * p.rng.range(0.5, 1.0), r1 = r * p.rng.range(0.4, 1.0);
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, cx + std::cos(a0) * r0, cy + std::sin(a0) * r0);
        cairo_curve_to(p.cr, cx + std::cos(a0 + 0.6) * r * 1.1, cy + std::sin(a0 + 0.6) * r * 1.1,
                       cx + std::cos(a1 - 0.6) * r * 0.3, cy + std::sin(a1 - 0.6) * r * 0.3,
                       cx + std::cos(a1) * r1, cy + std::sin(a1) * r1);
        p.set(Rgba::hex(0x7a5a2a).mix(Rgba::hex(0xb89050), p.rng.unit()));
        cairo_set_line_width(p.cr, 1.5);
        cairo_stroke(p.cr);
    }
}

void lookFog(Painter& p) {
    for (int k = 0; k < 16; ++k) {
        // x covers the full width, so the fog runs off both sides, while y stays in the middle
        // band and leaves the top and bottom thinner.
        double x = p.w * p.rng.range(0.0, 1.0), y = p.h * p.rng.range(0.3, 0.7);
        double r = p.h * p.rng.range(0.25, 0.45);
        p.ellipse(x, y, r * 1.8, r);
        p.radialFill(x, y, r * 1.8, Rgba(0.92, 0.95, 0.95, 0.35), Rgba(0.92, 0.95, 0.95, 0.0));
        cairo_new_path(p.cr);
    }
}

void lookGlow(Painter& p) {
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2;
    p.ellipse(cx, cy, r, r);
    p.radialFill(cx, cy, r, Rgba(1, 1, 0.6, 0.95), Rgba(0.7, 1, 0.3, 0));
    cairo_new_path(p.cr);
    p.star(cx, cy, r * 0.9, r * 0.12, 4, 0);
    p.set(Rgba(1, 1, 0.85, 0.8));
    cairo_fill(p.cr);
    p.ellipse(cx, cy, r * 0.18, r * 0.18);
    p.set(Rgba(1, 1, 1));
    cairo_fill(p.cr);
}

void lookRaindrop(Painter& p) {
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, p.w / 2, 0);
    // Two mirrored curves run from the point at the top to the round bottom and back. The control
    // points are at 0.9 and 0.1 of the width, but a curve does not reach them: the drop is widest
    // at 0.8 and 0.2.
    cairo_curve_to(p.cr, p.w * 0.9, p.h * 0.7, p.w * 0.9, p.h, p.w / 2, p.h);
    cairo_curve_to(p.cr, p.w * 0.1, p.h, p.w * 0.1, p.h * 0.7, p.w / 2, 0);
    cairo_close_path(p.cr);
    p.linearFill(0, 0, 0, p.h, Rgba(0.7, 0.85, 1, 0.1), Rgba(0.8, 0.9, 1, 0.85));
}

void lookSplash(Painter& p) {
    p.ellipse(p.w / 2, p.h * 0.6, p.w * 0.42, p.h * 0.3);
    p.set(Rgba(0.8, 0.9, 1, 0.8));
    cairo_set_line_width(p.cr, 1.5);
    cairo_stroke(p.cr);
    for (int k = -2; k <= 2; ++k) {
        double x = p.w / 2 + k * p.w * 0.18;
        // The droplets form an arch: their heights are 0.45, 0.35, 0.25, 0.35 and 0.45 of the
        // picture from the top. Their size is fixed in pixels.
        p.ellipse(x, p.h * 0.25 + std::abs(k) * p.h * 0.1, 1.5, 1.5);
        p.set(Rgba(0.85, 0.93, 1, 0.9));
        cairo_fill(p.cr);
    }
}

void lookCrack(Painter& p) {
    // A glowing crack in the inferno's rock, branching across the picture.
    struct Seg {
        double x0, y0, x1, y1, w;
    };
    std::vector<Seg> segs;
    double x = p.w * 0.05, y = p.h * p.rng.range(0.35, 0.65);
    // Every pass moves x right by 0.08 to 0.16 of the width, so the crack is done after 6 to 12
    // pieces. The last piece may end beyond the right edge.
    while (x < p.w * 0.95) {
        double nx = x + p.w * p.rng.range(0.08, 0.16), ny = y + p.h * p.rng.range(-0.18, 0.18);
        ny = std::clamp(ny, p.h * 0.15, p.h * 0.85);
        segs.push_back({x, y, nx, ny, 4.5});
        // About 45 percent of the joints get a thinner side branch, which ends after one piece.
        // The two draws for it happen only then, so a change in this chance alters the rest of the
        // crack as well.
        if (p.rng.unit() < 0.45) {
            double bx = nx + p.w * p.rng.range(0.03, 0.1), by = ny + p.h * p.rng.range(-0.35, 0.35);
            // std::clamp needs its lower limit not to exceed the upper one, so the picture has to
            // be at least 4 pixels high.
            segs.push_back({nx, ny, bx, std::clamp(by, 2.0, p.h - 2), 2.5});
        }
        x = nx;
        y = ny;
    }
    // Round ends fill the notches where separately drawn pieces meet at an angle.
    cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
    // Each layer is drawn for the whole crack before the next begins. With all three layers done
    // per piece, the wide halo of one piece would cover the bright core of the one before. A main
    // piece is 13.5, 4.5 and about 1.6 wide.
    for (const auto& s : segs)
        p.line(s.x0, s.y0, s.x1, s.y1, Rgba::hex(0xff5a1a, 0.35), s.w * 3);
    for (const auto& s : segs)
        p.line(s.x0, s.y0, s.x1, s.y1, Rgba::hex(0xff9a2a, 0.9), s.w);
    for (const auto& s : segs)
        p.line(s.x0, s.y0, s.x1, s.y1, Rgba::hex(0xfff0a0, 0.9), s.w * 0.35);
}

void lookEmber(Painter& p) {
    bool shadow = p.flag("shadow");
    double cx = p.w / 2, cy = p.h / 2;
    // The shadow is a single soft spot and returns before any random draw.
    if (shadow) {
        p.ellipse(cx, cy, p.w * 0.46, p.h * 0.42);
        p.radialFill(cx, cy, p.w * 0.46, Rgba(0.05, 0.02, 0.01, 0.75), Rgba(0.1, 0.04, 0.02, 0.0));
        return;
    }
    for (int k = 0; k < 8; ++k) {
        double x = cx + p.rng.range(-0.3, 0.3) * p.w, y = cy + p.rng.range(-0.2, 0.2) * p.h;
        double r = p.h * p.rng.range(0.14, 0.24);
        p.ellipse(x, y, r * 1.2, r);
        p.radialFill(x, y, r * 1.2, Rgba::hex(0xfff0a0), Rgba::hex(0xd8321a, 0.85));
        cairo_new_path(p.cr);
    }
    p.ellipse(cx, cy, p.w * 0.46, p.h * 0.44);
    p.radialFill(cx, cy, p.w * 0.46, Rgba(1, 0.6, 0.2, 0.3), Rgba(1, 0.3, 0.1, 0.0));
}

void lookBlood(Painter& p) {
    Rgba c = p.colour("colour", Rgba::hex(0x6a9a2a));
    blobPath(p, p.w / 2, p.h / 2, p.w * 0.38, p.h * 0.36, 11, 0.25, p.rng);
    p.radialFill(p.w / 2, p.h / 2, p.w * 0.4, c.lighter(0.2).alpha(0.85), c.darker(0.3).alpha(0.8));
    cairo_new_path(p.cr);
    for (int k = 0; k < 9; ++k) {
        // d is a fraction of the picture, multiplied by its width and its height separately, so
        // the ring of droplets follows the shape of a picture that is not square.
        double a = p.rng.range(0, 2 * M_PI), d = p.rng.range(0.38, 0.48);
        double r = std::min(p.w, p.h) * p.rng.range(0.02, 0.05);
        p.ellipse(p.w / 2 + std::cos(a) * d * p.w, p.h / 2 + std::sin(a) * d * p.h, r, r);
        p.set(c.alpha(0.8));
        cairo_fill(p.cr);
    }
}

// --- the Survival food -------------------------------------------------------------------------------

void drawPlate(Painter& p, double cx, double cy, double r, bool crumbs) {
    p.ellipse(cx + r * 0.04, cy + r * 0.06, r, r);
    p.set(Rgba(0, 0, 0, 0.18));
    cairo_fill(p.cr);
    p.ellipse(cx, cy, r, r);
    p.radialFill(cx - r * 0.2, cy - r * 0.2, r * 1.2, Rgba::hex(0xffffff), Rgba::hex(0xd8dde2));
    p.set(Rgba::hex(0x9aa3ad));
    cairo_set_line_width(p.cr, 2);
    cairo_stroke(p.cr);
    p.ellipse(cx, cy, r * 0.72, r * 0.72);
    p.set(Rgba::hex(0xb8c0c8, 0.8));
    cairo_set_line_width(p.cr, 1.5);
    cairo_stroke(p.cr);
    if (crumbs) {
        // Crumbs come from a generator with a fixed name, so their layout is independent of p.rng
        // and of the caller.
        Random rr = Random::forName("plate-crumbs");
        for (int k = 0; k < 14; ++k) {
            double a = rr.range(0, 2 * M_PI), d = rr.range(0, 0.6) * r;
            p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.025, r * 0.02);
            p.set(Rgba::hex(0xb8894a));
            cairo_fill(p.cr);
        }
    }
}

void lookPlate(Painter& p) {
    drawPlate(p, p.w / 2, p.h / 2, std::min(p.w, p.h) / 2 - 3, p.flag("crumbs"));
}

// Draws the food uneaten; lookFood cuts the bites out of the result. Details that look random use
// generators with fixed names instead of p.rng, so a seed or a chocolate chip stays in its place
// from one bite picture to the next.
void drawFoodWhole(Painter& p, const std::string& food, double cx, double cy, double r) {
    if (food == "burger") {
        p.ellipse(cx, cy, r * 1.02, r * 1.02);
        p.set(Rgba::hex(0x4caf3f));
        cairo_fill(p.cr);
        // The cheese is shifted to the lower right and the bun above it is smaller, so lettuce and
        // cheese both show as uneven rims.
        p.ellipse(cx + r * 0.1, cy + r * 0.1, r * 0.97, r * 0.95);
        p.set(Rgba::hex(0xf4c430));
        cairo_fill(p.cr);
        p.ellipse(cx, cy, r * 0.92, r * 0.92);
        p.radialFill(cx - r * 0.3, cy - r * 0.3, r * 1.3, Rgba::hex(0xf0b060), Rgba::hex(0xb86a20));
        cairo_new_path(p.cr);
        Random rr = Random::forName("sesame");
        for (int k = 0; k < 16; ++k) {
            double a = rr.range(0, 2 * M_PI), d = rr.range(0.1, 0.7) * r;
            cairo_save(p.cr);
            cairo_translate(p.cr, cx + std::cos(a) * d, cy + std::sin(a) * d);
            cairo_rotate(p.cr, rr.range(0, M_PI));
            p.ellipse(0, 0, r * 0.07, r * 0.035);
            p.set(Rgba::hex(0xfff6dc));
            cairo_fill(p.cr);
            cairo_restore(p.cr);
        }
    } else if (food == "fries") {
        p.roundedRect(cx - r * 0.75, cy - r * 0.2, r * 1.5, r * 1.1, r * 0.12);
        p.fillStroke(Rgba::hex(0xd8262c), Rgba::hex(0x7a1010), 1.5);
        for (int k = 0; k < 11; ++k) {
            double x = cx - r * 0.65 + k * r * 0.13;
            // The tops lie between 0.45 r and 0.95 r above the centre. The sine varies them
            // without random numbers.
            double top = cy - r * (0.7 + 0.25 * std::sin(k * 1.9));
            cairo_save(p.cr);
            cairo_translate(p.cr, x, cy);
            // The fries fan out from -0.25 to 0.25 radians, with the middle one, k = 5, upright.
            cairo_rotate(p.cr, (k - 5) * 0.05);
            // The origin has been moved to (x, cy), so the top is given relative to cy. The lower
            // end is at 0.1 r below the centre, hidden by the carton's front, which starts at 0.05
            // r and is drawn afterwards.
            p.roundedRect(-r * 0.06, top - cy, r * 0.12, cy - top + r * 0.1, r * 0.03);
            p.fillStroke(Rgba::hex(0xf7d354), Rgba::hex(0xc89a20), 1);
            cairo_restore(p.cr);
        }
        p.roundedRect(cx - r * 0.75, cy + r * 0.05, r * 1.5, r * 0.85, r * 0.12);
        p.fillStroke(Rgba::hex(0xe8383e), Rgba::hex(0x7a1010), 1.5);
        p.text("FRIES", cx, cy + r * 0.47, r * 0.32, r * 1.3, Rgba::hex(0xfff0c0));
    } else if (food == "pizza") {
        p.ellipse(cx, cy, r, r);
        p.fillStroke(Rgba::hex(0xd99a4a), Rgba::hex(0x8a5a20), 1.5);
        p.ellipse(cx, cy, r * 0.84, r * 0.84);
        p.set(Rgba::hex(0xd8402a));
        cairo_fill(p.cr);
        p.ellipse(cx, cy, r * 0.78, r * 0.78);
        p.set(Rgba::hex(0xf7d86a, 0.85));
        cairo_fill(p.cr);
        for (int k = 0; k < 9; ++k) {
            double a = k * 2 * M_PI / 9 + 0.3, d = (k % 2 ? 0.55 : 0.3) * r;
            p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.12, r * 0.12);
            p.fillStroke(Rgba::hex(0xb8302a), Rgba::hex(0x7a1a10), 1);
        }
        // Four full diameters 45 degrees apart mark eight slices.
        for (int k = 0; k < 4; ++k) {
            double a = k * M_PI / 4;
            p.line(cx - std::cos(a) * r, cy - std::sin(a) * r, cx + std::cos(a) * r, cy + std::sin(a) * r,
                   Rgba::hex(0x8a5a20, 0.6), 1);
        }
    } else if (food == "cookie") {
        p.ellipse(cx, cy, r, r * 0.97);
        p.radialFill(cx - r * 0.3, cy - r * 0.3, r * 1.3, Rgba::hex(0xe8b870), Rgba::hex(0xb07a3a));
        p.set(Rgba::hex(0x7a4a1a));
        cairo_set_line_width(p.cr, 1.5);
        cairo_stroke(p.cr);
        Random rr = Random::forName("chips");
        for (int k = 0; k < 13; ++k) {
            double a = rr.range(0, 2 * M_PI), d = rr.range(0.05, 0.8) * r;
            p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, r * 0.09, r * 0.07);
            p.set(Rgba::hex(0x3a2010));
            cairo_fill(p.cr);
        }
    } else {  // cake
        p.ellipse(cx, cy, r, r);
        p.fillStroke(Rgba::hex(0xf7c6d8), Rgba::hex(0xb05a80), 1.5);
        p.ellipse(cx, cy, r * 0.8, r * 0.8);
        p.set(Rgba::hex(0xfbe0ea));
        cairo_fill(p.cr);
        for (int k = 0; k < 12; ++k) {
            double a = k * 2 * M_PI / 12;
            p.ellipse(cx + std::cos(a) * r * 0.9, cy + std::sin(a) * r * 0.9, r * 0.1, r * 0.1);
            p.fillStroke(Rgba::hex(0xffffff), Rgba::hex(0xe0a0b8), 1);
        }
        for (int k = 0; k < 5; ++k) {
            // Taking off a quarter turn puts the first berry at the top instead of at the right.
            double a = k * 2 * M_PI / 5 - M_PI / 2;
            p.ellipse(cx + std::cos(a) * r * 0.5, cy + std::sin(a) * r * 0.5, r * 0.1, r * 0.1);
            p.radialFill(cx + std::cos(a) * r * 0.5 - 1, cy + std::sin(a) * r * 0.5 - 1, r * 0.1,
                         Rgba::hex(0xff6a6a), Rgba::hex(0xb81020));
            cairo_new_path(p.cr);
        }
        p.roundedRect(cx - r * 0.05, cy - r * 0.25, r * 0.1, r * 0.3, 1);
        p.fillStroke(Rgba::hex(0x6ab0f0), Rgba::hex(0x2a6090), 1);
    }
}

// One picture of the defended food: picture i of n shows i - 1 bites taken out of n.
void lookFood(Painter& p) {
    std::string food = p.str("food", "burger");
    // The warning does not stop the drawing: an unknown name falls through to the last branch of
    // drawFoodWhole and shows the cake.
    if (food != "burger" && food != "fries" && food != "pizza" && food != "cookie" && food != "cake") {
        p.warn("unknown food \"" + food + "\"");
    }
    int i = p.integer("i", 1);
    int n = p.integer("n", 1);
    // The cast avoids integer division, which would give 0 for every picture. With n = 4 the
    // shares are 0, 0.25, 0.5 and 0.75, so the last picture still has food left.
    double eaten = n > 0 ? static_cast<double>(i - 1) / n : 0;
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) * 0.42;
    // The food is drawn into a separate layer because the bites are erased from it. Clearing
    // directly on the picture would also remove whatever was already there.
    cairo_push_group(p.cr);
    drawFoodWhole(p, food, cx, cy, r);
    cairo_set_operator(p.cr, CAIRO_OPERATOR_CLEAR);
    if (food == "pizza" || food == "cake") {
        // Slices go one after another, clockwise from the top.
        double gone = eaten * 2 * M_PI;
        if (gone > 0) {
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, cx, cy);
            // Angles grow clockwise on the screen. With n = 8 and i = 3 a quarter is gone, from
            // the top to the right-hand side. At 1.3 r the wedge reaches beyond the food, so the
            // crust's outline goes as well.
            cairo_arc(p.cr, cx, cy, r * 1.3, -M_PI / 2, -M_PI / 2 + gone);
            cairo_close_path(p.cr);
            cairo_fill(p.cr);
        }
    } else {
        // Bites round the edge, then deeper.
        int bites = static_cast<int>(std::lround(eaten * 12));
        for (int k = 0; k < bites; ++k) {
            // A step of 2.3 radians, about 132 degrees, puts each bite on another side from the
            // last. The first six sit on the rim and later ones at 0.55 r.
            double a = -M_PI / 2 + k * 2.3;
            double d = r * (k < 6 ? 1.0 : 0.55);
            double br = r * (0.34 + 0.02 * (k % 3));
            // Three overlapping circles side by side along the rim make the scalloped edge of a
            // bite.
            for (int b = 0; b < 3; ++b) {
                p.ellipse(cx + std::cos(a) * d + std::cos(a + 1.57) * (b - 1) * br * 0.5,
                          cy + std::sin(a) * d + std::sin(a + 1.57) * (b - 1) * br * 0.5, br * 0.55,
                          br * 0.55);
                cairo_fill(p.cr);
            }
        }
    }
    cairo_set_operator(p.cr, CAIRO_OPERATOR_OVER);
    cairo_pop_group_to_source(p.cr);
    cairo_paint(p.cr);
    // These crumbs are drawn after the layer is painted, so no bite can erase them. They lie round
    // the food's edge, 5 in picture 2 and one more in each that follows.
    if (i > 1) {
        for (int k = 0; k < 3 + i; ++k) {
            double a = p.rng.range(0, 2 * M_PI), d = p.rng.range(0.75, 1.05) * r;
            p.ellipse(cx + std::cos(a) * d, cy + std::sin(a) * d, 1.6, 1.3);
            p.set(Rgba::hex(0xb8894a));
            cairo_fill(p.cr);
        }
    }
}

void lookFoodShield(Painter& p) {
    double cx = p.w / 2, cy = p.h / 2, r = std::min(p.w, p.h) / 2 - 2;
    p.ellipse(cx, cy, r, r);
    p.radialFill(cx - r * 0.25, cy - r * 0.3, r * 1.1, Rgba(0.7, 0.95, 1, 0.12), Rgba(0.3, 0.75, 1, 0.45));
    p.set(Rgba(0.6, 0.9, 1, 0.9));
    cairo_set_line_width(p.cr, 3);
    cairo_stroke(p.cr);
    cairo_save(p.cr);
    p.ellipse(cx, cy, r, r);
    cairo_clip(p.cr);
    // Both loops advance by this step, so r has to be above zero, which means a picture of more
    // than 4 pixels on its shorter side.
    double step = r / 4;
    for (double y = cy - r; y <= cy + r; y += step * 0.87) {
        for (double x = cx - r; x <= cx + r; x += step) {
            double ox = (static_cast<int>((y - cy + r) / (step * 0.87)) % 2) * step / 2;
            // With equal inner and outer radii the three-pointed star becomes a hexagon. Rows are
            // 0.87 steps apart, about half the square root of 3, which is the spacing of a
            // honeycomb.
            p.star(x + ox, y, step * 0.5, step * 0.5, 3, M_PI / 6);
            p.set(Rgba(0.8, 0.95, 1, 0.18));
            cairo_set_line_width(p.cr, 1);
            cairo_stroke(p.cr);
        }
    }
    cairo_restore(p.cr);
    p.ellipse(cx - r * 0.4, cy - r * 0.45, r * 0.28, r * 0.14);
    p.set(Rgba(1, 1, 1, 0.55));
    cairo_fill(p.cr);
}

}  // namespace

// The functions above are local to this file, so this table is the way in for the rest of the
// program. The keys are the names a look is asked for by: renaming one breaks whatever uses it,
// and a new look stays out of reach until it is entered here.
void addEffectLooks(LookTable& t) {
    t["fireball"] = lookFireball;
    t["explosion"] = lookExplosion;
    t["smoke"] = lookSmoke;
    t["crater"] = lookCrater;
    t["shockwave"] = lookShockwave;
    t["hole"] = lookHole;
    t["bombarea"] = lookBombArea;
    t["bomb"] = lookBomb;
    t["sawblade"] = lookSawBlade;
    t["sawguard"] = lookSawGuard;
    t["particle"] = lookParticle;
    t["shoe"] = lookShoe;
    t["treeshadow"] = lookTreeShadow;
    t["dustcloud"] = lookDustCloud;
    t["tumbleweed"] = lookTumbleweed;
    t["fog"] = lookFog;
    t["glow"] = lookGlow;
    t["raindrop"] = lookRaindrop;
    t["splash"] = lookSplash;
    t["crack"] = lookCrack;
    t["ember"] = lookEmber;
    t["blood"] = lookBlood;
    t["plate"] = lookPlate;
    t["food"] = lookFood;
    t["foodshield"] = lookFoodShield;
}

}  // namespace assetgen
