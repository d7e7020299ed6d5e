#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/Renderer.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The engine's renderer on an SDL renderer: triangles through SDL's geometry call, batched while the
// texture and blend stay the same. Textures are uploaded on first use and kept per SDL renderer.
class SdlRenderer : public Renderer {
public:
    // Does not take ownership of the SDL renderer, which must outlive this object.
    SdlRenderer(SDL_Renderer* renderer, Size targetSize);
    ~SdlRenderer() override;
    SdlRenderer(const SdlRenderer&) = delete;
    SdlRenderer& operator=(const SdlRenderer&) = delete;

    void drawTriangles(const Texture2D* texture, const Vertex* vertices, size_t vertexCount,
                       const uint16_t* indices, size_t indexCount, BlendFunc blend) override;
    Size getTargetSize() const override { return size; }
    void setTargetSize(Size s) { size = s; }

    // Clears the target to a colour.
    void clear(Color4B color);
    // Sends the batched triangles to SDL; call before reading or presenting the target.
    void flush();

    SDL_Renderer* sdl() const { return renderer; }
    uint32_t getId() const { return id; }
    size_t drawCallsSinceClear() const { return drawCalls; }

private:
    struct SdlVertex {  // laid out as SDL_Vertex
        float x, y;
        uint8_t r, g, b, a;
        float u, v;
    };
    SDL_Texture* textureFor(const Texture2D* texture);

    SDL_Renderer* renderer;
    uint32_t id;
    Size size;
    std::vector<SdlVertex> vertices;
    std::vector<int> indices;
    const Texture2D* batchTexture = nullptr;
    BlendFunc batchBlend = kBlendAlpha;
    size_t drawCalls = 0;
};

}  // namespace engine
