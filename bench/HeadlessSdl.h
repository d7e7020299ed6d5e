#pragma once

// A hidden window on SDL's offscreen video driver with its renderer (the accelerated one, else the
// software one), for the benchmarks that draw: what the engine draws on headless, and what plain SDL is
// timed on beside it.
#include <SDL.h>

#include <cstdint>
#include <string>

struct HeadlessSdl {
    SDL_Window* window = nullptr;
    SDL_Renderer* sdl = nullptr;
    std::string name;  // the renderer's

    HeadlessSdl(int width, int height) {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
        SDL_Init(SDL_INIT_VIDEO);
        window = SDL_CreateWindow("bench", 0, 0, width, height, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
        sdl = window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) : nullptr;
        if (!sdl) {
            SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
            sdl = SDL_CreateSoftwareRenderer(s);
        }
        SDL_RendererInfo info{};
        SDL_GetRendererInfo(sdl, &info);
        name = info.name;
    }

    // Waits for the frame to be drawn, so that a timed run pays for the drawing itself.
    void finish() const {
        uint32_t pixel;
        SDL_Rect one{0, 0, 1, 1};
        SDL_RenderReadPixels(sdl, &one, SDL_PIXELFORMAT_RGBA32, &pixel, 4);
    }
};
