/*
 * Picks the file format from the path's ending: JPEG goes through a packed RGB copy and SDL_image,
 * and any other path is written as PNG by Cairo itself.
 */
#include "ImageFile.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>

#include <cstdint>
#include <vector>

namespace assetgen {

namespace {

// The size test comes first, since the subtraction would wrap round for a short s. The comparison
// is case-sensitive, so ".JPG" is not taken for JPEG.
bool endsWith(const std::string& s, const std::string& tail) {
    return s.size() >= tail.size() && s.compare(s.size() - tail.size(), tail.size(), tail) == 0;
}

bool writeJpeg(cairo_surface_t* surface, const std::string& path, std::string& error) {
    cairo_surface_flush(surface);
    int w = cairo_image_surface_get_width(surface);
    int h = cairo_image_surface_get_height(surface);
    int stride = cairo_image_surface_get_stride(surface);
    const unsigned char* data = cairo_image_surface_get_data(surface);
    // Cairo keeps premultiplied ARGB in native words; premultiplied colour over black is the colour itself.
    std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
    for (int y = 0; y < h; ++y) {
        // Rows are found by stride, in bytes, which may be more than four times the width.
        const uint32_t* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
        for (int x = 0; x < w; ++x) {
            uint32_t px = row[x];
            uint8_t* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
            // The alpha byte is dropped: 0x80400000, a half-transparent red, becomes (64, 0, 0).
            out[0] = (px >> 16) & 255;
            out[1] = (px >> 8) & 255;
            out[2] = px & 255;
        }
    }
    // The SDL surface uses the pixels in rgb without copying them, so rgb must outlive it.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormatFrom(rgb.data(), w, h, 24, w * 3, SDL_PIXELFORMAT_RGB24);
    if (!s) {
        error = std::string("SDL surface: ") + SDL_GetError();
        return false;
    }
    int rc = IMG_SaveJPG(s, path.c_str(), 90);
    SDL_FreeSurface(s);
    if (rc != 0) {
        error = std::string("IMG_SaveJPG: ") + IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace

bool writeImage(cairo_surface_t* surface, const std::string& path, std::string& error) {
    if (endsWith(path, ".jpg") || endsWith(path, ".jpeg")) return writeJpeg(surface, path, error);
    cairo_status_t st = cairo_surface_write_to_png(surface, path.c_str());
    if (st != CAIRO_STATUS_SUCCESS) {
        error = std::string("PNG: ") + cairo_status_to_string(st);
        return false;
    }
    return true;
}

}  // namespace assetgen
