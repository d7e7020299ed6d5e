#pragma once

#include <cstddef>
#include <cstdint>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/scene/Node.h"

namespace engine {

class Texture2D;

// Blend factors in the usual GL numbering (GL_ONE = 1, GL_SRC_ALPHA = 0x302, ...), as particle files
// write them.
struct BlendFunc {
    int src;
    int dst;
    constexpr bool operator==(const BlendFunc&) const = default;
};
constexpr BlendFunc kBlendAlpha{0x0302, 0x0303};     // straight alpha
constexpr BlendFunc kBlendAdditive{0x0302, 0x0001};  // glow

// A vertex in GL coordinates (origin bottom-left), with its colour and texture coordinates (0-1).
struct Vertex {
    Vec2 position;
    Color4B color;
    Vec2 uv;
};

// Where nodes draw. Coordinates are GL coordinates of the target (window pixels, origin bottom-left).
class Renderer {
public:
    virtual ~Renderer() = default;

    // Triangles from a vertex list and an index list; a null texture fills with the vertex colours.
    virtual void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                               const uint16_t* indices, size_t indexCount, BlendFunc blend) = 0;
    virtual Size getTargetSize() const = 0;

    // A rectangle of the node's local space drawn with the node's state; `uv` is the texture
    // rectangle in 0-1 coordinates (ignored without a texture), its origin at the top-left of the
    // image. flipX/flipY mirror the texture.
    void drawRect(const Texture2D* texture, const Rect& local, const Rect& uv, const DrawState& state,
                  BlendFunc blend, bool flipX = false, bool flipY = false, bool rotatedUv = false);

    // Draws a scene (or any node as a root) from scratch.
    void drawScene(const Node* root);
};

}  // namespace engine
