#include "engine/media/RenderDevice.h"

#include <SDL.h>

#include <cstring>
#include <memory>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/SdlRenderer.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Texture2D.h"

namespace engine {

namespace {

struct Device {
    SDL_Window* window = nullptr;
    SDL_Surface* surface = nullptr;  // target of the software fallback when headless
    SDL_Renderer* sdl = nullptr;
    std::unique_ptr<SdlRenderer> renderer;
    RenderDevice::Mode mode = RenderDevice::Mode::Headless;
    std::string name;
    void (*glFinish)() = nullptr;  // headless on a GL renderer: runs what the driver holds
};
std::unique_ptr<Device> device;

constexpr Color4B kClearColor{0, 0, 0, 255};

bool readTarget(SDL_Renderer* r, int w, int h, Image& out) {
    out.width = w;
    out.height = h;
    out.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    if (SDL_RenderReadPixels(r, nullptr, SDL_PIXELFORMAT_RGBA32, out.rgba.data(), w * 4) != 0) {
        log("RenderDevice: reading pixels failed: %s", SDL_GetError());
        out = {};
        return false;
    }
    return true;
}

void drawRunningScene(SdlRenderer& r) {
    r.clear(kClearColor);
    r.drawScene(Director::shared().getRunningScene());
    r.flush();
}

// A software renderer on a surface of its own, for drawing without a device.
struct SoftwareTarget {
    SDL_Surface* surface = nullptr;
    SDL_Renderer* sdl = nullptr;
    SoftwareTarget(int w, int h) {
        surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (surface) sdl = SDL_CreateSoftwareRenderer(surface);
    }
    ~SoftwareTarget() {
        if (sdl) SDL_DestroyRenderer(sdl);
        if (surface) SDL_FreeSurface(surface);
    }
};

}  // namespace

bool RenderDevice::open(Mode mode, int width, int height, const std::string& title) {
    close();
    if (width <= 0 || height <= 0) {
        log("RenderDevice: window size %dx%d is not usable", width, height);
        return false;
    }
    if (mode == Mode::Headless && !SDL_getenv("SDL_VIDEODRIVER"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 && mode == Mode::Headless) {
        // No offscreen driver: the dummy one still lets a software renderer draw on a surface.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
            log("RenderDevice: no video driver: %s", SDL_GetError());
            return false;
        }
    }
    // Keep the GL library loaded for the life of the process, so that closing and opening again does not
    // reload the driver (which also keeps its allocations where leak checks can name them).
    static const bool glLoaded = SDL_GL_LoadLibrary(nullptr) == 0;
    (void)glLoaded;
    auto d = std::make_unique<Device>();
    d->mode = mode;
    const Uint32 flags = mode == Mode::Window ? SDL_WINDOW_SHOWN : (SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
    d->window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (d->window) {
        d->sdl = SDL_CreateRenderer(d->window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE);
        if (!d->sdl && mode == Mode::Window)
            d->sdl = SDL_CreateRenderer(d->window, -1, SDL_RENDERER_SOFTWARE);
    } else if (mode == Mode::Window) {
        log("RenderDevice: cannot open a window: %s", SDL_GetError());
        return false;
    }
    if (!d->sdl) {
        if (d->window) SDL_DestroyWindow(d->window);
        d->window = nullptr;
        d->surface = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
        if (d->surface) d->sdl = SDL_CreateSoftwareRenderer(d->surface);
        if (!d->sdl) {
            log("RenderDevice: no renderer: %s", SDL_GetError());
            if (d->surface) SDL_FreeSurface(d->surface);
            return false;
        }
    }
    SDL_RendererInfo info{};
    SDL_GetRendererInfo(d->sdl, &info);
    d->name = info.name ? info.name : "unknown";
    if (mode == Mode::Headless && d->name.starts_with("opengl"))
        d->glFinish = reinterpret_cast<void (*)()>(SDL_GL_GetProcAddress("glFinish"));
    d->renderer =
        std::make_unique<SdlRenderer>(d->sdl, Size(static_cast<float>(width), static_cast<float>(height)));
    log("RenderDevice: %s %dx%d with SDL's %s renderer", mode == Mode::Window ? "window" : "headless", width,
        height, d->name.c_str());
    device = std::move(d);

    Director& director = Director::shared();
    director.setWinSize(Size(static_cast<float>(width), static_cast<float>(height)));
    director.setDrawHook([] {
        if (!device) return;
        drawRunningScene(*device->renderer);
        present();
    });
    return true;
}

void RenderDevice::close() {
    if (!device) return;
    Director::shared().setDrawHook({});
    device->renderer.reset();
    SDL_DestroyRenderer(device->sdl);
    if (device->window) SDL_DestroyWindow(device->window);
    if (device->surface) SDL_FreeSurface(device->surface);
    device.reset();
    TextureCache::shared().forgetUploads();
    // The video subsystem stays up: GL drivers are loaded once per process.
}

bool RenderDevice::isOpen() {
    return device != nullptr;
}

void RenderDevice::present() {
    if (!device) return;
    if (device->mode == Mode::Window) {
        SDL_RenderPresent(device->sdl);
        return;
    }
    // Headless there is nothing to show, but SDL holds drawing commands until something flushes them, and
    // the GL driver holds what it was given until it is told to finish (an offscreen surface is never
    // swapped): without both the frame's drawing would never run and would pile up frame after frame.
    SDL_RenderFlush(device->sdl);
    if (device->glFinish) device->glFinish();
}

std::string RenderDevice::rendererName() {
    return device ? device->name : std::string();
}

void* RenderDevice::nativeWindow() {
    return device ? device->window : nullptr;
}

void RenderDevice::reloadTextures() {
    TextureCache::shared().forgetUploads();
    if (!device) return;
    // A lost context takes the uploaded copies with it: start a new SDL renderer on the same window.
    Size size = device->renderer->getTargetSize();
    device->renderer.reset();
    SDL_DestroyRenderer(device->sdl);
    device->sdl = device->window ? SDL_CreateRenderer(device->window, -1,
                                                      SDL_RENDERER_ACCELERATED | SDL_RENDERER_TARGETTEXTURE)
                                 : SDL_CreateSoftwareRenderer(device->surface);
    if (!device->sdl && device->window)
        device->sdl = SDL_CreateRenderer(device->window, -1, SDL_RENDERER_SOFTWARE);
    if (!device->sdl) {
        log("RenderDevice: cannot restore the renderer: %s", SDL_GetError());
        Director::shared().setDrawHook({});
        return;
    }
    device->renderer = std::make_unique<SdlRenderer>(device->sdl, size);
}

bool RenderDevice::renderToImage(const std::vector<const Node*>& nodes, int width, int height, Color4B clear,
                                 Image& out) {
    if (width <= 0 || height <= 0) return false;
    auto draw = [&](SdlRenderer& r) {
        r.clear(clear);
        for (const Node* n : nodes)
            r.drawScene(n);
        r.flush();
    };
    if (device) {
        SDL_Texture* target =
            SDL_CreateTexture(device->sdl, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
        if (target && SDL_SetRenderTarget(device->sdl, target) == 0) {
            SdlRenderer& r = *device->renderer;
            const Size saved = r.getTargetSize();
            r.flush();
            r.setTargetSize(Size(static_cast<float>(width), static_cast<float>(height)));
            draw(r);
            const bool ok = readTarget(device->sdl, width, height, out);
            r.setTargetSize(saved);
            SDL_SetRenderTarget(device->sdl, nullptr);
            SDL_DestroyTexture(target);
            return ok;
        }
        if (target) SDL_DestroyTexture(target);
        log("RenderDevice: no render target (%s); drawing in software", SDL_GetError());
    }
    if (!SDL_WasInit(SDL_INIT_VIDEO) && SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        // Software rendering on a surface needs no video driver at all.
        SDL_ClearError();
    }
    SoftwareTarget soft(width, height);
    if (!soft.sdl) {
        log("RenderDevice: no software renderer: %s", SDL_GetError());
        return false;
    }
    bool ok;
    {
        SdlRenderer r(soft.sdl, Size(static_cast<float>(width), static_cast<float>(height)));
        draw(r);
        ok = readTarget(soft.sdl, width, height, out);
    }
    return ok;
}

bool RenderDevice::saveScreenshot(const std::string& path) {
    const Scene* scene = Director::shared().getRunningScene();
    const Size s = Director::shared().getWinSize();
    Image image;
    if (!renderToImage({scene}, static_cast<int>(s.width), static_cast<int>(s.height), kClearColor, image))
        return false;
    if (!writePng(path, image)) {
        log("RenderDevice: cannot write \"%s\"", path.c_str());
        return false;
    }
    return true;
}

}  // namespace engine
