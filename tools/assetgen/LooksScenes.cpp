// Full-window backgrounds in the colours their names suggest, their thumbnails, the encyclopedia's
// window frame and the sibling game's promotion pictures.

#include <algorithm>
#include <cmath>

#include "Looks.h"

namespace assetgen {

namespace {

// Paints whole-window scenery with cairo out of small brushes: some scatter specks, grass,
// flowers, stones or cracks over the canvas, others lay down a base. The scene parameter picks a
// branch, which covers the canvas first, layers its details and, in most scenes, darkens the edges
// last. Later paint hides earlier paint, so the order of calls is part of the picture. Positions
// come from the painter's one random generator, so adding or dropping a draw shifts the values
// that later steps receive. The thumbnail nests a background inside itself, and the frame is a
// separate look; all three are reached through the table filled at the end.
void speckle(Painter& p, int count, double rmin, double rmax, const Rgba& a, const Rgba& b) {
    for (int k = 0; k < count; ++k) {
        double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h);
        double r = p.rng.range(rmin, rmax);
        p.ellipse(x, y, r, r * p.rng.range(0.6, 1.0));
        p.set(a.mix(b, p.rng.unit()));
        cairo_fill(p.cr);
    }
}

// Darkens towards the edges with a see-through to black radial gradient. It belongs after the
// details, because it shades what is already on the canvas.
void vignette(Painter& p, double strength) {
    cairo_rectangle(p.cr, 0, 0, p.w, p.h);
    // On an 800 by 600 canvas the inner radius is 180 and the outer 600. A corner lies 500 from
    // the centre, so it gets (500 - 180) / 420, about 0.76 of strength. Inside the inner circle
    // nothing changes, as cairo pads gradients with their end colours.
    cairo_pattern_t* g = cairo_pattern_create_radial(p.w / 2, p.h / 2, std::min(p.w, p.h) * 0.3, p.w / 2,
                                                     p.h / 2, std::max(p.w, p.h) * 0.75);
    cairo_pattern_add_color_stop_rgba(g, 0, 0, 0, 0, 0);
    cairo_pattern_add_color_stop_rgba(g, 1, 0, 0, 0, strength);
    cairo_set_source(p.cr, g);
    cairo_fill(p.cr);
    // The context holds its own reference to the source pattern, so this gives up just the
    // reference taken at creation.
    cairo_pattern_destroy(g);
}

// Covers the whole canvas with a vertical gradient, which makes it the base coat: called after
// other drawing, it would paint over it when the colours are opaque.
void fillAll(Painter& p, const Rgba& top, const Rgba& bottom) {
    cairo_rectangle(p.cr, 0, 0, p.w, p.h);
    p.linearFill(0, 0, 0, p.h, top, bottom);
    // Empties the path, so that the rectangle cannot become part of whatever shape the caller
    // builds next.
    cairo_new_path(p.cr);
}

void grassTufts(Painter& p, int count, const Rgba& c) {
    for (int k = 0; k < count; ++k) {
        double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h);
        // Five blades fan out from one tuft: their feet span x - 3 to x + 3 while their tips span
        // x - 6 to x + 6, and each gets its own height and shade.
        for (int b = -2; b <= 2; ++b) {
            p.line(x + b * 1.5, y, x + b * 3, y - p.rng.range(5, 11), c.darker(p.rng.range(0, 0.3)), 1.4);
        }
    }
}

void flowers(Painter& p, int count) {
    const unsigned colours[4] = {0xffffff, 0xf4d03f, 0xee6fa8, 0x9a7cf0};
    for (int k = 0; k < count; ++k) {
        double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h);
        // Colours are taken in turn, not drawn at random, so 60 flowers give exactly 15 of each
        // colour.
        Rgba c = Rgba::hex(colours[k % 4]);
        for (int petal = 0; petal < 5; ++petal) {
            // Petals sit 72 degrees apart on a circle of radius 3. The centre is painted after
            // them so that it covers the place where they meet.
            double a = petal * 2 * M_PI / 5;
            p.ellipse(x + std::cos(a) * 3, y + std::sin(a) * 3, 2.6, 2.6);
            p.set(c);
            cairo_fill(p.cr);
        }
        p.ellipse(x, y, 1.8, 1.8);
        p.set(Rgba::hex(0xe8a020));
        cairo_fill(p.cr);
    }
}

void pebbles(Painter& p, int count, const Rgba& c) {
    for (int k = 0; k < count; ++k) {
        double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h), r = p.rng.range(3, 9);
        // The shadow goes down first, shifted right and down, so the stone drawn next leaves just
        // a sliver of it showing. The highlight below is shifted the opposite way, which puts the
        // light at the upper left.
        p.ellipse(x + 1, y + 2, r, r * 0.75);
        p.set(Rgba(0, 0, 0, 0.2));
        cairo_fill(p.cr);
        p.ellipse(x, y, r, r * 0.75);
        p.radialFill(x - r * 0.3, y - r * 0.3, r * 1.3, c.lighter(0.4), c.darker(0.2));
        cairo_new_path(p.cr);
    }
}

void cracks(Painter& p, int count, const Rgba& c, double width) {
    for (int k = 0; k < count; ++k) {
        double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h);
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, x, y);
        for (int s = 0; s < 6; ++s) {
            // A random walk: each step starts where the last one ended, so a crack can wander up
            // to 150 units from its start on either axis. The six segments are stroked as one
            // path, which keeps a translucent colour even at the joints.
            x += p.rng.range(-25, 25);
            y += p.rng.range(-25, 25);
            cairo_line_to(p.cr, x, y);
        }
        p.set(c);
        cairo_set_line_width(p.cr, width);
        cairo_stroke(p.cr);
    }
}

// Builds the check from two sets of translucent bands, each one cell wide with a one-cell gap.
// Where they cross, the two coats of 0.55 add up to about 0.80 cover (1 - 0.45 * 0.45), which
// gives the darker squares. The cell must be above zero, or the loops would not advance.
void gingham(Painter& p, const Rgba& colour, double cell) {
    fillAll(p, Rgba(1, 1, 1), Rgba::hex(0xf4f0ea));
    for (double x = 0; x < p.w; x += cell * 2) {
        cairo_rectangle(p.cr, x, 0, cell, p.h);
        p.set(colour.alpha(0.55));
        cairo_fill(p.cr);
    }
    for (double y = 0; y < p.h; y += cell * 2) {
        cairo_rectangle(p.cr, 0, y, p.w, cell);
        p.set(colour.alpha(0.55));
        cairo_fill(p.cr);
    }
}

// Lays vertical boards from left to right. The width must exceed 8, so that the grain range from 4
// to plank - 4 keeps its ends in order.
void planks(Painter& p, const Rgba& wood, double plank) {
    for (double x = 0, k = 0; x < p.w; x += plank, ++k) {
        cairo_rectangle(p.cr, x, 0, plank, p.h);
        // Steps of 0.37 wrapped at 1 give 0, 0.37, 0.74, 0.11, 0.48 and so on, so neighbouring
        // boards differ clearly in shade without using a random draw.
        Rgba c = wood.mix(wood.darker(0.2), std::fmod(k * 0.37, 1.0));
        p.linearFill(x, 0, x + plank, 0, c.lighter(0.12), c.darker(0.12));
        cairo_new_path(p.cr);
        for (int g = 0; g < 7; ++g) {
            double gx = x + p.rng.range(4, plank - 4);
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, gx, 0);
            cairo_curve_to(p.cr, gx + p.rng.range(-6, 6), p.h * 0.3, gx + p.rng.range(-6, 6), p.h * 0.6, gx,
                           p.h);
            p.set(c.darker(0.3).alpha(0.35));
            cairo_set_line_width(p.cr, 1.2);
            cairo_stroke(p.cr);
        }
        // The seam is drawn after this board's fill and grain, and its left half falls on the
        // board already finished, so its full width stays visible.
        p.line(x, 0, x, p.h, wood.darker(0.55), 2.5);
    }
}

// Without a scene parameter the menu meadow is drawn. The name is compared exactly, and one that
// matches no branch ends in the warning at the bottom.
void lookBackground(Painter& p) {
    std::string scene = p.str("scene", "menu");
    if (scene == "menu" || scene == "menu-final") {
        fillAll(p, Rgba::hex(0x6cbf4a), Rgba::hex(0x3f8f2e));
        speckle(p, 1500, 1, 3, Rgba::hex(0x58a83c, 0.5), Rgba::hex(0x8ad060, 0.5));
        grassTufts(p, 260, Rgba::hex(0x2f7a22));
        // A winding dirt path.
        cairo_new_path(p.cr);
        // The path starts and ends 20 units outside the canvas, so that the blunt ends of the wide
        // stroke stay out of sight.
        cairo_move_to(p.cr, -20, p.h * 0.8);
        cairo_curve_to(p.cr, p.w * 0.3, p.h * 0.65, p.w * 0.6, p.h * 0.95, p.w + 20, p.h * 0.72);
        p.set(Rgba::hex(0xb8925a, 0.9));
        cairo_set_line_width(p.cr, 70);
        cairo_stroke(p.cr);
        flowers(p, 60);
        // Both menu scenes share everything up to here, including the random draws. The trees use
        // none, so the meadow beneath them is the same for a given generator state.
        if (scene == "menu-final") {
            // Trees in the corners of the home page.
            for (int k = 0; k < 4; ++k) {
                // Odd k goes to the right and the first two go to the top, so k = 2 lands on the
                // left at 55 percent of the height.
                double x = (k % 2) ? p.w * 0.92 : p.w * 0.08, y = (k < 2) ? p.h * 0.08 : p.h * 0.55;
                for (int b = 0; b < 6; ++b) {
                    // Multiplication and remainder bind from left to right, so the added part is
                    // (12 * b) % 30: 0, 12, 24, 6, 18, 0. The radii are therefore 50, 62, 74, 56,
                    // 68 and 50, an uneven crown instead of steadily growing circles.
                    double r = 50 + 12 * b % 30;
                    p.ellipse(x + std::cos(b * 1.1) * 30, y + std::sin(b * 1.1) * 30, r, r);
                    p.set(Rgba::hex(0x2a6a1e).mix(Rgba::hex(0x3e8a2a), b / 6.0));
                    cairo_fill(p.cr);
                }
            }
        }
        vignette(p, 0.45);
    } else if (scene == "park") {
        fillAll(p, Rgba::hex(0x74c350), Rgba::hex(0x4a9a34));
        speckle(p, 1800, 1, 3, Rgba::hex(0x5aa83e, 0.5), Rgba::hex(0x94d468, 0.5));
        grassTufts(p, 300, Rgba::hex(0x2f7a22));
        // A paved walk across the park.
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, p.w * 0.15, -20);
        cairo_curve_to(p.cr, p.w * 0.35, p.h * 0.35, p.w * 0.75, p.h * 0.5, p.w * 0.7, p.h + 20);
        p.set(Rgba::hex(0xcfc4b0));
        cairo_set_line_width(p.cr, 90);
        // The path is kept so that the same curve can be stroked again. The second stroke is 4
        // units narrower, leaving a pale rim of 2 on each side, and its dashes of 22 with gaps of
        // 4 let the pale colour through as joints between slabs.
        cairo_stroke_preserve(p.cr);
        double dash[2] = {22, 4};
        cairo_set_dash(p.cr, dash, 2, 0);
        p.set(Rgba::hex(0xa89c88));
        cairo_set_line_width(p.cr, 86);
        cairo_stroke(p.cr);
        // Dashes stay in the cairo state until changed, so they are switched off here before
        // anything else is stroked.
        cairo_set_dash(p.cr, nullptr, 0, 0);
        flowers(p, 90);
        pebbles(p, 20, Rgba::hex(0x9a9590));
        vignette(p, 0.35);
    } else if (scene == "barren") {
        fillAll(p, Rgba::hex(0xd8b880), Rgba::hex(0xb8905a));
        speckle(p, 2200, 1, 3, Rgba::hex(0xc8a26a, 0.5), Rgba::hex(0xe8cc98, 0.5));
        cracks(p, 40, Rgba::hex(0x7a5a30, 0.7), 1.6);
        pebbles(p, 40, Rgba::hex(0xa08a6a));
        grassTufts(p, 40, Rgba::hex(0x9a8a3a));
        vignette(p, 0.4);
    } else if (scene == "marsh") {
        fillAll(p, Rgba::hex(0x5a6a3a), Rgba::hex(0x3a4a2a));
        speckle(p, 1500, 2, 5, Rgba::hex(0x4a5a2e, 0.5), Rgba::hex(0x6a7a44, 0.5));
        for (int k = 0; k < 12; ++k) {
            double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h), r = p.rng.range(30, 70);
            p.ellipse(x, y, r * 1.4, r);
            p.radialFill(x, y, r * 1.4, Rgba::hex(0x6a8a8a, 0.8), Rgba::hex(0x3a5a4a, 0.6));
            cairo_new_path(p.cr);
        }
        for (int k = 0; k < 18; ++k) {
            double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h), r = p.rng.range(8, 15);
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, x, y);
            // Starting from the centre and leaving out the angles from -0.2 to 0.4 makes a disc
            // with a notch of 0.6 radians, about 34 degrees, on its right side.
            cairo_arc(p.cr, x, y, r, 0.4, 2 * M_PI - 0.2);
            cairo_close_path(p.cr);
            p.fillStroke(Rgba::hex(0x4a8a3a), Rgba::hex(0x2a5a22), 1);
        }
        grassTufts(p, 160, Rgba::hex(0x6a7a2a));
        vignette(p, 0.5);
    } else if (scene == "inferno") {
        fillAll(p, Rgba::hex(0x4a1a12), Rgba::hex(0x2a0a08));
        speckle(p, 1400, 2, 6, Rgba::hex(0x3a1410, 0.6), Rgba::hex(0x5a2418, 0.6));
        for (int k = 0; k < 5; ++k) {
            cairo_new_path(p.cr);
            double y = p.rng.range(0, p.h);
            cairo_move_to(p.cr, -10, y);
            // Points vary around the fixed base height y, unlike the walk in cracks, so a vein
            // stays within 40 units of it while it crosses the full width.
            for (int s = 1; s <= 8; ++s)
                cairo_line_to(p.cr, s * p.w / 8, y + p.rng.range(-40, 40));
            p.set(Rgba::hex(0xff5a1a, 0.3));
            cairo_set_line_width(p.cr, 16);
            // One path is stroked twice: a wide faint glow first, then a narrow bright core on
            // top. The path has to survive the first stroke for the two to line up.
            cairo_stroke_preserve(p.cr);
            p.set(Rgba::hex(0xffa02a, 0.8));
            cairo_set_line_width(p.cr, 5);
            cairo_stroke(p.cr);
        }
        pebbles(p, 30, Rgba::hex(0x3a2a28));
        // These few bright specks come after the stones so that they glow on top of them.
        speckle(p, 80, 1, 2, Rgba::hex(0xffa02a, 0.8), Rgba::hex(0xffe06a, 0.8));
        vignette(p, 0.55);
    } else if (scene == "oldcloth") {
        fillAll(p, Rgba::hex(0xe8dcc0), Rgba::hex(0xcfc0a0));
        for (double y = 0; y < p.h; y += 4)
            p.line(0, y, p.w, y, Rgba::hex(0xb8a888, 0.25), 1);
        for (double x = 0; x < p.w; x += 4)
            p.line(x, 0, x, p.h, Rgba::hex(0xb8a888, 0.2), 1);
        for (int k = 0; k < 6; ++k) {
            double x = p.rng.range(40, p.w - 40), y = p.rng.range(40, p.h - 40), r = p.rng.range(25, 50);
            p.ellipse(x, y, r, r * 0.8);
            p.set(Rgba::hex(0xa08050, 0.25));
            cairo_fill(p.cr);
        }
        // Torn holes showing the table beneath, and patches.
        for (int k = 0; k < 4; ++k) {
            // The centre stays 60 from the edges and the radius is at most 30, so a hole never
            // touches the border. The canvas must be larger than 120 each way for this range to
            // hold.
            double x = p.rng.range(60, p.w - 60), y = p.rng.range(60, p.h - 60);
            cairo_new_path(p.cr);
            for (int s = 0; s < 9; ++s) {
                // Nine corners at fixed steps of 40 degrees, each with its own radius, give a
                // ragged outline that cannot cross itself because the angle always increases.
                double a = s * 2 * M_PI / 9, r = p.rng.range(14, 30);
                if (s == 0) {
                    cairo_move_to(p.cr, x + std::cos(a) * r, y + std::sin(a) * r);
                } else {
                    cairo_line_to(p.cr, x + std::cos(a) * r, y + std::sin(a) * r);
                }
            }
            cairo_close_path(p.cr);
            p.fillStroke(Rgba::hex(0x7a5030), Rgba::hex(0xa89070), 2);
        }
        for (int k = 0; k < 3; ++k) {
            // The upper limit leaves room for the 60 by 50 patch, which ends at least 40 from the
            // right edge. This range needs a canvas of more than 160 each way.
            double x = p.rng.range(60, p.w - 100), y = p.rng.range(60, p.h - 100);
            cairo_rectangle(p.cr, x, y, 60, 50);
            p.fillStroke(Rgba::hex(0x9ab0c8, 0.9), Rgba::hex(0x5a6a7a), 1.5);
            double dash[2] = {4, 3};
            cairo_set_dash(p.cr, dash, 2, 0);
            cairo_rectangle(p.cr, x + 4, y + 4, 52, 42);
            p.set(Rgba::hex(0xffffff, 0.8));
            cairo_set_line_width(p.cr, 1.2);
            cairo_stroke(p.cr);
            // Without this reset the solid outline of the next patch would come out dashed too.
            cairo_set_dash(p.cr, nullptr, 0, 0);
        }
        vignette(p, 0.35);
    } else if (scene == "dirt") {
        fillAll(p, Rgba::hex(0x9a7048), Rgba::hex(0x7a5430));
        speckle(p, 2500, 1, 4, Rgba::hex(0x8a6038, 0.6), Rgba::hex(0xb08458, 0.6));
        pebbles(p, 60, Rgba::hex(0x9a9080));
        grassTufts(p, 70, Rgba::hex(0x4a8a2a));
        vignette(p, 0.4);
    } else if (scene == "picnic") {
        gingham(p, Rgba::hex(0xd8262c), 32);
        for (double y = 0; y < p.h; y += 3)
            p.line(0, y, p.w, y, Rgba(0, 0, 0, 0.03), 1);
        vignette(p, 0.35);
    } else if (scene == "birthday") {
        fillAll(p, Rgba::hex(0x7ac8f0), Rgba::hex(0x4aa0d8));
        const unsigned colours[6] = {0xf4d03f, 0xee6fa8, 0x8ed23c, 0xffffff, 0xe8772a, 0x9a7cf0};
        for (int k = 0; k < 350; ++k) {
            double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h);
            cairo_save(p.cr);
            cairo_translate(p.cr, x, y);
            // Half a turn covers every orientation, since the rectangle is centred on the origin
            // and looks the same after 180 degrees. The save and restore around it stop the moves
            // from piling up from piece to piece.
            cairo_rotate(p.cr, p.rng.range(0, M_PI));
            cairo_rectangle(p.cr, -4, -2, 8, 4);
            p.set(Rgba::hex(colours[k % 6]));
            cairo_fill(p.cr);
            cairo_restore(p.cr);
        }
        for (int k = 0; k < 8; ++k) {
            double x = p.rng.range(30, p.w - 30), y = p.rng.range(30, p.h - 30), r = 26;
            // The string is drawn before its balloon and starts at the balloon's lowest point, so
            // the balloon covers the joint.
            p.line(x, y + r, x + 8, y + r + 50, Rgba(1, 1, 1, 0.8), 1.2);
            p.ellipse(x, y, r * 0.85, r);
            p.radialFill(x - 8, y - 8, r * 1.4, Rgba::hex(colours[k % 6]).lighter(0.5),
                         Rgba::hex(colours[k % 6]));
            cairo_new_path(p.cr);
        }
        vignette(p, 0.3);
    } else if (scene == "dining") {
        planks(p, Rgba::hex(0x9a5a2a), 80);
        // A lace runner down the middle of the banquet table.
        cairo_rectangle(p.cr, p.w * 0.2, 0, p.w * 0.6, p.h);
        p.set(Rgba::hex(0xfbf4e4, 0.85));
        cairo_fill(p.cr);
        for (double y = 10; y < p.h; y += 28) {
            for (int side = 0; side < 2; ++side) {
                // Circles centred on the runner's two edges show their outer halves as scallops.
                // The inner halves overlap the runner, where the second coat of 0.85 makes the
                // lace nearly solid.
                p.ellipse(side ? p.w * 0.8 : p.w * 0.2, y, 10, 10);
                p.set(Rgba::hex(0xfbf4e4, 0.85));
                cairo_fill(p.cr);
            }
        }
        vignette(p, 0.4);
    } else if (scene == "antpedia") {
        fillAll(p, Rgba::hex(0x3a5a2a), Rgba::hex(0x1e3414));
        for (int k = 0; k < 40; ++k) {
            double x = p.rng.range(0, p.w), y = p.rng.range(0, p.h);
            // The offset by half of 80 and half of 50 centres the leaf's box on the random point,
            // so leaves may hang over the edges.
            drawNested(p, "look=leafdeco angle=" + std::to_string(p.rng.below(360)), x - 40, y - 25, 80, 50);
        }
        cairo_rectangle(p.cr, 0, 0, p.w, p.h);
        // A flat dark veil over the finished leaves takes the place of the vignette here and
        // lowers the contrast evenly.
        p.set(Rgba(0, 0, 0, 0.35));
        cairo_fill(p.cr);
    } else if (scene == "promo") {
        // The sibling game's advert: a bold poster.
        fillAll(p, Rgba::hex(0x1a2a5a), Rgba::hex(0x0a1430));
        for (int k = 0; k < 16; ++k) {
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, p.w / 2, p.h * 0.4);
            // Sixteen wedges start pi / 8 apart and are pi / 16 wide, so rays and gaps of equal
            // angle fill the full circle around the point where the ant is drawn next.
            cairo_arc(p.cr, p.w / 2, p.h * 0.4, p.h, k * M_PI / 8, k * M_PI / 8 + M_PI / 16);
            cairo_close_path(p.cr);
            p.set(Rgba(1, 1, 1, 0.06));
            cairo_fill(p.cr);
        }
        drawNested(p, "look=ant kind=warrior pose=walk i=2", p.w * 0.25, p.h * 0.18, p.w * 0.5, p.h * 0.42);
        p.text(p.str("caption", "OXU CLASSIC"), p.w / 2, p.h * 0.7, 80, p.w * 0.9, Rgba::hex(0xffd23f),
               Rgba::hex(0x6a1a00), 4);
        p.text(p.str("subtitle", "The original ant battle"), p.w / 2, p.h * 0.8, 34, p.w * 0.9, Rgba(1, 1, 1),
               Rgba(0, 0, 0, 0.8), 2);
    } else {
        // An unknown name still yields a complete picture, in a magenta that stands out, besides
        // the warning.
        p.warn("unknown scene \"" + scene + "\"");
        fillAll(p, Rgba(1, 0, 1), Rgba(0.5, 0, 0.5));
    }
}

// A small framed picture of a background, for the selection lists.
void lookThumb(Painter& p) {
    std::string scene = p.str("scene", "menu");
    double s = std::min(p.w, p.h);
    cairo_save(p.cr);
    p.roundedRect(3, 3, p.w - 6, p.h - 6, s * 0.16);
    cairo_clip(p.cr);
    // Draw the scene at a larger size and scale it down, so its details keep their proportions.
    double big = 4.0;
    // A 64 by 64 thumbnail asks for a 256 by 256 background and shrinks it to a quarter. Brush
    // sizes are fixed in units, so drawing at 64 directly would make tufts and stones look four
    // times as large. This inner save confines the scaling, while the outer one confines the clip.
    cairo_save(p.cr);
    cairo_scale(p.cr, 1.0 / big, 1.0 / big);
    drawNested(p, "look=background scene=" + scene, 0, 0, p.w * big, p.h * big * 1.0);
    cairo_restore(p.cr);
    cairo_restore(p.cr);
    // The clip has been restored away by now. Were it still active, it would cut off the outer
    // half of the border, since a stroke is centred on its path.
    p.roundedRect(3, 3, p.w - 6, p.h - 6, s * 0.16);
    p.set(Rgba::hex(0xe8b923));
    cairo_set_line_width(p.cr, std::max(2.0, s * 0.05));
    cairo_stroke(p.cr);
}

// The encyclopedia's frame: a full window of wood with a see-through window in the middle.
void lookWindowFrame(Painter& p) {
    // The edges are fractions of the canvas, with bottom measured from the top as well. By default
    // an 800 by 600 canvas gets top 102, bottom 498 and margin 48, so the opening is 704 by 396.
    // Top has to be less than bottom.
    double top = p.num("top", 0.17) * p.h;
    double bottom = p.num("bottom", 0.83) * p.h;
    double margin = p.num("margin", 0.06) * p.w;
    cairo_save(p.cr);
    // Under the even-odd rule a point inside both outlines counts twice and is left unpainted,
    // which cuts the opening. Both shapes must be in the same path when it is filled.
    cairo_set_fill_rule(p.cr, CAIRO_FILL_RULE_EVEN_ODD);
    cairo_rectangle(p.cr, 0, 0, p.w, p.h);
    p.roundedRect(margin, top, p.w - 2 * margin, bottom - top, 18);
    p.linearFill(0, 0, 0, p.h, Rgba::hex(0x6a4a2a), Rgba::hex(0x3a2410));
    cairo_new_path(p.cr);
    cairo_restore(p.cr);
    for (double y = 6; y < p.h; y += 40) {
        // Grain is drawn on the side strips alone and stops 4 units short of the opening, so it
        // does not run into the see-through part.
        p.line(0, y, margin - 4, y + 3, Rgba::hex(0x2a1608, 0.4), 1.5);
        p.line(p.w - margin + 4, y, p.w, y + 3, Rgba::hex(0x2a1608, 0.4), 1.5);
    }
    p.roundedRect(margin, top, p.w - 2 * margin, bottom - top, 18);
    p.set(Rgba::hex(0xe8b923));
    cairo_set_line_width(p.cr, 5);
    cairo_stroke(p.cr);
}

}  // namespace

// This is the one function here visible outside, since the others sit in an unnamed namespace. The
// keys are the names used in look= strings: the thumbnail asks for look=background, so renaming
// that key means changing its string too.
void addSceneLooks(LookTable& t) {
    t["background"] = lookBackground;
    t["thumb"] = lookThumb;
    t["windowframe"] = lookWindowFrame;
}

}  // namespace assetgen
