#include "engine/base/Geometry.h"

namespace engine {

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

bool segmentIntersect(Vec2 A, Vec2 B, Vec2 C, Vec2 D) {
    float s = 0, t = 0;
    return lineIntersect(A, B, C, D, &s, &t) && s >= 0 && s <= 1 && t >= 0 && t <= 1;
}

}  // namespace engine
