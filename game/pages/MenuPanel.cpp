/*
 * Queues the drop-in and paging motions of the list panels and decides from a touch's start and
 * end points whether it was a tap or a swipe. The motions are action sequences on the caller's
 * nodes, so both calls return before anything has moved. The gesture rules keep no state: classify
 * first checks the band, then lets travelExceeds separate taps from swipes and swipeInBand give
 * the direction. The points, height and threshold passed to them must share one unit.
 */
#include "game/pages/MenuPanel.h"

#include <cmath>
#include <cstdlib>

#include "engine/actions/Actions.h"
#include "engine/core/Director.h"
#include "game/app/GameGlobals.h"

using namespace engine;

// The x is read once, when the drop is queued, and each move restores it. With H = 480 and restY =
// 0.5 the box stops at 240, hops to 288, returns, hops to 254.4 and settles at 240.
void MenuPanel::drop(Node* box, float restY) {
    if (!box) return;
    const Size win = Director::shared().getWinSize();
    const float x = box->getPositionX();
    const float rest = restY * win.height;
    box->runAction(Sequence::create({
        DelayTime::create(0.4f),
        MoveTo::create(0.3f, {x, rest}),
        MoveTo::create(0.11f, {x, rest + 0.1f * win.height}),
        DelayTime::create(0.03f),
        MoveTo::create(0.11f, {x, rest}),
        MoveTo::create(0.07f, {x, rest + 0.03f * win.height}),
        DelayTime::create(0.03f),
        MoveTo::create(0.07f, {x, rest}),
    }));
}

// Whatever x a bar starts from, it ends at the middle of the box: with a box width of 300,
// Previous runs through 165 and 144 to 150.
void MenuPanel::bounceRows(const std::vector<Node*>& bars, float boxWidth, Paging paging) {
    const bool previous = paging == Paging::Previous;
    for (Node* bar : bars) {
        if (!bar) continue;
        const float y = bar->getPositionY();
        bar->runAction(Sequence::create({
            MoveTo::create(0.07f, {(previous ? 0.55f : 0.45f) * boxWidth, y}),
            MoveTo::create(0.08f, {(previous ? 0.48f : 0.52f) * boxWidth, y}),
            MoveTo::create(0.09f, {0.5f * boxWidth, y}),
        }));
    }
}

// Centred only for a bar anchored at its middle, and the bar's own scale is not counted. A 200 by
// 40 bar at (150, 100) gives a rectangle from (60, 82) of 180 by 36.
Rect MenuPanel::rowHitArea(const Node* bar) {
    const Size size = bar->getContentSize();
    const Vec2 at = bar->getPosition();
    return {at.x - 0.45f * size.width, at.y - 0.45f * size.height, 0.9f * size.width, 0.9f * size.height};
}

float MenuPanel::swipeDistance() {
    const float width = Director::shared().getWinSize().width;
    return 15.0f * width / (320.0f * static_cast<float>(scaleForRetinaDevice));
}

float MenuPanel::swipeThreshold() {
    return swipeDistance() * newScaleMultiplier;
}

// Truncation drops the fraction first: with a distance of 15, a travel of 15.9 counts as 15 and
// does not exceed it, while -16 does.
bool MenuPanel::travelExceeds(float dx, float distance) {
    return std::fabs(std::trunc(dx)) > distance;
}

MenuPanel::Gesture MenuPanel::swipeInBand(Vec2 start, Vec2 end, float height, float bandLow, float bandHigh,
                                          float threshold) {
    if (!(start.y > bandLow * height && start.y < bandHigh * height)) return Gesture::None;
    if (end.x > start.x + threshold) return Gesture::Previous;
    if (end.x < start.x - threshold) return Gesture::Next;
    return Gesture::None;
}

MenuPanel::Gesture MenuPanel::classify(Vec2 start, Vec2 end, float boxHeight, float bandLow, float bandHigh,
                                       float threshold) {
    if (!(start.y > bandLow * boxHeight && start.y < bandHigh * boxHeight)) return Gesture::None;
    // The truncated travel decides, although swipeInBand compares the full one. At a threshold of
    // 15, a move of 15.9 is therefore a tap here, where swipeInBand alone would answer Previous.
    if (travelExceeds(end.x - start.x, threshold))
        return swipeInBand(start, end, boxHeight, bandLow, bandHigh, threshold);
    return Gesture::Tap;
}
