#pragma once

#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"

namespace engine {

// A node that shows part of a sprite's picture, by a percentage from 0 to 100.
//
// - Bar: the visible part is a rectangle. Along each axis its size, in fractions of the content, is
//   (1 - rate) + rate * percentage / 100 for that axis's bar change rate; it is centred on the midpoint and
//   pushed back inside the content. Midpoint (0, 0.5) with rate (1, 0) fills from the left edge; midpoint
//   (0.5, 1) with rate (0, 1) shows the top part at full width.
// - Radial: a sweep around the midpoint starting at 12 o'clock, clockwise (counter-clockwise when reversed),
//   over percentage * 3.6 degrees of the picture.
//
// Only the sprite's frame, flip, blend func, colour and opacity matter; its own position and scale do not.
// The timer's content size is the sprite's and its anchor is its centre; it draws with its own displayed
// colour and opacity multiplied by the sprite's.
class ProgressTimer : public Node {
public:
    enum class Type { Radial, Bar };

    // Null (logged) for a null sprite.
    static ProgressTimer* create(Sprite* sprite);
    bool initWithSprite(Sprite* sprite);

    Sprite* getSprite() const { return sprite.get(); }
    // Takes another sprite; the content size follows it. Null is ignored.
    void setSprite(Sprite* sprite);

    Type getType() const { return type; }
    void setType(Type t) { type = t; }

    float getPercentage() const { return percentage; }
    // Clamped to [0, 100]; a value that is not a number reads as 0.
    void setPercentage(float p);

    // In fractions of the content, each coordinate clamped to [0, 1] (not a number reads as 0). Default
    // (0.5, 0.5).
    const Vec2& getMidpoint() const { return midpoint; }
    void setMidpoint(const Vec2& m);
    // Bar only: how much each axis follows the percentage, each clamped to [0, 1] (not a number reads as 0).
    // Default (1, 1).
    const Vec2& getBarChangeRate() const { return barChangeRate; }
    void setBarChangeRate(const Vec2& r);
    // Radial only: sweep counter-clockwise.
    bool isReverseDirection() const { return reverse; }
    void setReverseDirection(bool r) { reverse = r; }

    void draw(Renderer& renderer, const DrawState& state) const override;

private:
    RefPtr<Sprite> sprite;
    Type type = Type::Radial;
    float percentage = 0;
    Vec2 midpoint{0.5f, 0.5f};
    Vec2 barChangeRate{1, 1};
    bool reverse = false;
};

}  // namespace engine
