#include "engine/scene/Renderer.h"

namespace engine {

void Renderer::drawRect(const Texture2D* texture, const Rect& local, const Rect& uv, const DrawState& state,
                        BlendFunc blend, bool flipX, bool flipY, bool rotatedUv) {
    const Color4B c{state.color.r, state.color.g, state.color.b, state.opacity};
    if (c.a == 0) return;
    const AffineTransform& t = state.transform;
    // Corners: bottom-left, bottom-right, top-left, top-right in local space.
    const Vec2 corners[4] = {{local.minX(), local.minY()},
                             {local.maxX(), local.minY()},
                             {local.minX(), local.maxY()},
                             {local.maxX(), local.maxY()}};
    // Texture coordinates have y down: the bottom of the quad takes the bottom of the image rectangle.
    float u0 = uv.minX(), u1 = uv.maxX(), v0 = uv.maxY(), v1 = uv.minY();
    if (flipX) std::swap(u0, u1);
    if (flipY) std::swap(v0, v1);
    Vec2 uvs[4] = {{u0, v0}, {u1, v0}, {u0, v1}, {u1, v1}};
    if (rotatedUv) {
        // The frame is stored turned a quarter clockwise in its sheet.
        uvs[0] = {uv.minX(), uv.minY()};
        uvs[1] = {uv.minX(), uv.maxY()};
        uvs[2] = {uv.maxX(), uv.minY()};
        uvs[3] = {uv.maxX(), uv.maxY()};
        if (flipX) std::swap(uvs[0], uvs[1]), std::swap(uvs[2], uvs[3]);
        if (flipY) std::swap(uvs[0], uvs[2]), std::swap(uvs[1], uvs[3]);
    }
    Vertex v[4];
    for (int i = 0; i < 4; ++i)
        v[i] = {t.apply(corners[i]), c, uvs[i]};
    static const uint16_t indices[6] = {0, 1, 2, 2, 1, 3};
    drawTriangles(texture, v, 4, indices, 6, blend);
}

void Renderer::drawScene(const Node* root) {
    if (root) root->visit(*this, DrawState{});
}

}  // namespace engine
