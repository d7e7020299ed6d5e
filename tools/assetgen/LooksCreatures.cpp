// Creatures seen from above: ants (head, thorax, abdomen, six legs), beetles, ladybugs, flies, the snail,
// the carried leaf and the coins. Unless a look says otherwise a creature faces down the picture (its
// head at the bottom), which is how the game turns creatures to face their motion.

#include <algorithm>
#include <cmath>

#include "Looks.h"

namespace assetgen {

namespace {

constexpr double kDeg = M_PI / 180.0;

// What an ant looks like in one frame. Lengths are in body units: the ant spans y = -1 (tail) to y = 1
// (jaws) and about x = -0.8 to 0.8 with its legs.
struct AntLook {
    Rgba body = Rgba::hex(0xc8322b);
    double girth = 1.0;
    double legLength = 1.0;
    double legWidth = 1.0;
    double head = 1.0;
    double abdomen = 1.0;
    double jaws = 1.0;
    // With armour the spikes sit on the plates and move with them; without it they are drawn on
    // the abdomen.
    bool spikes = false;
    bool armour = false;
    double armourOffset = 0;  // armour plates flying off: distance in body units
    double armourAlpha = 1;
    Rgba armourColour = Rgba::hex(0x9aa3ad);
    bool crown = false;
    bool wings = false;
    bool fireMark = false;  // the blue fireball ant's flame emblem
    // Frame number for the fireMark flame; only its remainder by 3 matters.
    int flicker = 0;
    int damage = 0;  // 0 full health, 1 medium, 2 low
    // About -1 to 1. One unit swings each upper leg by 15 degrees, half the legs one way and half
    // the other, and moves the antennae a little.
    double legPhase = 0;
    double lunge = 0;       // 0..1: head forward, jaws open, front legs up
    double frontRaise = 0;  // 0..1: front legs lifted high (the Queen's wind-up)
    bool squashed = false;
    bool xEyes = false;
    double alpha = 1;
    double tilt = 0;
    double flatten = 0;  // 0..1: a body sinking flat (a death)
};

// One limb segment. The round cap hides the notch where two segments meet at the knee, and the cap
// and join stay set on the context after the call.
void segmentPath(Painter& p, double x0, double y0, double x1, double y1, double width, const Rgba& c) {
    cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
    p.line(x0, y0, x1, y1, c, width);
}

// Finds the knee and the foot from two angles and two lengths. Angles are in degrees from straight
// out sideways, positive towards the head; side mirrors only x, so both sides share the tables.
// For the right front leg at rest with girth 1, the leg starts at (0.09, 0.24), 46 degrees puts
// the knee near (0.30, 0.46), and 46 + 36 = 82 degrees puts the foot near (0.35, 0.81).
void drawLeg(Painter& p, const AntLook& a, int pair, int side, const Rgba& colour, double width) {
    // pair 0 front, 1 middle, 2 hind; side +1 right, -1 left.
    static const double attachY[3] = {0.16, 0.06, -0.04};
    static const double femurAngle[3] = {46, 10, -40};
    static const double kneeBend[3] = {36, 30, -28};
    double ty = 0.08;
    double ax = 0.09 * a.girth * side;
    double ay = ty + attachY[pair];
    // Tripod gait: the right front, left middle and right hind legs swing one way while the other
    // three swing the opposite way.
    bool groupA = (pair == 1) ? (side < 0) : (side > 0);
    double swing = (groupA ? 1 : -1) * a.legPhase * 15;
    double fa = femurAngle[pair] + swing;
    double kb = kneeBend[pair];
    // Only the front legs take part in a lunge or a raise. A full raise gives 46 + 40 = 86 degrees
    // with a knee bend of 36 - 30 = 6, a nearly straight leg pointing forward.
    if (pair == 0) {
        fa += a.lunge * 22 + a.frontRaise * 40;
        kb -= a.frontRaise * 30;
    }
    // Replaces the angles worked out above, so walking, lunging and raising have no effect on a
    // squashed ant's legs. The knees bend the other way: a front leg goes out at 59.8 degrees and
    // on at 38.2, with a much shorter lower part.
    if (a.squashed) {
        fa = femurAngle[pair] * 1.3;
        kb = -kb * 0.6;
    }
    double l1 = 0.30 * a.legLength;
    double l2 = 0.36 * a.legLength;
    if (a.squashed) {
        l1 *= 0.9;
        l2 *= 0.55;
    }
    double fr = fa * kDeg;
    double kx = ax + side * l1 * std::cos(fr);
    double ky = ay + l1 * std::sin(fr);
    double tr = (fa + kb) * kDeg;
    double tx = kx + side * l2 * std::cos(tr);
    double tyy = ky + l2 * std::sin(tr);
    segmentPath(p, ax, ay, kx, ky, width * 1.15, colour);
    segmentPath(p, kx, ky, tx, tyy, width, colour);
}

// Works in body units inside the transform that drawAnt has set. An armourOffset of 0 leaves the
// plates in place, and armourAlpha fades plates, edges and spikes together.
void drawArmourPlates(Painter& p, const AntLook& a, double abY, double abRy, double abRx) {
    if (!a.armour || a.armourAlpha <= 0) return;
    Rgba plate = a.armourColour.alpha(a.armourAlpha);
    Rgba edge = a.armourColour.darker(0.55).alpha(a.armourAlpha);
    double off = a.armourOffset;
    // Three bands over the abdomen, one plate over the thorax; flying plates drift apart and turn.
    for (int k = 0; k < 3; ++k) {
        // The bands sit at -0.55, -0.05 and 0.45 of the abdomen's half-length from its centre. The
        // middle one is the widest, 0.92 of the abdomen against 0.74.
        double y = abY - abRy * 0.55 + k * abRy * 0.5;
        double side = (k % 2 == 0) ? -1 : 1;
        cairo_save(p.cr);
        // Each band drifts at its own pace. With an offset of 0.1 the first goes 0.06 sideways and
        // 0.1 towards the tail, the last 0.12 and 0.02, and the middle one leaves on the other
        // side.
        cairo_translate(p.cr, side * off * (0.6 + k * 0.3), y - off * (1.0 - k * 0.4));
        cairo_rotate(p.cr, side * off * 1.2);
        p.ellipse(0, 0, abRx * (0.92 - std::abs(k - 1) * 0.18), abRy * 0.2);
        p.fillStroke(plate, edge, 0.03);
        if (a.spikes) {
            double rx = abRx * (0.92 - std::abs(k - 1) * 0.18);
            for (int s = -1; s <= 1; s += 2) {
                cairo_new_path(p.cr);
                cairo_move_to(p.cr, s * rx * 0.92, -abRy * 0.08);
                cairo_line_to(p.cr, s * (rx + 0.24), 0);
                cairo_line_to(p.cr, s * rx * 0.92, abRy * 0.08);
                cairo_close_path(p.cr);
                p.fillStroke(a.armourColour.lighter(0.3).alpha(a.armourAlpha), edge, 0.02);
            }
        }
        cairo_restore(p.cr);
    }
    cairo_save(p.cr);
    cairo_translate(p.cr, off * 0.9, 0.08 + off * 0.4);
    cairo_rotate(p.cr, -off * 1.5);
    p.ellipse(0, 0, 0.15 * a.girth, 0.17);
    p.fillStroke(plate, edge, 0.03);
    if (a.spikes) {
        for (int s = -1; s <= 1; s += 2) {
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, s * 0.12 * a.girth, -0.06);
            cairo_line_to(p.cr, s * (0.12 * a.girth + 0.2), -0.14);
            cairo_line_to(p.cr, s * 0.12 * a.girth, 0.04);
            cairo_close_path(p.cr);
            p.fillStroke(a.armourColour.lighter(0.3).alpha(a.armourAlpha), edge, 0.02);
        }
        // A crest of spikes down the back.
        for (int k = 0; k < 3; ++k) {
            // Still inside the thorax plate's save and restore, so the crest shifts and turns with
            // that plate; subtracting off moves it further towards the tail.
            double y = abY - abRy * 0.75 + k * abRy * 0.55 - off;
            p.star(off * 0.3, y, 0.13, 0.045, 4, M_PI / 4);
            p.fillStroke(a.armourColour.lighter(0.4).alpha(a.armourAlpha), edge, 0.015);
        }
    }
    cairo_restore(p.cr);
}

// size is half the crown's width, and the tips point towards -y.
void drawCrown(Painter& p, double cx, double cy, double size) {
    Rgba gold = Rgba::hex(0xf2c12e);
    cairo_new_path(p.cr);
    int points = 5;
    // k runs from 0 to 10: even steps are tips and odd steps the notches between them, which makes
    // six tips. Step 0 first sets a corner on the crown's lower edge, and the line after the loop
    // adds the other corner.
    for (int k = 0; k <= points * 2; ++k) {
        double t = static_cast<double>(k) / (points * 2);
        double x = cx - size + 2 * size * t;
        double y = (k % 2 == 0) ? cy - size * 0.75 : cy - size * 0.15;
        if (k == 0) {
            cairo_move_to(p.cr, x, cy + size * 0.35);
            cairo_line_to(p.cr, x, y);
        } else {
            cairo_line_to(p.cr, x, y);
        }
    }
    cairo_line_to(p.cr, cx + size, cy + size * 0.35);
    cairo_close_path(p.cr);
    p.linearFill(cx, cy - size, cx, cy + size * 0.35, gold.lighter(0.4), gold.darker(0.25));
    p.set(gold.darker(0.55));
    cairo_set_line_width(p.cr, size * 0.09);
    cairo_stroke(p.cr);
    Rgba gems[3] = {Rgba::hex(0xd7263d), Rgba::hex(0x2e86de), Rgba::hex(0x27ae60)};
    for (int k = 0; k < 3; ++k) {
        p.ellipse(cx + (k - 1) * size * 0.6, cy + size * 0.08, size * 0.13, size * 0.13);
        p.fillStroke(gems[k], gems[k].darker(0.5), size * 0.04);
    }
}

// A flame that stands on (x, y) and rises towards -y to 1.6 times size. lean pushes the tip
// sideways: size 10 and lean 0.2 put it at (x + 2.4, y - 16). A caller that wants it to point
// elsewhere turns or flips the context first.
void drawFlameTongue(Painter& p, double x, double y, double size, double lean) {
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, x - size * 0.5, y);
    cairo_curve_to(p.cr, x - size * 0.6, y - size * 0.7, x + lean * size, y - size * 1.1,
                   x + lean * size * 1.2, y - size * 1.6);
    cairo_curve_to(p.cr, x + size * 0.3, y - size * 0.9, x + size * 0.7, y - size * 0.6, x + size * 0.5, y);
    cairo_close_path(p.cr);
    p.linearFill(x, y, x, y - size * 1.6, Rgba::hex(0xffe066, 0.95), Rgba::hex(0xe8401c, 0.85));
    // Drops the tongue's path so that the caller's next stroke or fill does not include it.
    cairo_new_path(p.cr);
}

// Draws an ant centred in the canvas. Units: the canvas is scaled so that the body fits its height.
void drawAnt(Painter& p, const AntLook& a, bool faceUp, double unitScale = 0) {
    // Parts are painted from back to front: goo and legs, then wings, abdomen, waist, thorax,
    // jaws, antennae and head, with armour, crown and bandages last. Each layer hides the roots of
    // the ones under it, so moving a block changes what overlaps.
    cairo_t* cr = p.cr;
    // Fit the body (about 2 units long) to the height and the legs (0.1 + 0.62 per unit of leg length
    // out to each side) to the width.
    double reach = 0.14 + 0.62 * a.legLength * std::max(1.0, a.girth * 0.9);
    // The smaller scale wins. A common ant on 64 x 64 pixels gets min(64 / 1.62, 64 / 2.1), about
    // 30.5 pixels a unit, so the height decides. On a square canvas the queen's long legs make the
    // width decide. A positive unitScale replaces the fit.
    double s = unitScale > 0 ? unitScale : std::min(p.w / (2 * reach + 0.1), p.h / 2.1);
    cairo_save(cr);
    cairo_translate(cr, p.w / 2, p.h / 2);
    cairo_scale(cr, s, s);
    // Half a turn puts the head at the top; everything below is written for a head towards +y.
    if (faceUp) cairo_rotate(cr, M_PI);
    cairo_rotate(cr, a.tilt);
    // The whole ant goes into a group that is painted once with a.alpha at the end. Fading each
    // part by itself would let the legs and joints show through the body.
    cairo_push_group(cr);

    Rgba body = a.body;
    // The body colour is settled before the outline and leg colours are taken from it, so a
    // low-health or dying ant greys as a whole.
    if (a.damage == 2) body = body.grey(0.35);
    if (a.flatten > 0) body = body.grey(a.flatten * 0.6).darker(a.flatten * 0.2);
    Rgba outline = body.darker(0.62);
    double lw = 0.035;
    // A body that sinks flat spreads by up to a quarter in width and loses up to 15% of its
    // length.
    double g = a.girth * (1 + a.flatten * 0.25);
    double squashY = a.squashed ? 0.85 : (1 - a.flatten * 0.15);

    if (a.squashed) {
        // The goo under a squashed ant.
        cairo_new_path(cr);
        int lobes = 9;
        for (int k = 0; k <= lobes; ++k) {
            double ang = k * 2 * M_PI / lobes;
            // The radius comes from a sine of k, between 0.44 and 0.80, and not from p.rng, so the
            // blob has the same shape in each picture.
            double r = 0.62 + 0.18 * std::sin(k * 2.7);
            double x = std::cos(ang) * r * 0.9;
            double y = std::sin(ang) * r * 1.05;
            if (k == 0) {
                cairo_move_to(cr, x, y);
            } else {
                cairo_line_to(cr, x, y);
            }
        }
        cairo_close_path(cr);
        p.set(Rgba::hex(0x9bbf3a, 0.75));
        cairo_fill(cr);
    }

    // Legs under the body.
    Rgba legColour = body.darker(0.35);
    for (int pair = 0; pair < 3; ++pair) {
        for (int side = -1; side <= 1; side += 2)
            drawLeg(p, a, pair, side, legColour, 0.055 * a.legWidth);
    }

    if (a.wings) {
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(cr);
            cairo_translate(cr, side * 0.12, -0.05);
            // The wings turn about their roots, 18 degrees at rest and 28 at a full raise,
            // mirrored by side.
            cairo_rotate(cr, side * (-18 - a.frontRaise * 10) * kDeg);
            p.ellipse(side * 0.12, -0.5, 0.22, 0.55);
            p.fillStroke(Rgba(0.92, 0.96, 1.0, 0.45), Rgba(0.6, 0.7, 0.85, 0.8), 0.02);
            p.line(side * 0.05, -0.1, side * 0.18, -0.9, Rgba(0.6, 0.7, 0.85, 0.7), 0.015);
            cairo_restore(cr);
        }
    }

    // Abdomen (gaster), waist, thorax and head.
    double abRx = 0.30 * g * a.abdomen;
    double abRy = 0.40 * a.abdomen * squashY;
    // Places the centre so that the front end stays at y = -0.12 whatever the size, and a bigger
    // abdomen grows towards the tail. The common ant's ends at -0.92; the queen's, 1.2 times as
    // long, ends at -1.08.
    double abY = -0.12 - abRy;
    p.ellipse(0, abY, abRx, abRy);
    p.radialFill(-abRx * 0.3, abY - abRy * 0.3, abRy * 1.3, body.lighter(0.35), body.darker(0.25));
    p.set(outline);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // Segment lines on the abdomen.
    for (int k = 1; k <= 2; ++k) {
        double y = abY - abRy + k * abRy * 0.62;
        // Half the ellipse's width at this height, less a tenth to stay inside the outline. The
        // first line lies 0.38 of abRy from the centre and gets 0.83 of abRx. The max keeps sqrt
        // from a negative argument.
        double half = abRx * std::sqrt(std::max(0.0, 1 - std::pow((y - abY) / abRy, 2))) * 0.9;
        p.line(-half, y, half, y, outline.alpha(0.6), lw * 0.7);
    }
    if (a.fireMark) {
        // The fireball ant's emblem: a flame on its back that points to its head.
        double flick = 0.9 + 0.12 * ((a.flicker % 3) - 1);
        cairo_save(cr);
        cairo_translate(cr, 0, abY - abRy * 0.45);
        // drawFlameTongue rises towards -y, which is the tail here; the flip makes the flame rise
        // towards the head.
        cairo_scale(cr, 1, -1);
        p.ellipse(0, -abRx * 0.5, abRx * 0.7, abRx * 0.8);
        p.set(Rgba::hex(0xffb03a, 0.35));
        cairo_fill(cr);
        drawFlameTongue(p, 0, 0, abRx * 0.95 * flick, 0.15 * ((a.flicker % 3) - 1));
        cairo_restore(cr);
    }
    p.ellipse(0, -0.09, 0.07 * g, 0.06 * squashY);
    p.fillStroke(body.darker(0.15), outline, lw * 0.8);
    double thRx = 0.16 * g;
    double thRy = 0.21 * squashY;
    p.ellipse(0, 0.1, thRx, thRy);
    p.radialFill(-0.04, 0.04, thRy * 1.3, body.lighter(0.3), body.darker(0.2));
    p.set(outline);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);

    double headY = 0.52 + a.lunge * 0.08;
    double hRx = 0.22 * a.head * g;
    double hRy = 0.2 * a.head * squashY;

    // Jaws before the head so the head overlaps their roots.
    double open = (12 + a.lunge * 22) * kDeg;
    for (int side = -1; side <= 1; side += 2) {
        double bx = side * hRx * 0.45;
        double by = headY + hRy * 0.8;
        double len = 0.2 * a.jaws;
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        double ex = bx + side * std::sin(open) * len - side * 0.05 * a.jaws;
        double ey = by + std::cos(open) * len;
        cairo_curve_to(cr, bx + side * len * 0.6, by + len * 0.3, ex + side * 0.05, ey,
                       ex - side * 0.06 * a.jaws, ey + 0.02);
        p.set(body.darker(0.5));
        cairo_set_line_width(cr, 0.05 * a.jaws);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_stroke(cr);
    }
    // Antennae: out from the front of the head, elbowed forward.
    for (int side = -1; side <= 1; side += 2) {
        double bob = 0.03 * a.legPhase * side;
        double bx = side * hRx * 0.4;
        double by = headY + hRy * 0.55;
        double kx = side * (hRx + 0.16);
        double ky = headY + hRy + 0.1 + bob;
        // At low health the antenna on the +x side is cut short, 0.08 instead of 0.2.
        double tip = (a.damage == 2 && side > 0) ? 0.08 : 0.2;
        double tx = side * (hRx + 0.08);
        double tyy = ky + tip;
        cairo_new_path(cr);
        cairo_move_to(cr, bx, by);
        cairo_line_to(cr, kx, ky);
        cairo_line_to(cr, tx, tyy);
        p.set(body.darker(0.45));
        cairo_set_line_width(cr, 0.035);
        cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
        p.ellipse(tx, tyy, 0.03, 0.03);
        p.set(body.darker(0.45));
        cairo_fill(cr);
    }
    p.ellipse(0, headY, hRx, hRy);
    p.radialFill(-hRx * 0.3, headY - hRy * 0.2, hRy * 1.4, body.lighter(0.3), body.darker(0.2));
    p.set(outline);
    cairo_set_line_width(cr, lw);
    cairo_stroke(cr);
    // Eyes at the sides of the head.
    for (int side = -1; side <= 1; side += 2) {
        double ex = side * hRx * 0.62;
        double ey = headY + hRy * 0.2;
        if (a.xEyes || a.squashed) {
            double r = 0.05;
            p.line(ex - r, ey - r, ex + r, ey + r, Rgba(0.1, 0.1, 0.1), 0.03);
            p.line(ex - r, ey + r, ex + r, ey - r, Rgba(0.1, 0.1, 0.1), 0.03);
        } else {
            p.ellipse(ex, ey, 0.06, 0.07);
            p.set(Rgba(0.08, 0.05, 0.05));
            cairo_fill(cr);
            p.ellipse(ex - side * 0.015, ey - 0.02, 0.02, 0.02);
            p.set(Rgba(1, 1, 1, 0.9));
            cairo_fill(cr);
        }
    }
    // Glints.
    p.ellipse(-abRx * 0.35, abY - abRy * 0.35, abRx * 0.25, abRy * 0.15);
    p.set(Rgba(1, 1, 1, 0.35));
    cairo_fill(cr);

    // The plates go over the finished body, and the abdomen's measures are passed on so that the
    // bands follow its size.
    drawArmourPlates(p, a, abY, abRy, abRx);
    if (a.spikes && !a.armour) {
        // Spikes straight on the body (not used by the spiky ant, whose spikes sit on its armour).
        for (int k = 0; k < 6; ++k) {
            double ang = k * M_PI / 5 - M_PI / 2;
            p.star(std::cos(ang) * abRx, abY + std::sin(ang) * abRy, 0.1, 0.03, 3, ang);
            p.fillStroke(Rgba::hex(0xd0d4da), outline, 0.015);
        }
    }
    if (a.crown) drawCrown(p, 0, headY - hRy * 0.05, hRx * 0.8);

    // Level 2 keeps these marks and adds the ones in the next block, so the damage levels build on
    // each other.
    if (a.damage >= 1) {
        // A sticking plaster on the abdomen and a crack.
        cairo_save(cr);
        cairo_translate(cr, abRx * 0.25, abY + abRy * 0.1);
        cairo_rotate(cr, 0.6);
        p.roundedRect(-0.12, -0.04, 0.24, 0.08, 0.03);
        p.fillStroke(Rgba::hex(0xf1e3c6), Rgba::hex(0xb59b72), 0.012);
        // The context is already turned by 0.6, so -1.2 puts the second strip at -0.6 and the two
        // cross.
        cairo_rotate(cr, -1.2);
        p.roundedRect(-0.12, -0.04, 0.24, 0.08, 0.03);
        p.fillStroke(Rgba::hex(0xf1e3c6), Rgba::hex(0xb59b72), 0.012);
        cairo_restore(cr);
        cairo_new_path(cr);
        cairo_move_to(cr, -abRx * 0.6, abY - abRy * 0.5);
        cairo_line_to(cr, -abRx * 0.3, abY - abRy * 0.3);
        cairo_line_to(cr, -abRx * 0.45, abY - abRy * 0.05);
        cairo_line_to(cr, -abRx * 0.15, abY + abRy * 0.2);
        p.set(outline);
        cairo_set_line_width(cr, lw * 0.8);
        cairo_stroke(cr);
    }
    if (a.damage >= 2) {
        cairo_new_path(cr);
        cairo_move_to(cr, thRx * 0.7, 0.0);
        cairo_line_to(cr, thRx * 0.1, 0.08);
        cairo_line_to(cr, thRx * 0.4, 0.16);
        p.set(outline);
        cairo_set_line_width(cr, lw * 0.8);
        cairo_stroke(cr);
        cairo_save(cr);
        cairo_translate(cr, -hRx * 0.2, headY - hRy * 0.3);
        cairo_rotate(cr, -0.4);
        p.roundedRect(-0.1, -0.035, 0.2, 0.07, 0.03);
        p.fillStroke(Rgba::hex(0xf1e3c6), Rgba::hex(0xb59b72), 0.012);
        cairo_restore(cr);
    }

    // Ends the group opened near the top. It must come before the cairo_restore that closes the
    // outer save, since groups and saves nest.
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, a.alpha);
    cairo_restore(cr);
}

// --- ants -------------------------------------------------------------------------------------------

AntLook antKind(Painter& p, const std::string& kind) {
    // Starts from the AntLook defaults and changes what sets the kind apart. An unknown kind warns
    // and stays a common red ant.
    AntLook a;
    if (kind == "warrior") {
        a.body = Rgba::hex(0xc8322b);
    } else if (kind == "bluewarrior") {
        a.body = Rgba::hex(0x3a66c8);
    } else if (kind == "sprinter") {
        a.body = Rgba::hex(0xe8692a);
        a.girth = 0.8;
        a.legLength = 1.12;
        a.legWidth = 0.85;
        a.abdomen = 0.85;
        a.head = 0.92;
    } else if (kind == "brute") {
        a.body = Rgba::hex(0x8e1c1c);
        a.girth = 1.3;
        a.legWidth = 1.5;
        a.head = 1.2;
        a.jaws = 1.5;
        a.abdomen = 1.05;
    } else if (kind == "spiky") {
        a.body = Rgba::hex(0xa0283c);
        a.armour = true;
        a.spikes = true;
        a.girth = 1.05;
    } else if (kind == "queen") {
        a.body = Rgba::hex(0xb0206a);
        a.girth = 1.25;
        a.abdomen = 1.2;
        a.head = 1.1;
        a.jaws = 1.3;
        a.legLength = 1.75;
        a.legWidth = 1.2;
        a.crown = true;
        a.wings = true;
        // Only the plate colour: whether she wears armour is decided in lookAnt from her health.
        a.armourColour = Rgba::hex(0xd9a82b);
    } else if (kind == "defender") {
        a.body = Rgba::hex(0x2f6fd6);
        a.girth = 1.1;
        a.fireMark = true;
    } else {
        p.warn("unknown ant kind \"" + kind + "\"");
    }
    // Comes last so that the entry's own colour wins over the kind's.
    a.body = p.colour("colour", a.body);
    return a;
}

// A four-frame walk: frames 1 to 4 give -1, 0, 1, 0, so the legs pass the middle between the two
// extremes and the cycle repeats without a jump. Other frame numbers give 0.
double walkPhase(int i) {
    return i == 1 ? -1.0 : i == 3 ? 1.0 : 0.0;
}

// Codes other than "mh" and "lh" count as full health.
int healthLevel(const std::string& h) {
    return h == "mh" ? 1 : h == "lh" ? 2 : 0;
}

// Turns kind, health, pose and frame into an AntLook and leaves the body to drawAnt; the queen's
// effects under and over it are painted around that call. i counts frames from 1, and n is the
// number of frames in the pose.
void lookAnt(Painter& p) {
    std::string kind = p.str("kind", "warrior");
    std::string pose = p.str("pose", "walk");
    int i = p.integer("i", 1);
    int n = p.integer("n", 1);
    AntLook a = antKind(p, kind);
    a.damage = healthLevel(p.str("health", "fh"));
    bool queen = kind == "queen";
    // The queen wears her plates only at full health. The armorfall pose below turns them on again
    // whatever her health, to show them leaving.
    if (queen) a.armour = a.damage == 0;
    bool faceUp = kind == "defender";

    if (pose == "walk") {
        a.legPhase = walkPhase(i);
    } else if (pose == "idle") {
        a.legPhase = (i - 2) * 0.35;
        a.flicker = i;
    } else if (pose == "attack") {
        // Jaws snap: a lunge that grows and falls back over the frames.
        double t = n > 1 ? static_cast<double>(i - 1) / (n - 1) : 1.0;
        // Starts at 0.25, peaks near the middle of the pose and ends at 0.06. A pose of a single
        // frame takes t = 1 and is nearly at rest.
        a.lunge = std::sin(t * M_PI * 0.9 + 0.25);
        a.legPhase = (i % 2 == 0) ? 0.6 : -0.6;
    } else if (pose == "dead") {
        a.squashed = true;
    } else if (pose == "death") {
        // t runs from 0 in the first frame to 1 in the last. The ant fades to an opacity of 0.45,
        // while the shaking, 0.12 radians to alternate sides, dies down to 0.
        double t = n > 1 ? static_cast<double>(i - 1) / (n - 1) : 1.0;
        a.flatten = t;
        a.xEyes = i > 1;
        a.alpha = 1.0 - 0.55 * t;
        a.tilt = (i % 2 == 0 ? 1 : -1) * 0.12 * (1 - t);
        a.legPhase = 0;
    } else if (pose == "wave") {
        // The Queen's wind-up: she rears, glows, and slams a ring outwards.
        double raise[5] = {0.0, 0.6, 1.0, 0.2, 0.0};
        // The clamp keeps frame numbers outside 1 to 5 within the table.
        a.frontRaise = raise[std::clamp(i, 1, 5) - 1];
        a.lunge = i >= 4 ? 0.6 : 0.0;
    } else if (pose == "armorfall") {
        a.armour = true;
        a.armourOffset = 0.16 * i;
        // Opacity goes 1, 0.78, 0.56, 0.34. From frame 6 on it is negative, and drawArmourPlates
        // then draws nothing.
        a.armourAlpha = 1.0 - 0.22 * (i - 1);
    } else {
        p.warn("unknown ant pose \"" + pose + "\"");
    }

    // The Queen's glow and ring are drawn under her.
    if (queen && pose == "wave" && i >= 3) {
        // Frames 3, 4, 5 give a third, two thirds and 1, so the ring's radius grows from 0.33 to
        // 0.50 of the canvas's shorter side while its glow thins from 0.55 to 0.33.
        double t = (i - 2) / 3.0;
        double r = std::min(p.w, p.h) * (0.25 + 0.25 * t);
        p.ellipse(p.w / 2, p.h / 2, r, r * 0.85);
        p.radialFill(p.w / 2, p.h / 2, r, Rgba(1, 0.6, 1, 0.0), Rgba(0.8, 0.3, 1, 0.55 * (1.2 - t * 0.6)));
        cairo_new_path(p.cr);
        p.ellipse(p.w / 2, p.h / 2, r, r * 0.85);
        p.set(Rgba(0.95, 0.7, 1, 0.8));
        cairo_set_line_width(p.cr, 3);
        cairo_stroke(p.cr);
    }
    // The pool shows in the last frame only and lies under the ant.
    if (queen && pose == "death" && i == n) {
        p.ellipse(p.w / 2, p.h / 2, p.w * 0.32, p.h * 0.34);
        p.set(Rgba::hex(0x5a8f2a, 0.5));
        cairo_fill(p.cr);
    }
    drawAnt(p, a, faceUp);
    if (queen && pose == "armorfall") {
        // Sparks where the armour gave way.
        for (int k = 0; k < 5 + i; ++k) {
            // p.rng hands out its numbers in sequence, so a draw added or moved here shifts the
            // sparks that follow.
            double x = p.w / 2 + p.rng.range(-0.35, 0.35) * p.w;
            double y = p.h / 2 + p.rng.range(-0.35, 0.35) * p.h;
            p.star(x, y, 5, 1.6, 4, p.rng.unit());
            p.set(Rgba::hex(0xffe37a, 0.9));
            cairo_fill(p.cr);
        }
    }
}

// The burning death shared by all attacking ants: flames, char, smoke and at last a heap of ash.
void lookBurn(Painter& p) {
    // Frames 1 to 5 show the burning ant and later frames the ash heap; smoke begins at frame 4
    // and so spans the change. These limits are fixed frame numbers, while n sets the pace of the
    // charring and which frame is the faded last one.
    int i = p.integer("i", 1);
    int n = p.integer("n", 8);
    double t = n > 1 ? static_cast<double>(i - 1) / (n - 1) : 1.0;
    AntLook a;
    // With 8 frames t is 4/7 in frame 5, and 1.7 times that is 0.97: the ant is almost wholly char
    // just before it gives way to ash. The min holds the mix at 1.
    a.body = Rgba::hex(0xc8322b).mix(Rgba::hex(0x1c1410), std::min(1.0, t * 1.7));
    a.xEyes = i >= 3;
    a.legPhase = (i % 2) ? 0.5 : -0.5;
    if (i <= 5) {
        a.alpha = 1.0;
        // A smaller scale than drawAnt's own fit leaves room for the flames: about 25.6 pixels a
        // unit instead of 30.5 on a 64 x 64 canvas.
        drawAnt(p, a, false, std::min(p.w / 1.9, p.h / 2.5));
    } else {
        // Ash heap with embers.
        double fade = i == n ? 0.45 : 1.0;
        for (int k = 0; k < 9; ++k) {
            double x = p.w / 2 + p.rng.range(-0.28, 0.28) * p.w;
            double y = p.h * 0.55 + p.rng.range(-0.18, 0.18) * p.h;
            p.ellipse(x, y, p.w * p.rng.range(0.08, 0.16), p.h * p.rng.range(0.05, 0.09));
            p.set(Rgba::hex(0x3b3633, 0.85 * fade).mix(Rgba::hex(0x8d8580, 0.85 * fade), p.rng.unit()));
            cairo_fill(p.cr);
        }
        for (int k = 0; k < (i == n ? 2 : 5); ++k) {
            p.ellipse(p.w / 2 + p.rng.range(-0.2, 0.2) * p.w, p.h * 0.55 + p.rng.range(-0.1, 0.1) * p.h, 2,
                      2);
            p.set(Rgba::hex(0xff7a2a, 0.9 * fade));
            cairo_fill(p.cr);
        }
    }
    // Flames grow, peak and die down.
    double flame = i <= 5 ? std::sin((i / 5.5) * M_PI) : 0.0;
    if (flame > 0.05) {
        int tongues = 5;
        for (int k = 0; k < tongues; ++k) {
            double x = p.w * (0.22 + 0.56 * k / (tongues - 1));
            double y = p.h * (0.62 + 0.12 * std::sin(k * 2.1 + i));
            drawFlameTongue(p, x, y, p.w * 0.16 * flame * (0.8 + 0.4 * p.rng.unit()), p.rng.range(-0.4, 0.4));
        }
    }
    if (i >= 4) {
        // The smoke thins out from frame 7 and rises 2 pixels a frame. Within a frame each puff is
        // higher, wider and fainter than the one before.
        double smoke = i >= 7 ? 0.35 : 0.55;
        for (int k = 0; k < 4; ++k) {
            double r = p.w * (0.1 + 0.04 * k);
            p.ellipse(p.w * (0.35 + 0.1 * k), p.h * (0.3 - 0.05 * k) - (i - 4) * 2, r, r * 0.8);
            p.set(Rgba::hex(0x6f6a66, smoke * (1 - k * 0.18)));
            cairo_fill(p.cr);
        }
    }
}

// The spiky ant losing its armour: plates burst off scorched (fire or bomb) or sliced (saw).
void lookArmourFall(Painter& p) {
    int i = p.integer("i", 1);
    std::string cause = p.str("cause", "fire");
    AntLook a;
    // The share of the spiky ant's crimson falls from 0.75 in frame 1 to 0 in frame 4, so the ant
    // ends up in the warrior's red.
    a.body = Rgba::hex(0xc8322b).mix(Rgba::hex(0xa0283c), 1.0 - i / 4.0);
    a.armour = true;
    a.spikes = true;
    // The plates move 0.13 units further out and lose 0.2 of their opacity each frame, down to 0.4
    // in frame 4.
    a.armourOffset = 0.13 * i;
    a.armourAlpha = 1.0 - 0.2 * (i - 1);
    // Fire alone scorches the plates. With any other cause they keep the default grey and get the
    // cut lines and sparks below.
    if (cause == "fire") a.armourColour = Rgba::hex(0x6b625c);
    a.legPhase = i % 2 ? 0.6 : -0.6;
    drawAnt(p, a, false, std::min(p.w / 2.1, p.h / 2.4));
    if (cause == "fire") {
        for (int k = 0; k < 3; ++k) {
            double x = p.w * (0.3 + 0.2 * k);
            // The tongues shrink from full size in frame 1 to 0.4 in frame 4, and the outer two
            // lean away from the middle one.
            drawFlameTongue(p, x, p.h * (0.4 + 0.05 * k), p.w * 0.09 * (1.2 - i * 0.2), 0.2 * (k - 1));
        }
        p.ellipse(p.w * 0.5, p.h * 0.2, p.w * 0.18, p.h * 0.08);
        p.set(Rgba::hex(0x5c5854, 0.45));
        cairo_fill(p.cr);
    } else {
        // Clean cut lines across the falling plates and a spray of sparks.
        for (int k = 0; k < 2; ++k) {
            double y = p.h * (0.3 + 0.15 * k) - i * 1.5;
            p.line(p.w * 0.15, y, p.w * 0.85, y + p.h * 0.05, Rgba(1, 1, 1, 0.9), 1.5);
        }
        for (int k = 0; k < 6; ++k) {
            double x = p.w * p.rng.range(0.1, 0.9);
            double y = p.h * p.rng.range(0.15, 0.6);
            p.line(x, y, x + p.rng.range(-4, 4), y - p.rng.range(2, 6), Rgba::hex(0xffd34d), 1.2);
        }
    }
}

// --- other creatures --------------------------------------------------------------------------------

void drawSmallLegs(Painter& p, double cx, double cy, double rx, double ry, double phase, const Rgba& c,
                   double width, double reach) {
    // Simpler legs for the other creatures, in canvas pixels instead of body units. The middle
    // pair goes straight out and the others slant away from it. The legs swing in the same two
    // sets of three as in drawLeg, and phase 0 keeps them still. reach is how far the feet stick
    // out beyond rx.
    for (int pair = 0; pair < 3; ++pair) {
        for (int side = -1; side <= 1; side += 2) {
            double y = cy + ry * (pair - 1) * 0.55;
            bool groupA = (pair == 1) ? (side < 0) : (side > 0);
            double swing = (groupA ? 1 : -1) * phase * 0.12 * ry;
            double x0 = cx + side * rx * 0.8;
            double x1 = cx + side * (rx + reach * 0.6);
            double y1 = y + (pair - 1) * ry * 0.3 + swing;
            double x2 = cx + side * (rx + reach);
            double y2 = y1 + (pair - 1) * ry * 0.35 + swing * 0.5;
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, x0, y);
            cairo_line_to(p.cr, x1, y1);
            cairo_line_to(p.cr, x2, y2);
            p.set(c);
            cairo_set_line_width(p.cr, width);
            cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(p.cr);
        }
    }
}

void drawXEye(Painter& p, double x, double y, double r) {
    p.line(x - r, y - r, x + r, y + r, Rgba(0.05, 0.05, 0.05), r * 0.6);
    p.line(x - r, y + r, x + r, y - r, Rgba(0.05, 0.05, 0.05), r * 0.6);
}

// Any kind but leprechaun is drawn as the gold coin beetle, and any pose but dead walks. Legs come
// first, then the head, then the shell over both, so their inner ends stay hidden.
void lookBeetle(Painter& p) {
    std::string kind = p.str("kind", "coin");
    std::string pose = p.str("pose", "walk");
    int i = p.integer("i", 1);
    bool dead = pose == "dead";
    bool leprechaun = kind == "leprechaun";
    Rgba shell = leprechaun ? Rgba::hex(0x2e9e44) : Rgba::hex(0xe8b923);
    double cx = p.w / 2;
    double rx = p.w * 0.3;
    double ry = p.h * 0.3;
    double cy = p.h * 0.44;
    Rgba dark = shell.darker(0.6);
    drawSmallLegs(p, cx, cy, rx, ry, dead ? 0 : walkPhase(i), Rgba(0.15, 0.1, 0.05), p.w * 0.05,
                  dead ? p.w * 0.08 : p.w * 0.16);
    // Head at the front (bottom) with short antennae.
    double hy = cy + ry * 1.05;
    for (int side = -1; side <= 1; side += 2) {
        p.line(cx + side * rx * 0.25, hy, cx + side * rx * 0.55, hy + ry * 0.55, Rgba(0.15, 0.1, 0.05),
               p.w * 0.035);
    }
    p.ellipse(cx, hy, rx * 0.45, ry * 0.32);
    p.fillStroke(Rgba(0.18, 0.14, 0.1), Rgba(0.05, 0.04, 0.03), 1);
    if (dead) {
        drawXEye(p, cx - rx * 0.22, hy + ry * 0.05, rx * 0.1);
        drawXEye(p, cx + rx * 0.22, hy + ry * 0.05, rx * 0.1);
    } else {
        for (int side = -1; side <= 1; side += 2) {
            p.ellipse(cx + side * rx * 0.24, hy + ry * 0.08, rx * 0.1, rx * 0.1);
            p.set(Rgba(1, 1, 1));
            cairo_fill(p.cr);
        }
    }
    p.ellipse(cx, cy, rx, ry);
    // Only the shell's fill is greyed; its outline and middle line keep the dark shade of the
    // living colour.
    Rgba s = dead ? shell.grey(0.5) : shell;
    p.radialFill(cx - rx * 0.35, cy - ry * 0.35, ry * 1.5, s.lighter(0.5), s.darker(0.3));
    p.set(dark);
    cairo_set_line_width(p.cr, p.w * 0.035);
    cairo_stroke(p.cr);
    p.line(cx, cy - ry, cx, cy + ry, dark, p.w * 0.025);
    if (leprechaun) {
        // A little top hat seen from above, with its gold buckle, and an orange beard under the head.
        p.ellipse(cx, hy + ry * 0.25, rx * 0.5, ry * 0.2);
        p.set(Rgba::hex(0xe8772a));
        cairo_fill(p.cr);
        p.ellipse(cx, cy + ry * 0.15, rx * 0.72, ry * 0.62);
        p.fillStroke(Rgba::hex(0x1f6b2c), Rgba::hex(0x0d3314), p.w * 0.025);
        p.ellipse(cx, cy + ry * 0.15, rx * 0.45, ry * 0.38);
        p.fillStroke(Rgba::hex(0x27883a), Rgba::hex(0x0d3314), p.w * 0.02);
        p.roundedRect(cx - rx * 0.2, cy + ry * 0.02, rx * 0.4, ry * 0.26, 1);
        p.fillStroke(Rgba::hex(0xf2c12e), Rgba::hex(0x8a6a10), p.w * 0.02);
    } else {
        p.ellipse(cx, cy, rx * 0.42, rx * 0.42);
        p.fillStroke(Rgba::hex(0xf7dc6f), Rgba::hex(0xa67c00), p.w * 0.025);
        p.text("$", cx, cy, rx * 0.6, 0, Rgba::hex(0xa67c00));
    }
    // Painted last so that the crack also runs over the hat or the coin.
    if (dead) {
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, cx - rx * 0.7, cy - ry * 0.4);
        cairo_line_to(p.cr, cx - rx * 0.2, cy - ry * 0.1);
        cairo_line_to(p.cr, cx - rx * 0.4, cy + ry * 0.3);
        cairo_line_to(p.cr, cx + rx * 0.1, cy + ry * 0.6);
        p.set(Rgba(0.1, 0.08, 0.05));
        cairo_set_line_width(p.cr, p.w * 0.03);
        cairo_stroke(p.cr);
    }
}

// Turns hue, saturation and value into an RGB colour. fmod drops whole turns, and t must not be
// negative. t = 0.5 gives h = 3, where c and x are both 0.8075 and m is 0.1425, so the result is
// (0.14, 0.95, 0.95), a cyan.
Rgba hue(double t, double sat = 0.85, double val = 0.95) {
    double h = std::fmod(t, 1.0) * 6;
    double c = val * sat;
    double x = c * (1 - std::abs(std::fmod(h, 2) - 1));
    double m = val - c;
    double r = 0, g = 0, b = 0;
    if (h < 1) {
        r = c, g = x;
    } else if (h < 2) {
        r = x, g = c;
    } else if (h < 3) {
        g = c, b = x;
    } else if (h < 4) {
        g = x, b = c;
    } else if (h < 5) {
        r = x, b = c;
    } else {
        r = c, b = x;
    }
    return {r + m, g + m, b + m, 1};
}

// The body is a circle fitted to the shorter side, so it stays round on any canvas. Legs and head
// are painted before it and are partly covered; the middle line and the spots come after it.
void lookLadybug(Painter& p) {
    std::string colour = p.str("colour", "red");
    std::string pose = p.str("pose", "walk");
    int i = p.integer("i", 1);
    bool dead = pose == "dead";
    double cx = p.w / 2;
    double cy = p.h * 0.45;
    double r = std::min(p.w, p.h) * 0.32;
    drawSmallLegs(p, cx, cy, r * 0.9, r, dead ? 0 : walkPhase(i), Rgba(0.1, 0.1, 0.1), p.w * 0.045,
                  dead ? r * 0.2 : r * 0.45);
    double hy = cy + r * 0.95;
    p.ellipse(cx, hy, r * 0.5, r * 0.35);
    p.fillStroke(Rgba(0.1, 0.1, 0.1), Rgba(0, 0, 0), 1);
    for (int side = -1; side <= 1; side += 2) {
        if (dead) {
            drawXEye(p, cx + side * r * 0.22, hy + r * 0.05, r * 0.1);
        } else {
            p.ellipse(cx + side * r * 0.25, hy + r * 0.08, r * 0.11, r * 0.11);
            p.set(Rgba(1, 1, 1));
            cairo_fill(p.cr);
        }
    }
    // Any colour but orange gives the red base here; rainbow does not use it.
    Rgba base = colour == "orange" ? Rgba::hex(0xf08a1c) : Rgba::hex(0xd8262c);
    if (dead) base = base.grey(0.55).darker(0.15);
    if (colour == "rainbow") {
        for (int k = 0; k < 6; ++k) {
            cairo_new_path(p.cr);
            // Starting each slice at the centre makes it a 60-degree wedge; the arc alone would
            // close into a flat segment.
            cairo_move_to(p.cr, cx, cy);
            cairo_arc(p.cr, cx, cy, r, k * M_PI / 3, (k + 1) * M_PI / 3);
            cairo_close_path(p.cr);
            Rgba c = hue(k / 6.0);
            p.set(dead ? c.grey(0.55) : c);
            cairo_fill(p.cr);
        }
        // One circle over the six wedges carries the light and shade, and gives the outline below
        // a round path in place of the last wedge.
        p.ellipse(cx, cy, r, r);
        p.radialFill(cx - r * 0.35, cy - r * 0.35, r * 1.4, Rgba(1, 1, 1, 0.45), Rgba(0, 0, 0, 0.15));
    } else {
        p.ellipse(cx, cy, r, r);
        p.radialFill(cx - r * 0.35, cy - r * 0.35, r * 1.5, base.lighter(0.45), base.darker(0.25));
    }
    p.set(Rgba(0.1, 0.05, 0.05));
    cairo_set_line_width(p.cr, p.w * 0.03);
    cairo_stroke(p.cr);
    p.line(cx, cy - r, cx, cy + r, Rgba(0.1, 0.05, 0.05), p.w * 0.03);
    // Offsets from the body's centre in units of r.
    const double spots[6][2] = {{-0.5, -0.45}, {0.5, -0.45}, {-0.55, 0.2},
                                {0.55, 0.2},   {-0.25, 0.6}, {0.25, 0.6}};
    for (const auto& s : spots) {
        p.ellipse(cx + s[0] * r, cy + s[1] * r, r * 0.17, r * 0.17);
        p.set(Rgba(0.08, 0.05, 0.05));
        cairo_fill(p.cr);
    }
}

void lookFly(Painter& p) {
    std::string colour = p.str("colour", "gold");
    int i = p.integer("i", 1);
    int n = p.integer("n", 4);
    bool rainbow = colour == "rainbow";
    double cx = p.w / 2;
    double cy = p.h * 0.48;
    // One full beat over n frames, so the last frame leads back into the first. With 4 frames flap
    // is 0, 1, 0, -1 and the wing angle 35, 65, 35, 5 degrees. The max avoids a division by zero.
    double flap = std::sin((i - 1) * 2 * M_PI / std::max(1, n));
    double wingAngle = (35 + 30 * flap) * kDeg;
    for (int side = -1; side <= 1; side += 2) {
        cairo_save(p.cr);
        cairo_translate(p.cr, cx + side * p.w * 0.05, cy - p.h * 0.05);
        // The quarter turns cancel out, which leaves side * (0.9 - wingAngle) radians: 0.29 at
        // mid-beat, -0.23 and 0.81 at the two ends.
        cairo_rotate(p.cr, side * (M_PI / 2 - wingAngle) - side * M_PI / 2 + side * 0.9);
        p.ellipse(side * p.w * 0.2, -p.h * 0.08, p.w * 0.22, p.h * 0.12);
        Rgba wing = rainbow ? hue(0.55 + side * 0.2).lighter(0.4).alpha(0.6) : Rgba(0.9, 0.95, 1, 0.55);
        p.fillStroke(wing, Rgba(0.5, 0.55, 0.65, 0.8), 1);
        cairo_restore(p.cr);
    }
    drawSmallLegs(p, cx, cy, p.w * 0.08, p.h * 0.1, 0, Rgba(0.1, 0.1, 0.1), 1.2, p.w * 0.1);
    // Abdomen with stripes, thorax, head with big red eyes at the front.
    Rgba body = rainbow ? hue(0.8) : Rgba::hex(0xd9a520);
    p.ellipse(cx, cy - p.h * 0.14, p.w * 0.12, p.h * 0.2);
    p.radialFill(cx - 3, cy - p.h * 0.2, p.h * 0.25, body.lighter(0.4), body.darker(0.3));
    cairo_new_path(p.cr);
    for (int k = 0; k < 3; ++k) {
        double y = cy - p.h * 0.26 + k * p.h * 0.08;
        Rgba stripe = rainbow ? hue(k / 3.0) : Rgba(0.15, 0.1, 0.05);
        p.line(cx - p.w * 0.1, y, cx + p.w * 0.1, y, stripe, p.h * 0.035);
    }
    p.ellipse(cx, cy + p.h * 0.06, p.w * 0.13, p.h * 0.1);
    p.fillStroke(Rgba(0.2, 0.2, 0.22), Rgba(0.05, 0.05, 0.05), 1);
    double hy = cy + p.h * 0.2;
    p.ellipse(cx, hy, p.w * 0.11, p.h * 0.08);
    p.fillStroke(Rgba(0.2, 0.2, 0.22), Rgba(0.05, 0.05, 0.05), 1);
    for (int side = -1; side <= 1; side += 2) {
        p.ellipse(cx + side * p.w * 0.09, hy + p.h * 0.02, p.w * 0.07, p.h * 0.065);
        p.radialFill(cx + side * p.w * 0.08, hy, p.w * 0.08, Rgba::hex(0xff6b6b), Rgba::hex(0xa01010));
        cairo_new_path(p.cr);
    }
    if (!rainbow) {
        // A small golden sparkle marks the fly as a bonus.
        p.star(cx + p.w * 0.3, cy - p.h * 0.3, p.w * 0.08, p.w * 0.03, 4, 0);
        p.set(Rgba::hex(0xfff3a0, 0.9));
        cairo_fill(p.cr);
    }
}

// The snail faces up the picture: the game flips it vertically, which turns it to face down.
void lookSnail(Painter& p) {
    std::string pose = p.str("pose", "walk");
    int i = p.integer("i", 1);
    int n = p.integer("n", 4);
    bool dead = pose == "dead";
    double t = n > 1 ? static_cast<double>(i - 1) / (n - 1) : 0;
    // A walking snail's length goes 1.08, 1, 0.92, 1 over four frames, and a dead one shrinks from
    // 0.85 to 0.60.
    double stretch = dead ? 0.85 - 0.25 * t : 1.0 + 0.08 * std::sin(i * M_PI / 2);
    double alpha = dead ? 1.0 - 0.5 * t : 1.0;
    // Foot, stalks and shell go into one group, so the fade at the end applies to the finished
    // snail and its parts do not show through each other.
    cairo_push_group(p.cr);
    double cx = p.w / 2;
    Rgba foot = Rgba::hex(0xb8c46a);
    if (dead) foot = foot.grey(0.5);
    // Only the head end moves with the stretch, lying at 0.08 of the height for a stretch of 1;
    // the tail stays at 0.9.
    double top = p.h * (0.5 - 0.42 * stretch);
    double bottom = p.h * 0.9;
    p.roundedRect(cx - p.w * 0.2, top, p.w * 0.4, bottom - top, p.w * 0.2);
    p.linearFill(cx, top, cx, bottom, foot.lighter(0.2), foot.darker(0.2));
    p.set(foot.darker(0.5));
    cairo_set_line_width(p.cr, 1.2);
    cairo_stroke(p.cr);
    // Eye stalks at the head (top).
    for (int side = -1; side <= 1; side += 2) {
        double wiggle = dead ? 0 : std::sin(i * 1.7 + side) * p.w * 0.03;
        double ex = cx + side * p.w * 0.12 + wiggle;
        double ey = top - p.h * (dead ? 0.02 : 0.08);
        p.line(cx + side * p.w * 0.06, top + p.h * 0.04, ex, ey, foot.darker(0.35), p.w * 0.04);
        if (dead) {
            drawXEye(p, ex, ey, p.w * 0.04);
        } else {
            p.ellipse(ex, ey, p.w * 0.045, p.w * 0.045);
            p.fillStroke(Rgba(1, 1, 1), Rgba(0.1, 0.1, 0.1), 1);
            p.ellipse(ex, ey - 1, p.w * 0.02, p.w * 0.02);
            p.set(Rgba(0.05, 0.05, 0.05));
            cairo_fill(p.cr);
        }
    }
    // The shell with its spiral.
    double sx = cx;
    double sy = p.h * 0.58;
    double sr = p.w * 0.34;
    Rgba shell = dead ? Rgba::hex(0x8a6a4a).grey(0.4) : Rgba::hex(0xb86b2a);
    p.ellipse(sx, sy, sr, sr);
    p.radialFill(sx - sr * 0.3, sy - sr * 0.3, sr * 1.4, shell.lighter(0.45), shell.darker(0.3));
    p.set(shell.darker(0.55));
    cairo_set_line_width(p.cr, 1.5);
    cairo_stroke(p.cr);
    cairo_new_path(p.cr);
    for (int k = 0; k <= 60; ++k) {
        // 61 points, 0.22 radians apart, make about 2.1 turns, while the radius falls from 0.9 to
        // 0.06 of the shell's. Dividing by 64 and not 60 keeps the spiral from ending in the
        // centre.
        double a = k * 0.22;
        double r = sr * 0.9 * (1 - k / 64.0);
        double x = sx + std::cos(a) * r;
        double y = sy + std::sin(a) * r;
        if (k == 0) {
            cairo_move_to(p.cr, x, y);
        } else {
            cairo_line_to(p.cr, x, y);
        }
    }
    p.set(shell.darker(0.5));
    cairo_set_line_width(p.cr, 1.4);
    cairo_stroke(p.cr);
    if (dead && i >= 2) {
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, sx - sr * 0.8, sy - sr * 0.3);
        cairo_line_to(p.cr, sx - sr * 0.3, sy - sr * 0.05);
        cairo_line_to(p.cr, sx - sr * 0.45, sy + sr * 0.3);
        // The crack gains one stretch in frame 3 and another in frame 4.
        if (i >= 3) cairo_line_to(p.cr, sx + sr * 0.2, sy + sr * 0.5);
        if (i >= 4) cairo_line_to(p.cr, sx + sr * 0.6, sy + sr * 0.2);
        p.set(Rgba(0.1, 0.07, 0.05));
        cairo_set_line_width(p.cr, 1.6);
        cairo_stroke(p.cr);
    }
    cairo_pop_group_to_source(p.cr);
    cairo_paint_with_alpha(p.cr, alpha);
}

// Leaves the outline as the current path for the caller and paints nothing. The curves are pulled
// towards their control points without reaching them, so the leaf is about 0.88 of rx wide on each
// side.
void leafPath(Painter& p, double cx, double cy, double rx, double ry) {
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, cx, cy - ry);
    cairo_curve_to(p.cr, cx + rx * 1.25, cy - ry * 0.55, cx + rx * 1.1, cy + ry * 0.55, cx, cy + ry);
    cairo_curve_to(p.cr, cx - rx * 1.1, cy + ry * 0.55, cx - rx * 1.25, cy - ry * 0.55, cx, cy - ry);
    cairo_close_path(p.cr);
}

// Damage only tints the leaf here, 0.35 towards yellow or 0.55 towards brown; leafHoles cuts the
// holes. The middle vein runs a tenth of ry past the top and looks like a short stalk.
void drawLeafBody(Painter& p, double cx, double cy, double rx, double ry, int damage, const Rgba& base) {
    leafPath(p, cx, cy, rx, ry);
    Rgba c = base;
    if (damage == 1) c = c.mix(Rgba::hex(0xb5b536), 0.35);
    if (damage == 2) c = c.mix(Rgba::hex(0x9a6a2a), 0.55);
    p.linearFill(cx - rx, cy, cx + rx, cy, c.lighter(0.2), c.darker(0.2));
    p.set(c.darker(0.5));
    cairo_set_line_width(p.cr, 1.4);
    cairo_stroke(p.cr);
    p.line(cx, cy - ry * 1.1, cx, cy + ry * 0.92, c.darker(0.4), 1.6);
    for (int k = 0; k < 4; ++k) {
        double y = cy - ry * 0.55 + k * ry * 0.38;
        for (int side = -1; side <= 1; side += 2) {
            p.line(cx, y, cx + side * rx * 0.75, y - ry * 0.22, c.darker(0.3), 1.0);
        }
    }
}

// Erases instead of painting, so it must run after the leaf is drawn, and it cuts through whatever
// else is already there on the same surface.
void leafHoles(Painter& p, double cx, double cy, double rx, double ry, int damage) {
    if (damage == 0) return;
    // The restore at the end brings the former operator back; without it, later drawing would
    // erase too.
    cairo_save(p.cr);
    cairo_set_operator(p.cr, CAIRO_OPERATOR_CLEAR);
    int holes = damage == 1 ? 2 : 5;
    // A generator of its own with a fixed name, and not p.rng, so the holes sit in the same places
    // in each walking frame and do not jump about.
    Random r = Random::forName("leaf-holes");
    for (int k = 0; k < holes; ++k) {
        double x = cx + r.range(-0.55, 0.55) * rx;
        double y = cy + r.range(-0.6, 0.6) * ry;
        p.ellipse(x, y, rx * r.range(0.1, 0.18), rx * r.range(0.1, 0.18));
        cairo_fill(p.cr);
    }
    // A bite out of the edge.
    p.ellipse(cx + rx * 0.95, cy - ry * 0.1, rx * 0.28, rx * 0.24);
    cairo_fill(p.cr);
    cairo_restore(p.cr);
}

// Any pose but walk shows the leaf breaking, where the health tint and the holes are not used. The
// walk and the saw cut each return early with their own drawing; the other causes share the four
// pieces at the end.
void lookLeaf(Painter& p) {
    std::string pose = p.str("pose", "walk");
    int i = p.integer("i", 1);
    int damage = healthLevel(p.str("health", "fh"));
    double cx = p.w / 2;
    double cy = p.h * 0.46;
    double rx = p.w * 0.36;
    double ry = p.h * 0.4;
    Rgba green = Rgba::hex(0x4caf3f);
    if (pose == "walk") {
        // The little ants that carry the leaf: legs out at the sides, heads peeking out at the front.
        double phase = walkPhase(i);
        for (int k = 0; k < 3; ++k) {
            for (int side = -1; side <= 1; side += 2) {
                double y = cy - ry * 0.3 + k * ry * 0.35;
                // Neighbouring legs swing against each other, and so do the two sides, by up to 3
                // pixels.
                double swing = ((k + (side > 0)) % 2 ? 1 : -1) * phase * 3;
                p.line(cx + side * rx * 0.8, y, cx + side * rx * 1.22, y + swing + 2, Rgba(0.3, 0.08, 0.06),
                       1.6);
            }
        }
        for (int k = -1; k <= 1; ++k) {
            double hx = cx + k * rx * 0.42;
            // The middle head sits a little further forward and bobs against the outer two.
            double hy = cy + ry * 0.92 - std::abs(k) * ry * 0.18 + (k == 0 ? phase : -phase) * 1.0;
            p.ellipse(hx, hy, rx * 0.13, rx * 0.12);
            p.fillStroke(Rgba::hex(0xc8322b), Rgba::hex(0x5a1010), 1);
            p.line(hx - 2, hy + 2, hx - 4, hy + 6, Rgba(0.3, 0.08, 0.06), 1);
            p.line(hx + 2, hy + 2, hx + 4, hy + 6, Rgba(0.3, 0.08, 0.06), 1);
        }
        // The leaf goes over legs and heads and hides their inner ends; the holes have to come
        // last.
        drawLeafBody(p, cx, cy, rx, ry, damage, green);
        leafHoles(p, cx, cy, rx, ry, damage);
        return;
    }
    // Breaking: the leaf falls apart in pieces that drift away.
    std::string cause = p.str("cause", "normal");
    double spread = 0.12 * i;
    if (cause == "saw") {
        for (int side = -1; side <= 1; side += 2) {
            cairo_save(p.cr);
            cairo_translate(p.cr, side * spread * p.w, side * spread * p.h * 0.2);
            cairo_rotate(p.cr, side * spread * 0.6);
            // The clip is set after the move and the turn, so the cut edge travels with its half.
            // Each half is the whole leaf seen through one side of the canvas, with a pixel left
            // out at the cut.
            cairo_rectangle(p.cr, side < 0 ? 0 : cx + 1, 0, cx, p.h);
            cairo_clip(p.cr);
            drawLeafBody(p, cx, cy, rx, ry, 0, green);
            cairo_restore(p.cr);
        }
        for (int k = 0; k < 8; ++k) {
            p.ellipse(cx + p.rng.range(-0.1, 0.1) * p.w, cy + p.rng.range(-0.4, 0.4) * p.h, 1.5, 1.5);
            p.set(Rgba::hex(0xd9b77a));
            cairo_fill(p.cr);
        }
        return;
    }
    const double pieces[4][2] = {{-1, -1}, {1, -1}, {-1, 1}, {1, 1}};
    for (int k = 0; k < 4; ++k) {
        cairo_save(p.cr);
        double dx = pieces[k][0] * spread * p.w * (cause == "bomb" ? 1.4 : 1.0);
        double dy = pieces[k][1] * spread * p.h * 0.6 * (cause == "bomb" ? 1.4 : 1.0);
        cairo_translate(p.cr, dx, dy);
        // Moves the origin to the leaf's centre for the turn and back again, so the quarters turn
        // about that centre and not about the canvas corner.
        cairo_translate(p.cr, cx, cy);
        // The product of the signs makes diagonal quarters turn the same way and neighbours
        // opposite ways.
        cairo_rotate(p.cr, pieces[k][0] * pieces[k][1] * spread * 1.5);
        cairo_translate(p.cr, -cx, -cy);
        cairo_rectangle(p.cr, pieces[k][0] < 0 ? 0 : cx, pieces[k][1] < 0 ? 0 : cy, cx, cy);
        cairo_clip(p.cr);
        Rgba c = green;
        if (cause == "fireball") c = green.mix(Rgba::hex(0x3a2a1a), 0.3 * i);
        if (cause == "bomb") c = green.mix(Rgba::hex(0x444038), 0.25 * i);
        drawLeafBody(p, cx, cy, rx, ry, 0, c);
        cairo_restore(p.cr);
    }
    if (cause == "fireball") {
        for (int k = 0; k < 4; ++k) {
            drawFlameTongue(p, p.w * (0.2 + 0.2 * k), p.h * (0.5 + 0.08 * (k % 2)),
                            p.w * 0.1 * (1.3 - 0.3 * i), 0.2);
        }
    } else if (cause == "bomb") {
        for (int k = 0; k < 10; ++k) {
            p.ellipse(p.w * p.rng.range(0.1, 0.9), p.h * p.rng.range(0.1, 0.9), 2, 1.5);
            p.set(Rgba::hex(0x2f4a22, 0.9));
            cairo_fill(p.cr);
        }
        p.ellipse(cx, cy, p.w * 0.25, p.h * 0.2);
        p.set(Rgba::hex(0x5a5650, 0.35));
        cairo_fill(p.cr);
    } else {
        for (int k = 0; k < 5; ++k) {
            p.ellipse(p.w * p.rng.range(0.15, 0.85), p.h * p.rng.range(0.15, 0.85), 1.8, 1.2);
            p.set(Rgba::hex(0x3c8a30, 0.9));
            cairo_fill(p.cr);
        }
    }
}

// The loading page's ant, seen from the side and walking to the right, in eight steps.
void lookSideAnt(Painter& p) {
    int i = p.integer("i", 1);
    int n = p.integer("n", 8);
    // One step cycle over n frames: with 8, each frame adds 45 degrees, and a ninth would equal
    // the first.
    double ph = (i - 1) * 2 * M_PI / std::max(1, n);
    Rgba body = p.colour("colour", Rgba::hex(0xc8322b));
    Rgba outline = body.darker(0.6);
    double base = p.h * 0.78;
    // The body rises and falls twice per cycle, once for each set of three legs.
    double bob = std::sin(ph * 2) * p.h * 0.015;
    // Legs: three on the near side, three on the far side, in a tripod gait.
    for (int k = 0; k < 3; ++k) {
        for (int side = 0; side < 2; ++side) {
            // The near front and hind legs move with the far middle leg, and the other three
            // follow half a cycle later.
            double phase = ph + (k % 2 == side ? 0 : M_PI);
            double hipX = p.w * (0.46 + 0.06 * (k - 1));
            double hipY = p.h * 0.5 + bob;
            double footX = hipX + p.w * (0.12 * (k - 1)) + std::sin(phase) * p.w * 0.07;
            // cos is positive just while sin grows, so the foot is in the air while it moves
            // forward and on the ground line while it slides back.
            double lift = std::max(0.0, std::cos(phase)) * p.h * 0.08;
            double kneeX = (hipX + footX) / 2 + p.w * 0.02 * (k - 1);
            double kneeY = p.h * 0.42 + bob - lift * 0.5;
            Rgba c = side == 0 ? body.darker(0.3) : body.darker(0.55);
            cairo_new_path(p.cr);
            cairo_move_to(p.cr, hipX, hipY);
            cairo_line_to(p.cr, kneeX, kneeY);
            cairo_line_to(p.cr, footX, base - lift);
            p.set(c);
            cairo_set_line_width(p.cr, p.h * 0.04);
            cairo_set_line_cap(p.cr, CAIRO_LINE_CAP_ROUND);
            cairo_set_line_join(p.cr, CAIRO_LINE_JOIN_ROUND);
            cairo_stroke(p.cr);
        }
    }
    double y = p.h * 0.48 + bob;
    p.ellipse(p.w * 0.24, y - p.h * 0.04, p.w * 0.18, p.h * 0.2);
    p.radialFill(p.w * 0.2, y - p.h * 0.12, p.h * 0.3, body.lighter(0.35), body.darker(0.25));
    p.set(outline);
    cairo_set_line_width(p.cr, 1.5);
    cairo_stroke(p.cr);
    p.ellipse(p.w * 0.48, y, p.w * 0.12, p.h * 0.12);
    p.fillStroke(body, outline, 1.5);
    double hx = p.w * 0.7;
    p.ellipse(hx, y - p.h * 0.04, p.w * 0.11, p.h * 0.14);
    p.fillStroke(body, outline, 1.5);
    p.ellipse(hx + p.w * 0.04, y - p.h * 0.08, p.w * 0.025, p.h * 0.035);
    p.set(Rgba(0.05, 0.05, 0.05));
    cairo_fill(p.cr);
    // Antenna and jaw.
    cairo_new_path(p.cr);
    cairo_move_to(p.cr, hx + p.w * 0.04, y - p.h * 0.16);
    cairo_line_to(p.cr, hx + p.w * 0.13, y - p.h * 0.36 + std::sin(ph) * p.h * 0.03);
    cairo_line_to(p.cr, hx + p.w * 0.24, y - p.h * 0.3 + std::sin(ph) * p.h * 0.03);
    p.set(outline);
    cairo_set_line_width(p.cr, p.h * 0.03);
    cairo_stroke(p.cr);
    p.line(hx + p.w * 0.1, y, hx + p.w * 0.16, y + p.h * 0.05, outline, p.h * 0.035);
}

// A coin spinning: face, three-quarter turn, edge.
void lookCoin(Painter& p) {
    int i = p.integer("i", 1);
    double widths[3] = {1.0, 0.6, 0.18};
    // Frame numbers past 3 stay on the edge view, and those below 1 on the full face.
    double f = widths[std::clamp(i, 1, 3) - 1];
    double cx = p.w / 2;
    double cy = p.h / 2;
    double r = std::min(p.w, p.h) * 0.45;
    p.ellipse(cx, cy, r * f, r);
    p.radialFill(cx - r * f * 0.3, cy - r * 0.3, r * 1.4, Rgba::hex(0xfff1a8), Rgba::hex(0xd49a0a));
    p.set(Rgba::hex(0x8a6000));
    cairo_set_line_width(p.cr, std::max(1.0, r * 0.1));
    cairo_stroke(p.cr);
    if (f > 0.5) {
        p.ellipse(cx, cy, r * f * 0.68, r * 0.68);
        p.set(Rgba::hex(0xb07d05, 0.8));
        cairo_set_line_width(p.cr, std::max(1.0, r * 0.07));
        cairo_stroke(p.cr);
        cairo_save(p.cr);
        cairo_translate(p.cr, cx, cy);
        // Squeezes the letter by the same share as the coin, so that it seems to lie on the
        // turning face.
        cairo_scale(p.cr, f, 1);
        p.text("C", 0, 0, r * 1.0, 0, Rgba::hex(0xb07d05));
        cairo_restore(p.cr);
    }
}

// The interface coin that idles with a glint travelling across it.
void lookCoinIcon(Painter& p) {
    int i = p.integer("i", 1);
    int n = p.integer("n", 7);
    double cx = p.w / 2;
    double cy = p.h / 2;
    double r = std::min(p.w, p.h) * 0.44;
    // A darker disc set slightly lower shows as the coin's thickness under its face.
    p.ellipse(cx, cy + r * 0.08, r, r);
    p.set(Rgba::hex(0x8a6000));
    cairo_fill(p.cr);
    p.ellipse(cx, cy, r, r);
    p.radialFill(cx - r * 0.3, cy - r * 0.3, r * 1.4, Rgba::hex(0xfff1a8), Rgba::hex(0xe0a810));
    p.set(Rgba::hex(0x8a6000));
    cairo_set_line_width(p.cr, std::max(1.0, r * 0.08));
    cairo_stroke(p.cr);
    p.text("C", cx, cy, r * 1.05, 0, Rgba::hex(0xb07d05), Rgba::hex(0xffe680), std::max(0.5, r * 0.04));
    // Frame 1 is the coin at rest, without a glint.
    if (i > 1) {
        // With 7 frames, frames 2 to 7 give t from 1/6 to 1.
        double t = static_cast<double>(i - 1) / std::max(1, n - 1);
        cairo_save(p.cr);
        // Clips to the face so that the slanted strip shows on the coin only; the restore below
        // lifts the clip.
        p.ellipse(cx, cy, r, r);
        cairo_clip(p.cr);
        double x = cx - r * 1.4 + t * r * 2.8;
        cairo_new_path(p.cr);
        cairo_move_to(p.cr, x - r * 0.25, cy - r);
        cairo_line_to(p.cr, x + r * 0.05, cy - r);
        cairo_line_to(p.cr, x - r * 0.35, cy + r);
        cairo_line_to(p.cr, x - r * 0.65, cy + r);
        cairo_close_path(p.cr);
        p.set(Rgba(1, 1, 1, 0.65));
        cairo_fill(p.cr);
        cairo_restore(p.cr);
    }
}

}  // namespace

// The keys are the names a manifest entry gives as its look. The functions have internal linkage,
// so other files reach them through this table, and an assignment replaces an entry of the same
// name.
void addCreatureLooks(LookTable& t) {
    t["ant"] = lookAnt;
    t["burn"] = lookBurn;
    t["armorfall"] = lookArmourFall;
    t["beetle"] = lookBeetle;
    t["ladybug"] = lookLadybug;
    t["fly"] = lookFly;
    t["snail"] = lookSnail;
    t["leaf"] = lookLeaf;
    t["sideant"] = lookSideAnt;
    t["coin"] = lookCoin;
    t["coinicon"] = lookCoinIcon;
}

}  // namespace assetgen
