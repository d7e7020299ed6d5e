// Cost of drawing a 640 x 960 frame of 300 rotated, tinted sprites from one sheet: through the engine,
// and as the same triangles handed straight to SDL, on the same headless renderer. Prints both, the
// renderer's name and their ratio (the engine's overhead over plain SDL).
#include <SDL.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <vector>

#include "bench/HeadlessSdl.h"
#include "engine/base/Random.h"
#include "engine/core/Director.h"
#include "engine/media/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Sprite.h"

using namespace engine;

namespace {

// Times two ways of drawing the same picture on one shared fixture. The fixture builds the scene,
// records the triangles the engine emits for it, and uploads the sheet a second time as a bare SDL
// texture. One benchmark then draws the scene through SdlRenderer, the other replays the recorded
// triangles in a single SDL call. The reporter keeps each result as it is printed, and main
// divides them once both have run.
constexpr int kWidth = 640, kHeight = 960, kSprites = 300;

struct Fixture : HeadlessSdl {
    std::unique_ptr<SdlRenderer> renderer;
    RefPtr<Scene> scene;
    std::vector<SDL_Vertex> vertices;
    std::vector<int> indices;
    SDL_Texture* sheet = nullptr;

    Fixture() : HeadlessSdl(kWidth, kHeight) {
        renderer = std::make_unique<SdlRenderer>(sdl, Size(kWidth, kHeight));

        // A 256 x 256 sheet of sixteen 64 x 64 frames with soft edges.
        Image image;
        image.width = image.height = 256;
        for (int y = 0; y < 256; ++y)
            for (int x = 0; x < 256; ++x) {
                // Offsets from the centre of the 64-pixel cell: x = 100 gives 36 - 32 = 4. Alpha
                // is 255 within 30 pixels of the centre (900 is 30 squared) and 0 outside.
                const int dx = x % 64 - 32, dy = y % 64 - 32;
                const uint8_t a = dx * dx + dy * dy < 900 ? 255 : 0;
                image.rgba.insert(image.rgba.end(), {uint8_t(x), uint8_t(y), 200, a});
            }
        Texture2D* texture = TextureCache::shared().addImage("bench-sheet", image);

        Director::shared().setWinSize(Size(kWidth, kHeight));
        scene = Scene::create();
        // The fixed seed gives the same layout on each run, so timings stay comparable; adding or
        // reordering draws from Random below changes the picture.
        Random::shared().seed(7);
        for (int i = 0; i < kSprites; ++i) {
            const int f = static_cast<int>(Random::shared().next() % 16);
            // Frame 6 is column 2, row 1, so its rectangle starts at (128, 64).
            Sprite* s = Sprite::createWithSpriteFrame(
                SpriteFrame::create(texture, Rect((f % 4) * 64, (f / 4) * 64, 64, 64)));
            s->setPosition(Random::shared().nextFloat() * kWidth, Random::shared().nextFloat() * kHeight);
            s->setRotation(Random::shared().nextFloat() * 360);
            s->setColor({255, uint8_t(Random::shared().next()), uint8_t(Random::shared().next())});
            s->setOpacity(200);
            scene->addChild(s);
        }

        // The same triangles, captured once, for the plain-SDL run.
        struct Capture : Renderer {
            std::vector<SDL_Vertex>* v;
            std::vector<int>* idx;
            void drawTriangles(const Texture2D*, const Vertex* vs, size_t n, const uint16_t* is, size_t ni,
                               BlendFunc) override {
                // Indices count from the first vertex of their own call; base shifts them into the
                // joined list. With 4 vertices already stored, index 2 becomes 6.
                const int base = static_cast<int>(v->size());
                // SDL's y runs down from the top, so y = 900 is stored as 60.
                for (size_t i = 0; i < n; ++i)
                    v->push_back({{vs[i].position.x, kHeight - vs[i].position.y},
                                  {vs[i].color.r, vs[i].color.g, vs[i].color.b, vs[i].color.a},
                                  {vs[i].uv.x, vs[i].uv.y}});
                for (size_t i = 0; i < ni; ++i)
                    idx->push_back(base + is[i]);
            }
            Size getTargetSize() const override { return Size(kWidth, kHeight); }
        } capture;
        // Both pointers must be set before drawScene, which calls drawTriangles.
        capture.v = &vertices;
        capture.idx = &indices;
        capture.drawScene(scene.get());
        sheet = SDL_CreateTexture(sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, 256, 256);
        SDL_UpdateTexture(sheet, nullptr, image.rgba.data(), 256 * 4);
        SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
        SDL_SetTextureScaleMode(sheet, SDL_ScaleModeLinear);  // as the engine samples its textures
    }
};

// Built on the first call and then shared; the benchmarks call it before their loops, so the
// set-up is not timed.
Fixture& fixture() {
    static Fixture f;
    return f;
}

// Milliseconds per frame, the unit both benchmarks register; 0 until the matching run is reported.
double engineSeconds = 0, sdlSeconds = 0;

void BM_EngineFrame(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        f.renderer->clear({0, 0, 0, 255});
        f.renderer->drawScene(f.scene.get());
        // Flushed before finish(), so that the pixel read back waits for this frame's triangles
        // too.
        f.renderer->flush();
        f.finish();
    }
    state.SetLabel(f.name);
}
BENCHMARK(BM_EngineFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

void BM_PlainSdlFrame(benchmark::State& state) {
    Fixture& f = fixture();
    for (auto _ : state) {
        SDL_SetRenderDrawColor(f.sdl, 0, 0, 0, 255);
        SDL_RenderClear(f.sdl);
        // One call can draw all the sprites because they share one sheet.
        SDL_RenderGeometry(f.sdl, f.sheet, f.vertices.data(), static_cast<int>(f.vertices.size()),
                           f.indices.data(), static_cast<int>(f.indices.size()));
        f.finish();
    }
    state.SetLabel(f.name);
}
BENCHMARK(BM_PlainSdlFrame)->Unit(benchmark::kMillisecond)->MinTime(2.0);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            const double perFrame = r.GetAdjustedRealTime();
            // Matched by prefix because the reported name also carries the run's settings, such as
            // the minimum time.
            if (r.benchmark_name().starts_with("BM_EngineFrame")) engineSeconds = perFrame;
            if (r.benchmark_name().starts_with("BM_PlainSdlFrame")) sdlSeconds = perFrame;
        }
    }
};

}  // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    // If a command-line filter leaves out either benchmark, its time stays 0 and no ratio is
    // printed.
    if (engineSeconds > 0 && sdlSeconds > 0)
        std::printf("renderer %s: engine %.3f ms, plain SDL %.3f ms per frame, ratio %.2f\n",
                    fixture().name.c_str(), engineSeconds, sdlSeconds, engineSeconds / sdlSeconds);
    return 0;
}
