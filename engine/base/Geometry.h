#pragma once

#include <cmath>
#include <string>

namespace engine {

constexpr float kPi = 3.14159265358979323846f;

inline float degreesToRadians(float d) {
    return d * kPi / 180.0f;
}
inline float radiansToDegrees(float r) {
    return r * 180.0f / kPi;
}

struct Vec2 {
    float x = 0, y = 0;

    constexpr Vec2() = default;
    constexpr Vec2(float x, float y) : x(x), y(y) {}

    constexpr Vec2 operator+(Vec2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vec2 operator-(Vec2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vec2 operator-() const { return {-x, -y}; }
    constexpr Vec2 operator*(float s) const { return {x * s, y * s}; }
    constexpr Vec2 operator/(float s) const { return {x / s, y / s}; }
    Vec2& operator+=(Vec2 o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    Vec2& operator-=(Vec2 o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    constexpr bool operator==(const Vec2&) const = default;

    float length() const { return std::sqrt(x * x + y * y); }
    float lengthSquared() const { return x * x + y * y; }
    float distance(Vec2 o) const { return (*this - o).length(); }
    float dot(Vec2 o) const { return x * o.x + y * o.y; }
    float cross(Vec2 o) const { return x * o.y - y * o.x; }
    // Angle of the vector in radians, counter-clockwise from the positive x axis.
    float angle() const { return std::atan2(y, x); }
    Vec2 normalized() const {
        float l = length();
        return l > 0 ? *this / l : Vec2{};
    }
};

inline constexpr Vec2 operator*(float s, Vec2 v) {
    return v * s;
}
inline float distance(Vec2 a, Vec2 b) {
    return a.distance(b);
}

struct Size {
    float width = 0, height = 0;

    constexpr Size() = default;
    constexpr Size(float w, float h) : width(w), height(h) {}
    constexpr bool operator==(const Size&) const = default;
};

struct Rect {
    Vec2 origin;
    Size size;

    constexpr Rect() = default;
    constexpr Rect(float x, float y, float w, float h) : origin(x, y), size(w, h) {}
    constexpr Rect(Vec2 o, Size s) : origin(o), size(s) {}
    constexpr bool operator==(const Rect&) const = default;

    float minX() const { return origin.x; }
    float midX() const { return origin.x + size.width * 0.5f; }
    float maxX() const { return origin.x + size.width; }
    float minY() const { return origin.y; }
    float midY() const { return origin.y + size.height * 0.5f; }
    float maxY() const { return origin.y + size.height; }

    // Edges included on both sides.
    bool containsPoint(Vec2 p) const {
        return p.x >= minX() && p.x <= maxX() && p.y >= minY() && p.y <= maxY();
    }
    // Rectangles that only touch at an edge intersect.
    bool intersectsRect(const Rect& r) const {
        return !(maxX() < r.minX() || r.maxX() < minX() || maxY() < r.minY() || r.maxY() < minY());
    }
};

// 2D affine transform: x' = a*x + c*y + tx, y' = b*x + d*y + ty.
struct AffineTransform {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;

    static constexpr AffineTransform identity() { return {}; }

    Vec2 apply(Vec2 p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }
    // this applied after `first`: result(p) = this(first(p)).
    AffineTransform concat(const AffineTransform& first) const {
        return {a * first.a + c * first.b,        b * first.a + d * first.b,
                a * first.c + c * first.d,        b * first.c + d * first.d,
                a * first.tx + c * first.ty + tx, b * first.tx + d * first.ty + ty};
    }
    AffineTransform inverted() const {
        float det = a * d - b * c;
        if (det == 0) return identity();
        float inv = 1.0f / det;
        return {d * inv, -b * inv, -c * inv, a * inv, (c * ty - d * tx) * inv, (b * tx - a * ty) * inv};
    }
};

// Parsing of the text forms used by sprite sheets: "{x,y}", "{w,h}" and "{{x,y},{w,h}}". Text that does
// not hold the numbers reads as zeros.
Vec2 pointFromString(const std::string& text);
Size sizeFromString(const std::string& text);
Rect rectFromString(const std::string& text);

// Intersection of the lines through A-B and C-D. On success s and t are the parameters of the hit point
// along A-B and C-D (hit = A + s*(B-A) = C + t*(D-C)); parallel or degenerate lines do not intersect.
bool lineIntersect(Vec2 A, Vec2 B, Vec2 C, Vec2 D, float* s, float* t);
// Whether segments A-B and C-D cross (both parameters within [0, 1]).
bool segmentIntersect(Vec2 A, Vec2 B, Vec2 C, Vec2 D);

}  // namespace engine
