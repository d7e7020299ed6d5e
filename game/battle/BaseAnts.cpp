/*
 * Moves a creature from its start to its targets. Both start methods set the walking state, place
 * the creature and call `TraverseThePath`, which starts a path sampler and a timer of the same
 * length. On each update `antsUpdate` turns the creature and, while it walks, takes one sample
 * from the sampler and starts a short move to it. When the timer ends, `attack` stops the sampler
 * and sends the creature straight at a target. `state` ties these together: it decides whether an
 * update follows the path or asks the targets for contact.
 */
#include "game/battle/BaseAnts.h"

#include <cmath>

#include "engine/actions/Actions.h"
#include "engine/base/Integer.h"
#include "engine/base/Random.h"
#include "engine/base/Value.h"
#include "engine/core/Director.h"
#include "game/app/GameGlobals.h"
#include "game/battle/BaseGamePlay.h"
#include "game/battle/BattleGrid.h"
#include "game/battle/PathSampler.h"
#include "game/battle/TextObject.h"

using namespace engine;

int BaseAnts::totalCoinsGivenByBonusFly = 0;
int BaseAnts::totalPointsGivenByBonusFly = 0;
int BaseAnts::totalNoOfTimesLadyBugsKilled = 0;
int BaseAnts::totalNoOfTimesBrutesKilled = 0;
int BaseAnts::totalNoOfTimesSprintersKilled = 0;

namespace {

constexpr float kDegreesPerRadian = 57.29578f;

// Seconds to cover a distance at a speed; a creature without speed arrives at once.
float travelTime(float distance, float speed) {
    // 300 points at speed 150 take 2 seconds; speed 0 gives 0 seconds instead of a division by
    // zero.
    return speed > 0 ? distance / speed : 0;
}

}  // namespace

BaseAnts::BaseAnts(CreatureArray* targetArray) : targets(targetArray) {}

bool BaseAnts::initWithSpriteFrameName(const std::string& frameName) {
    if (!Sprite::initWithSpriteFrameName(frameName)) return false;
    tapFactor = antTapFactor;
    armourBreakHealth = 1;
    readyToMove = true;
    return true;
}

// The stored value is already scaled, and `getSpeed` answers it as stored. With a factor of 2,
// `setSpeed(50)` stores 100; passing that 100 back in would store 200.
void BaseAnts::setSpeed(float v) {
    speed = v * speedFactor;
}

// The cast also gives null when the creature has no parent or sits under another kind of node, so
// callers must check the answer.
BaseGamePlay* BaseAnts::battleLayer() const {
    return dynamic_cast<BaseGamePlay*>(getParent());
}

// --- paths ------------------------------------------------------------------------------------------

std::vector<std::string> BaseAnts::SplitString(const std::string& text, char separator) const {
    return splitText(text, separator);
}

PointArray* BaseAnts::ConvertGirdsArrayToPointsArray(const std::vector<std::string>& cells) const {
    PointArray* list = PointArray::create(cells.size());
    for (const std::string& cellText : cells) {
        // The cell texts give the row first, while `gridCellToPoint` takes the column first, hence
        // the named fields.
        const GridCell cell = parseGridCell(cellText);
        list->add(gridCellToPoint(cell.column, cell.row));
    }
    return list;
}

// The path must yield at least one cell, because its first point is read without a check to place
// the creature.
void BaseAnts::startActivityAtGrid(const std::string& path) {
    state = kCreatureWalking;
    antWalkActionAnimation();
    scaleAnts(0.1f);
    RefPtr<PointArray> points = ConvertGirdsArrayToPointsArray(SplitString(path, ','));
    setPosition(points->points.front());
    TraverseThePath(points, true);
    // Recorded after the placement, so that the first update measures real motion and not the jump
    // from the place where the creature was parked.
    lastPosition = getPosition();
}

BaseAnts* BaseAnts::nearestTarget(Vec2 from) const {
    CreatureArray* list = targets.get();
    if (!list) return nullptr;
    BaseAnts* best = nullptr;
    float bestDistance = 9999999;
    for (const auto& target : list->all()) {
        const float d = from.distance(target->getPosition());
        // The strict comparison keeps the earlier of two equally near targets. The large starting
        // value lets any target within ordinary screen distances win.
        if (d < bestDistance) {
            bestDistance = d;
            best = target.get();
        }
    }
    return best;
}

void BaseAnts::startActivityAtPosition(Vec2 start, Vec2 reference) {
    state = kCreatureWalking;
    antWalkActionAnimation();
    scaleAnts(0);
    setPosition(start);

    const float H = Director::shared().getWinSize().height;
    // With a window height of 960 and a `scaleForRetinaDevice` of 2, r is 960 * 100 / (2 * 480) =
    // 100 points.
    const float r = H * 100 / (static_cast<float>(scaleForRetinaDevice) * 480);
    // The angle points from the reference to the start, so the waypoint lies farther out on the
    // same line. A start at (200, 100) with its reference at (100, 100) gives angle 0 and a
    // waypoint at (200 + r, 100).
    const float a = std::atan2(start.y - reference.y, start.x - reference.x);
    const Vec2 waypoint = start + Vec2(r * std::cos(a), r * std::sin(a));
    const BaseAnts* target = nearestTarget(start);
    // The target's position is taken once, here; the path does not bend if the target moves later.
    // `attack` looks for the nearest target again at the end.
    const Vec2 goal = target ? target->getPosition() : Vec2();

    PointArray* points = PointArray::create(3);
    points->add(start);
    points->add(waypoint);
    points->add(goal);
    TraverseThePath(points, true);
    lastPosition = getPosition();
}

float BaseAnts::startPathAction(PointArray* points) {
    if (!points || points->count() == 0) return -1;
    float length = 0;
    for (size_t i = 1; i < points->count(); ++i)
        length += points->points[i - 1].distance(points->points[i]);
    // The points (0, 0), (30, 40) and (30, 100) make 50 + 60 = 110 points, which is 2 seconds at
    // speed 55. A single point gives length 0 and time 0.
    const float duration = travelTime(length, speed);

    // The duration is answered even when no sampler could be made, so `TraverseThePath` still
    // schedules the attack.
    if (PathSampler* sampler = PathSampler::create(duration, points)) {
        sampler->setTag(kPathActionTag);
        runAction(sampler);
    }
    return duration;
}

void BaseAnts::TraverseThePath(PointArray* points, bool flag) {
    const float duration = startPathAction(points);
    if (duration < 0) return;
    // The attack is timed by the path's length and not triggered by arrival; the moves made from
    // the samples run separately.
    runAction(Sequence::create({DelayTime::create(duration), CallFunc::create(this, &BaseAnts::attack)}));
    readyToMove = true;
}

// --- the update -------------------------------------------------------------------------------------

void BaseAnts::antsUpdate() {
    if (state < kCreatureWalking) return;
    // At a height of 960 a row is 64 points, and the War attack line lies at 5 * 64 - 32 = 288.
    const float rowHeight = Director::shared().getWinSize().height / 15;
    const bool war = BaseGamePlay::typeOfGamePlayClass == 1;

    // War: a walking creature below its attack line (4.5 rows) attacks.
    if (war && state == kCreatureWalking && getPositionY() < 5 * rowHeight - rowHeight / 2)
        state = kCreatureAttacking;

    // Runs before the next step is queued and whatever the state, so an attacking creature also
    // turns towards its motion.
    faceTheMotion();
    if (state == kCreatureWalking) {
        followThePath();
    } else if (state == kCreatureAttacking) {
        CreatureArray* list = targets.get();
        if (!list) return;
        // A target's answer may lead to this creature being removed from the layer, so it is held
        // until the update is finished.
        RefPtr<BaseAnts> keep = this;
        if (war) {
            // Targets may leave the array when they fall; walk a copy.
            for (const auto& target : list->snapshot()) {
                // A target that registers the hit changes this creature's state, which ends the
                // loop before another target is asked.
                if (state != kCreatureAttacking) break;
                target->handleCollisionEvent(this);
            }
        } else if (BaseAnts* food = list->front()) {
            if (food->handleCollisionEvent(this) > 0) {
                // Also cancels the move started by `attack`, whose last step would otherwise call
                // `goBackToIdle` a second time.
                stopAllActions();
                goBackToIdle();
            }
        }
    }
}

void BaseAnts::faceTheMotion() {
    // The art faces down at rotation 0.
    const Vec2 d = lastPosition - getPosition();
    lastPosition = getPosition();
    // Without motion the old heading stays; 0 / 0 would have no angle.
    if (d.x != 0 || d.y != 0) {
        // Moving from (100, 200) to (95, 195) gives d = (5, 5) and rotation 45. The opposite
        // motion gives the same quotient, so the sign of d.y decides whether 180 is added, making
        // 225. Purely sideways motion divides by zero and comes out as plus or minus 90.
        const float a = std::atan(d.x / d.y) * kDegreesPerRadian;
        setRotation(d.y >= 0 ? a : 180 + std::trunc(a));
    }
}

bool BaseAnts::followThePath() {
    auto* sampler = dynamic_cast<PathSampler*>(getActionByTag(kPathActionTag));
    if (!sampler || sampler->samples.empty()) return false;
    readyToMove = false;
    const Vec2 next = sampler->samples.front();
    // Each sample is used once; an empty queue makes the method answer false and start nothing.
    sampler->samples.pop_front();
    const float seconds = travelTime(getPosition().distance(next), speed);
    // The move sits in a sequence, so it starts when first stepped, from wherever the earlier steps have
    // brought the creature by then.
    runAction(Sequence::create(
        {MoveTo::create(seconds, next), CallFunc::create(this, &BaseAnts::AntMoveAfterDelay)}));
    return true;
}

void BaseAnts::attack() {
    // The path timer may fire after the creature has been hit, parked or has begun attacking; then
    // nothing happens.
    if (state != kCreatureWalking) return;
    const bool war = BaseGamePlay::typeOfGamePlayClass == 1;
    if (war) {
        // In War the state stays walking here, and `antsUpdate` changes it once the creature is
        // below the attack line. Otherwise the state changes at once and contact is checked from
        // the next update.
        stopActionByTag(kWalkAnimationTag);
        antAttackActionAnimation();
    } else {
        state = kCreatureAttacking;
    }
    // Without this, a War creature, still in the walking state, would go on taking samples and be
    // pulled back to its path.
    stopActionByTag(kPathActionTag);

    Vec2 destination;
    if (war) {
        const BaseAnts* target = nearestTarget(getPosition());
        destination = target ? target->getPosition() : Vec2();
    } else {
        CreatureArray* list = targets.get();
        const BaseAnts* food = list ? list->front() : nullptr;
        // Nothing to go for: the creature ends where it stands.
        destination = food ? randomPointInMiddleOf(food) : getPosition();
    }
    // The destination is fixed now, and the idle call comes at the end of the move whether or not
    // contact was made.
    const float seconds = travelTime(getPosition().distance(destination), speed);
    runAction(Sequence::create(
        {MoveTo::create(seconds, destination), CallFunc::create(this, &BaseAnts::goBackToIdle)}));
}

Vec2 BaseAnts::randomPointInMiddleOf(const Node* food) {
    // Half its scaled size, edges cut to whole numbers.
    const Rect box = nodeBox(food);
    const Vec2 c = food->getPosition();
    const int xl = static_cast<int>(c.x - box.size.width / 4);
    const int xr = static_cast<int>(c.x + box.size.width / 4);
    const int yb = static_cast<int>(c.y - box.size.height / 4);
    const int yt = static_cast<int>(c.y + box.size.height / 4);
    const uint32_t r1 = randomUint32(), r2 = randomUint32();
    // With the centre at x = 50 and a width of 100, the range is 25 to 75, or 51 values; a draw of
    // 130 leaves 28 and gives x = 53. The + 1 includes the far edge and keeps the divisor at 1
    // when both edges are cut to the same number.
    return Vec2(static_cast<float>(xl + static_cast<int>(r1 % static_cast<uint32_t>(xr - xl + 1))),
                static_cast<float>(yb + static_cast<int>(r2 % static_cast<uint32_t>(yt - yb + 1))));
}

// --- states -----------------------------------------------------------------------------------------

void BaseAnts::resetToState() {
    // Sets walking whatever the state was, so a parked creature would start taking part in updates
    // again.
    state = kCreatureWalking;
}

void BaseAnts::resetToState(Ref* object) {
    // -1 lies outside the accepted range, so a null object or one of another type changes nothing.
    int value = -1;
    if (auto* text = dynamic_cast<TextObject*>(object)) {
        value = parseLeadingInt(text->getString());
    } else if (auto* number = dynamic_cast<Integer*>(object)) {
        value = number->getValue();
    }
    if (value >= kCreatureParked && value <= kCreatureHitTarget) state = value;
}

void BaseAnts::scaleAnts(float seconds) {
    // The scaling is an action, so a `stopAllActions` before its end leaves the creature at an
    // in-between size.
    runAction(ScaleTo::create(seconds, creatureScale()));
}

void BaseAnts::changeAnchorOfAnts() {
    setAnchorPoint({0.5f, 0.5f});
}
