#include "engine/media/SdlRenderer.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include "engine/base/Log.h"
#include "engine/scene/Texture2D.h"

namespace engine {

static_assert(sizeof(SDL_Vertex) == 20, "SDL_Vertex layout");

namespace {
// Live SDL renderers by id, so that a texture's uploaded copies are freed only while their renderer lives.
// Never destroyed: textures kept by static caches are released after every other static is gone.
std::unordered_map<uint32_t, SDL_Renderer*>& liveRenderers() {
    static auto* live = new std::unordered_map<uint32_t, SDL_Renderer*>();
    return *live;
}
uint32_t nextId = 1;

void releaseHandle(uint32_t rendererId, void* handle) {
    if (liveRenderers().count(rendererId)) SDL_DestroyTexture(static_cast<SDL_Texture*>(handle));
}

SDL_BlendMode blendModeFor(BlendFunc b) {
    // Factors the game's files use: additive (dst ONE) or alpha blending.
    return b.dst == 1 ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}
}  // namespace

SdlRenderer::SdlRenderer(SDL_Renderer* r, Size targetSize) : renderer(r), id(nextId++), size(targetSize) {
    liveRenderers()[id] = r;
    Texture2D::setHandleReleaser(&releaseHandle);
}

SdlRenderer::~SdlRenderer() {
    flush();
    liveRenderers().erase(id);
}

SDL_Texture* SdlRenderer::textureFor(const Texture2D* texture) {
    if (void* existing = texture->uploadedFor(id)) return static_cast<SDL_Texture*>(existing);
    const Image& image = texture->getImage();
    SDL_Texture* t = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                       image.width, image.height);
    if (!t) {
        log("Renderer: cannot upload \"%s\" (%dx%d): %s", texture->getName().c_str(), image.width,
            image.height, SDL_GetError());
        return nullptr;
    }
    SDL_UpdateTexture(t, nullptr, image.rgba.data(), image.width * 4);
    SDL_SetTextureScaleMode(t, SDL_ScaleModeLinear);
    texture->setUploaded(id, t);
    return t;
}

void SdlRenderer::drawTriangles(const Texture2D* texture, const Vertex* v, size_t vertexCount,
                                const uint16_t* idx, size_t indexCount, BlendFunc blend) {
    if (texture != batchTexture || !(blend == batchBlend)) {
        flush();
        batchTexture = texture;
        batchBlend = blend;
    }
    // SDL's GL renderer drops a whole geometry call that holds a triangle without area or texture
    // coordinates outside 0-1, so such triangles are left out and coordinates clamped here, where one
    // bad quad (a node scaled to 0, say) would otherwise blank everything batched with it.
    const int base = static_cast<int>(vertices.size());
    const float h = size.height;
    for (size_t i = 0; i < vertexCount; ++i) {
        const Vertex& s = v[i];
        vertices.push_back({s.position.x, h - s.position.y, s.color.r, s.color.g, s.color.b, s.color.a,
                            std::clamp(s.uv.x, 0.0f, 1.0f), std::clamp(s.uv.y, 0.0f, 1.0f)});
    }
    for (size_t i = 0; i + 2 < indexCount; i += 3) {
        const SdlVertex& a = vertices[base + idx[i]];
        const SdlVertex& b = vertices[base + idx[i + 1]];
        const SdlVertex& c = vertices[base + idx[i + 2]];
        const float area = (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y);
        if (std::fabs(area) < 1e-4f) continue;
        indices.insert(indices.end(), {base + idx[i], base + idx[i + 1], base + idx[i + 2]});
    }
}

void SdlRenderer::flush() {
    if (indices.empty()) return;
    SDL_Texture* t = batchTexture ? textureFor(batchTexture) : nullptr;
    const SDL_BlendMode mode = blendModeFor(batchBlend);
    if (t) {
        SDL_SetTextureBlendMode(t, mode);
    } else {
        SDL_SetRenderDrawBlendMode(renderer, mode);
    }
    if (!batchTexture || t) {
        SDL_RenderGeometry(renderer, t, reinterpret_cast<const SDL_Vertex*>(vertices.data()),
                           static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++drawCalls;
    }
    vertices.clear();
    indices.clear();
}

void SdlRenderer::clear(Color4B c) {
    vertices.clear();
    indices.clear();
    SDL_SetRenderDrawColor(renderer, c.r, c.g, c.b, c.a);
    SDL_RenderClear(renderer);
    drawCalls = 0;
}

}  // namespace engine
