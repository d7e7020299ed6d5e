/*
 * Renders lines of TrueType text into RGBA images and measures them through SDL_ttf. Each public
 * call first asks a single FontStore for the font, which starts SDL_ttf and opens the file when
 * first needed and returns null when either fails. The store takes no lock, so calls from
 * different threads must not overlap.
 */
#include "engine/media/TextRasterizer.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstring>
#include <map>
#include <set>
#include <utility>

#include "engine/base/Log.h"

namespace engine {

namespace {

class FontStore {
public:
    // Fonts must be closed while SDL_ttf is still running, so close comes before TTF_Quit.
    ~FontStore() {
        close();
        if (initialised) TTF_Quit();
    }

    TTF_Font* font(const std::string& file, int size) {
        if (!ready()) return nullptr;
        const auto key = std::make_pair(file, size);
        if (auto it = fonts.find(key); it != fonts.end()) return it->second;
        TTF_Font* f = TTF_OpenFont(file.c_str(), size);
        if (!f) {
            // Opening is tried again at each call, but the set is keyed by file alone, so a bad
            // file is logged once even when asked for at several sizes.
            if (failed.insert(file).second)
                log("TextRasterizer: cannot open the font \"%s\": %s", file.c_str(), TTF_GetError());
            return nullptr;
        }
        fonts[key] = f;
        return f;
    }

    // Leaves SDL_ttf initialised: a later call opens its font again, and forgetting the failed
    // names lets them be logged anew.
    void close() {
        for (auto& [key, f] : fonts)
            TTF_CloseFont(f);
        fonts.clear();
        failed.clear();
    }

private:
    bool ready() {
        // A failed start is remembered and not retried, which also keeps its message to one.
        if (!triedInit) {
            triedInit = true;
            initialised = TTF_Init() == 0;
            if (!initialised) log("TextRasterizer: no TrueType rendering: %s", TTF_GetError());
        }
        return initialised;
    }

    bool triedInit = false;
    bool initialised = false;
    std::map<std::pair<std::string, int>, TTF_Font*> fonts;
    std::set<std::string> failed;
};

FontStore& store() {
    static FontStore s;
    return s;
}

}  // namespace

bool fontMetrics(const std::string& fontFile, int pixelSize, FontMetrics& out) {
    TTF_Font* f = store().font(fontFile, pixelSize);
    if (!f) return false;
    out.height = TTF_FontHeight(f);
    out.lineSkip = TTF_FontLineSkip(f);
    out.ascent = TTF_FontAscent(f);
    out.descent = TTF_FontDescent(f);
    return true;
}

bool measureText(const std::string& fontFile, int pixelSize, const std::string& utf8Line, int& width) {
    width = 0;
    TTF_Font* f = store().font(fontFile, pixelSize);
    if (!f) return false;
    if (utf8Line.empty()) return true;
    int h = 0;
    return TTF_SizeUTF8(f, utf8Line.c_str(), &width, &h) == 0;
}

bool rasterizeText(const std::string& fontFile, int pixelSize, const std::string& utf8Line, Image& out) {
    out = Image();
    TTF_Font* f = store().font(fontFile, pixelSize);
    if (!f) return false;
    // SDL_ttf treats text of zero width as an error, so an empty line is answered here, with the
    // font's height and no pixels.
    if (utf8Line.empty()) {
        out.height = TTF_FontHeight(f);
        return true;
    }
    SDL_Surface* rendered = TTF_RenderUTF8_Blended(f, utf8Line.c_str(), SDL_Color{255, 255, 255, 255});
    if (!rendered) {
        log("TextRasterizer: cannot render \"%s\": %s", utf8Line.c_str(), TTF_GetError());
        return false;
    }
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(rendered, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(rendered);
    if (!rgba) {
        log("TextRasterizer: cannot convert a line of text: %s", SDL_GetError());
        return false;
    }
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Rows of a surface may be padded, so each is copied by itself. With a width of 3 and a pitch
    // of 16, row 2 is read from byte 32 and written to byte 24.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<const uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    // White everywhere, so that filtering at the edges of the ink never blends towards black.
    for (size_t i = 0; i < out.rgba.size(); i += 4)
        out.rgba[i] = out.rgba[i + 1] = out.rgba[i + 2] = 255;
    return true;
}

void closeFonts() {
    store().close();
}

}  // namespace engine
