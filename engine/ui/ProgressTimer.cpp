#include "engine/ui/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/base/Log.h"
#include "engine/scene/Renderer.h"

namespace engine {

namespace {

// A convex polygon of the content space; small enough for the pieces the timer draws.
struct Polygon {
    static constexpr int kMax = 12;
    Vec2 points[kMax];
    int count = 0;
    // Points that repeat the last one (or the first) add nothing.
    void add(Vec2 p) {
        if (count > 0 && (near(p, points[count - 1]) || near(p, points[0]))) return;
        if (count < kMax) points[count++] = p;
    }
    float area() const {
        float twice = 0;
        for (int i = 0; i < count; ++i)
            twice += points[i].cross(points[(i + 1) % count]);
        return std::fabs(twice) / 2;
    }
    static bool near(Vec2 a, Vec2 b) { return std::fabs(a.x - b.x) < 1e-4f && std::fabs(a.y - b.y) < 1e-4f; }
};

// Keeps the part of a convex polygon on the inner side of one edge of a rectangle: inside(p) >= 0.
template <class Inside>
Polygon clipEdge(const Polygon& in, Inside inside) {
    Polygon out;
    for (int i = 0; i < in.count; ++i) {
        const Vec2 a = in.points[i];
        const Vec2 b = in.points[(i + 1) % in.count];
        const float da = inside(a), db = inside(b);
        if (da >= 0) out.add(a);
        if ((da >= 0) != (db >= 0)) out.add(a + (b - a) * (da / (da - db)));
    }
    return out;
}

Polygon clipToRect(const Polygon& p, const Rect& r) {
    Polygon out = clipEdge(p, [&](Vec2 v) { return v.x - r.minX(); });
    out = clipEdge(out, [&](Vec2 v) { return r.maxX() - v.x; });
    out = clipEdge(out, [&](Vec2 v) { return v.y - r.minY(); });
    return clipEdge(out, [&](Vec2 v) { return r.maxY() - v.y; });
}

Polygon rectPolygon(float x0, float y0, float x1, float y1) {
    Polygon p;
    p.add({x0, y0});
    p.add({x1, y0});
    p.add({x1, y1});
    p.add({x0, y1});
    return p;
}

// Direction of a sweep angle: measured from 12 o'clock, clockwise, or counter-clockwise when reversed.
Vec2 sweepDirection(float angle, bool reverse) {
    const float s = std::sin(angle);
    return {reverse ? -s : s, std::cos(angle)};
}

// Sweep angle of a direction, in [0, 2 pi).
float sweepAngle(Vec2 d, bool reverse) {
    float a = std::atan2(reverse ? -d.x : d.x, d.y);
    if (a < 0) a += 2 * kPi;
    return a;
}

// Where a ray from m (inside the w x h content) leaves the content.
Vec2 edgeHit(Vec2 m, Vec2 d, float w, float h) {
    constexpr float eps = 1e-6f;
    float t = std::numeric_limits<float>::max();
    if (d.x > eps) t = std::min(t, (w - m.x) / d.x);
    if (d.x < -eps) t = std::min(t, -m.x / d.x);
    if (d.y > eps) t = std::min(t, (h - m.y) / d.y);
    if (d.y < -eps) t = std::min(t, -m.y / d.y);
    return m + d * t;
}

// A fraction clamped to [0, 1]; not a number reads as 0.
float unit(float v) {
    return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f);
}

uint8_t multiply(uint8_t a, uint8_t b) {
    return static_cast<uint8_t>((a * b + 127) / 255);
}

}  // namespace

ProgressTimer* ProgressTimer::create(Sprite* s) {
    auto* timer = new ProgressTimer();
    if (!timer->initWithSprite(s)) {
        delete timer;
        return nullptr;
    }
    timer->autorelease();
    return timer;
}

bool ProgressTimer::initWithSprite(Sprite* s) {
    if (!s) {
        log("ProgressTimer: no sprite to show");
        return false;
    }
    setAnchorPoint({0.5f, 0.5f});
    setSprite(s);
    return true;
}

void ProgressTimer::setSprite(Sprite* s) {
    if (!s) return;
    sprite = s;
    setContentSize(s->getContentSize());
}

void ProgressTimer::setPercentage(float p) {
    percentage = std::isnan(p) ? 0.0f : std::clamp(p, 0.0f, 100.0f);
}

void ProgressTimer::setMidpoint(const Vec2& m) {
    midpoint = {unit(m.x), unit(m.y)};
}

void ProgressTimer::setBarChangeRate(const Vec2& r) {
    barChangeRate = {unit(r.x), unit(r.y)};
}

void ProgressTimer::draw(Renderer& renderer, const DrawState& state) const {
    if (!sprite || percentage <= 0) return;
    const SpriteFrame* frame = sprite->displayFrame();
    if (!frame) return;
    const Texture2D* texture = frame->getTexture();
    const float tw = static_cast<float>(texture->getPixelsWide());
    const float th = static_cast<float>(texture->getPixelsHigh());
    const float w = contentSize.width, h = contentSize.height;
    if (tw <= 0 || th <= 0 || w <= 0 || h <= 0) return;
    const AffineTransform& m = state.transform;
    if (std::fabs(m.a * m.d - m.b * m.c) < 1e-9f) return;  // flattened to nothing

    const Color3B& tint = sprite->getColor();
    const Color4B colour{multiply(state.color.r, tint.r), multiply(state.color.g, tint.g),
                         multiply(state.color.b, tint.b), multiply(state.opacity, sprite->getOpacity())};
    if (colour.a == 0) return;

    // Where the frame's pixels sit in the content, and their texture rectangle (as the sprite draws them).
    const Rect& r = frame->getRect();
    const bool rotated = frame->isRotated();
    const Size stored = rotated ? Size(r.size.height, r.size.width) : r.size;
    const Rect uv(r.origin.x / tw, r.origin.y / th, stored.width / tw, stored.height / th);
    const Size& original = frame->getOriginalSize();
    const Rect local((original.width - r.size.width) / 2 + frame->getOffset().x,
                     (original.height - r.size.height) / 2 + frame->getOffset().y, r.size.width,
                     r.size.height);
    if (local.size.width <= 0 || local.size.height <= 0) return;

    // The visible part as convex pieces of the content space.
    Polygon pieces[6];
    int pieceCount = 0;
    const float fraction = percentage / 100.0f;
    if (type == Type::Bar) {
        float lo[2], hi[2];
        const float mid[2] = {midpoint.x, midpoint.y};
        const float rate[2] = {barChangeRate.x, barChangeRate.y};
        for (int axis = 0; axis < 2; ++axis) {
            const float half = ((1 - rate[axis]) + rate[axis] * fraction) / 2;
            lo[axis] = mid[axis] - half;
            hi[axis] = mid[axis] + half;
            if (lo[axis] < 0) hi[axis] -= lo[axis], lo[axis] = 0;
            if (hi[axis] > 1) lo[axis] -= hi[axis] - 1, hi[axis] = 1;
        }
        pieces[pieceCount++] = rectPolygon(lo[0] * w, lo[1] * h, hi[0] * w, hi[1] * h);
    } else if (fraction >= 1) {
        pieces[pieceCount++] = rectPolygon(0, 0, w, h);
    } else {
        // A fan around the midpoint: where the sweep starts on the edge, the corners it passes, where it
        // ends.
        const Vec2 m(midpoint.x * w, midpoint.y * h);
        const float sweep = fraction * 2 * kPi;
        struct Corner {
            float angle;
            Vec2 point;
        };
        Corner corners[4];
        int cornerCount = 0;
        for (Vec2 c : {Vec2(w, h), Vec2(w, 0), Vec2(0, 0), Vec2(0, h)}) {
            const float a = sweepAngle(c - m, reverse);
            if (a > 0 && a < sweep) corners[cornerCount++] = {a, c};
        }
        std::sort(corners, corners + cornerCount,
                  [](const Corner& x, const Corner& y) { return x.angle < y.angle; });
        Vec2 rim[6];
        int rimCount = 0;
        rim[rimCount++] = edgeHit(m, sweepDirection(0, reverse), w, h);
        for (int i = 0; i < cornerCount; ++i)
            rim[rimCount++] = corners[i].point;
        rim[rimCount++] = edgeHit(m, sweepDirection(sweep, reverse), w, h);
        for (int i = 0; i + 1 < rimCount; ++i) {
            Polygon& t = pieces[pieceCount++];
            t.add(m);
            t.add(rim[i]);
            t.add(rim[i + 1]);
        }
    }

    // Each piece, cut to the frame's pixels, becomes a fan of triangles.
    Vertex vertices[6 * Polygon::kMax];
    uint16_t indices[6 * 3 * Polygon::kMax];
    size_t vertexCount = 0, indexCount = 0;
    for (int p = 0; p < pieceCount; ++p) {
        const Polygon piece = clipToRect(pieces[p], local);
        // Pieces without area are left out: the renderer can drop a whole batch over a degenerate triangle.
        if (piece.count < 3 || piece.area() < 1e-3f) continue;
        const auto base = static_cast<uint16_t>(vertexCount);
        for (int i = 0; i < piece.count; ++i) {
            const Vec2 q = piece.points[i];
            // Clamped: cutting leaves points a rounding error outside, and texture coordinates outside
            // the texture make the renderer drop the whole batch.
            float fx = std::clamp((q.x - local.minX()) / local.size.width, 0.0f, 1.0f);
            float fy = std::clamp((q.y - local.minY()) / local.size.height, 0.0f, 1.0f);
            if (sprite->isFlipX()) fx = 1 - fx;
            if (sprite->isFlipY()) fy = 1 - fy;
            // Texture coordinates have y down; a rotated frame is stored turned a quarter clockwise.
            const Vec2 t = rotated ? Vec2(uv.minX() + fy * uv.size.width, uv.minY() + fx * uv.size.height)
                                   : Vec2(uv.minX() + fx * uv.size.width, uv.maxY() - fy * uv.size.height);
            vertices[vertexCount++] = {state.transform.apply(q), colour, t};
        }
        for (int i = 1; i + 1 < piece.count; ++i) {
            indices[indexCount++] = base;
            indices[indexCount++] = static_cast<uint16_t>(base + i);
            indices[indexCount++] = static_cast<uint16_t>(base + i + 1);
        }
    }
    if (indexCount > 0)
        renderer.drawTriangles(texture, vertices, vertexCount, indices, indexCount, sprite->getBlendFunc());
}

}  // namespace engine
