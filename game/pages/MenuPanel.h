#pragma once

#include <vector>

#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

// The panel that the menu pages show their lists in (the selection pages, the store, the mission and
// medal pages): a box that drops in from above the window with a bounce, rows that page sideways with a
// bounce, and the rule that tells a swipe over the rows from a tap on one. The pages own the nodes; these
// are the motions and rules they share.
class MenuPanel {
public:
    MenuPanel() = delete;

    enum class Paging { Previous, Next };
    enum class Gesture { None, Previous, Next, Tap };

    // Drops the box (or a leaf) from where it stands to restY H, keeping its x: wait 0.4 s, move in
    // 0.3 s, 0.11 s up by 0.1 H, wait 0.03 s, 0.11 s back, 0.07 s up by 0.03 H, wait 0.03 s, 0.07 s back;
    // at rest after 1.12 s.
    static void drop(engine::Node* box, float restY);

    // Bounces each row bar sideways from where it is, its height kept, in 0.07 s, 0.08 s and 0.09 s:
    // previous to 0.55, 0.48 and 0.5 of the box width, next to 0.45, 0.52 and 0.5.
    static void bounceRows(const std::vector<engine::Node*>& bars, float boxWidth, Paging paging);

    // The part of a row bar that takes touches, in its parent's (the box's) space: the central 90 % of
    // its content around its position.
    static engine::Rect rowHitArea(const engine::Node* bar);

    // The horizontal distance that makes a swipe, in window units: 15 W / (320 s).
    static float swipeDistance();
    // The same in box units: swipeDistance() newScaleMultiplier.
    static float swipeThreshold();

    // Whether a horizontal travel, truncated to a whole number and made positive, exceeds `distance`.
    static bool travelExceeds(float dx, float distance);
    // A swipe over a band: nothing unless it began strictly within (bandLow, bandHigh) of `height`; to
    // the right by more than `threshold` the previous page, to the left by more the next.
    static Gesture swipeInBand(engine::Vec2 start, engine::Vec2 end, float height, float bandLow,
                               float bandHigh, float threshold);

    // A finished touch over the panel, both points in box space: nothing unless it began strictly within
    // the band (bandLow, bandHigh) of the box height; a swipe when its horizontal distance, truncated
    // to a whole number, exceeds `threshold` (to the right: the previous page; to the left: the next);
    // otherwise a tap where it ended.
    static Gesture classify(engine::Vec2 start, engine::Vec2 end, float boxHeight, float bandLow,
                            float bandHigh, float threshold);
};
