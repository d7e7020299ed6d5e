/*
 * Reads points, sizes and rectangles from text by collecting the numbers and ignoring the layout
 * around them, and intersects lines and segments by solving for the parameters along each.
 */
#include "engine/base/Geometry.h"

#include <cstdlib>
#include <vector>

namespace engine {

namespace {
// The numbers in the text, in order, ignoring braces, commas and blanks.
std::vector<float> numbersIn(const std::string& text) {
    std::vector<float> out;
    const char* s = text.c_str();
    while (*s) {
        if ((*s >= '0' && *s <= '9') || *s == '-' || *s == '+' || *s == '.') {
            char* end = nullptr;
            float v = std::strtof(s, &end);
            // A sign or dot with no digits parses as nothing; without this step the loop would
            // never move on.
            if (end == s) {
                ++s;
                continue;
            }
            out.push_back(v);
            s = end;
        } else {
            ++s;
        }
    }
    return out;
}
}  // namespace

Vec2 pointFromString(const std::string& text) {
    auto n = numbersIn(text);
    return n.size() >= 2 ? Vec2(n[0], n[1]) : Vec2();
}

Size sizeFromString(const std::string& text) {
    auto n = numbersIn(text);
    return n.size() >= 2 ? Size(n[0], n[1]) : Size();
}

Rect rectFromString(const std::string& text) {
    auto n = numbersIn(text);
    return n.size() >= 4 ? Rect(n[0], n[1], n[2], n[3]) : Rect();
}

// For (0,0)-(2,2) and (0,2)-(2,0), denom is -8 and both numerators are -4, so s = t = 0.5, the
// point (1,1). s and t may be null, and are left untouched on false.
bool lineIntersect(Vec2 A, Vec2 B, Vec2 C, Vec2 D, float* s, float* t) {
    if ((A.x == B.x && A.y == B.y) || (C.x == D.x && C.y == D.y)) return false;
    const Vec2 ab = B - A, cd = D - C, ca = A - C;
    const float denom = cd.y * ab.x - cd.x * ab.y;
    const float sNum = cd.x * ca.y - cd.y * ca.x;
    const float tNum = ab.x * ca.y - ab.y * ca.x;
    if (denom == 0) return false;  // parallel or collinear
    if (s) *s = sNum / denom;
    if (t) *t = tNum / denom;
    return true;
}

// Touching at an end point counts.
bool segmentIntersect(Vec2 A, Vec2 B, Vec2 C, Vec2 D) {
    float s = 0, t = 0;
    return lineIntersect(A, B, C, D, &s, &t) && s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

}  // namespace engine
