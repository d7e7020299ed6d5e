/*
 * Turns encoded PNG or JPG bytes into RGBA pixels and writes such pixels back as PNG. Reading a
 * file loads it whole and hands it to the in-memory decoder, which first walks the container by
 * hand and lets SDL_image see the bytes only when that walk finds no fault. The checks return an
 * empty string for success and otherwise a phrase that completes the log line.
 */
#include "engine/media/Image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <fstream>
#include <sstream>

#include "engine/base/Log.h"

namespace engine {

// Outside the image the answer is 0, the same as a fully transparent black pixel. At width 10,
// pixel (1, 2) starts at byte (2 * 10 + 1) * 4 = 84.
uint32_t Image::pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= width || y >= height) return 0;
    const uint8_t* p = &rgba[(static_cast<size_t>(y) * width + x) * 4];
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}

namespace {
// Takes ownership of `loaded` and frees it on every path; `out` is written only once the
// conversion has succeeded.
bool fromSurface(SDL_Surface* loaded, Image& out) {
    if (!loaded) return false;
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    out.rgba.resize(static_cast<size_t>(rgba->w) * rgba->h * 4);
    SDL_LockSurface(rgba);
    // Copied row by row because a surface's pitch may exceed width * 4, while `out.rgba` has no
    // padding.
    for (int y = 0; y < rgba->h; ++y)
        std::memcpy(&out.rgba[static_cast<size_t>(y) * rgba->w * 4],
                    static_cast<uint8_t*>(rgba->pixels) + static_cast<size_t>(y) * rgba->pitch,
                    static_cast<size_t>(rgba->w) * 4);
    SDL_UnlockSurface(rgba);
    SDL_FreeSurface(rgba);
    return true;
}
}  // namespace

namespace {

// The caller must make sure that `at + count` lies within the data. The cast matters where char is
// signed: 0xff would otherwise extend to 0xffffffff and overwrite the higher bytes.
uint32_t bigEndian(const std::string& bytes, size_t at, int count) {
    uint32_t v = 0;
    for (int i = 0; i < count; ++i)
        v = (v << 8) | static_cast<uint8_t>(bytes[at + i]);
    return v;
}

std::string sizeFault(uint32_t width, uint32_t height) {
    if (width >= 1 && height >= 1 && width <= kMaxImageSide && height <= kMaxImageSide) return {};
    return "it declares " + std::to_string(width) + " x " + std::to_string(height) + " pixels (at most " +
           std::to_string(kMaxImageSide) + " a side)";
}

std::string pngFault(const std::string& bytes) {
    size_t at = 8;
    bool header = false, data = false;
    while (true) {
        // A chunk takes 12 bytes besides its data: length, type and checksum. `at` never passes
        // the end, so the subtraction cannot wrap, and this test makes the one below safe from
        // wrapping too.
        if (bytes.size() - at < 12) return "it is truncated (no end chunk)";
        const uint32_t length = bigEndian(bytes, at, 4);
        const std::string type = bytes.substr(at + 4, 4);
        if (length > bytes.size() - at - 12)
            return "chunk \"" + type + "\" claims " + std::to_string(length) +
                   " bytes past the end of the file";
        if (!header) {
            if (type != "IHDR" || length != 13) return "it does not start with its header";
            header = true;
            if (std::string fault = sizeFault(bigEndian(bytes, at + 8, 4), bigEndian(bytes, at + 12, 4));
                !fault.empty())
                return fault;
        }
        data |= type == "IDAT";
        if (type == "IEND") return data ? std::string() : "it holds no image data";
        // A 13-byte header at 8 puts the next chunk at 8 + 12 + 13 = 33.
        at += 12 + static_cast<size_t>(length);
    }
}

std::string jpegFault(const std::string& bytes) {
    size_t at = 2;
    while (bytes.size() - at >= 4) {
        if (static_cast<uint8_t>(bytes[at]) != 0xff) return "a marker is damaged";
        const uint8_t marker = static_cast<uint8_t>(bytes[at + 1]);
        if (marker == 0xff) {  // fill byte
            ++at;
            continue;
        }
        // The length counts its own two bytes but not the marker's, hence the minimum of 2 and the
        // step of 2 + length.
        const uint32_t length = bigEndian(bytes, at + 2, 2);
        if (length < 2 || length > bytes.size() - at - 2) return "a segment runs past the end of the file";
        // 0xc4, 0xc8 and 0xcc lie in the frame header range but are not frame headers.
        const bool frame =
            marker >= 0xc0 && marker <= 0xcf && marker != 0xc4 && marker != 0xc8 && marker != 0xcc;
        if (frame) {
            if (length < 7) return "its frame header is damaged";
            // Height is stored before width; a length of at least 7 keeps both inside the segment.
            return sizeFault(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
        }
        if (marker == 0xda) break;  // scan data before any frame header
        at += 2 + length;
    }
    return "it has no frame header";
}

}  // namespace

std::string imageDataFault(const std::string& bytes) {
    if (bytes.empty()) return "it is empty";
    if (bytes.size() >= 8 && bytes.compare(0, 8, "\x89PNG\r\n\x1a\n", 8) == 0) return pngFault(bytes);
    if (bytes.size() >= 3 && bytes.compare(0, 3, "\xff\xd8\xff", 3) == 0) return jpegFault(bytes);
    return "it is neither a PNG nor a JPG";
}

bool decodeImage(const std::string& bytes, Image& out, const std::string& name) {
    if (const std::string fault = imageDataFault(bytes); !fault.empty()) {
        log("Image: \"%s\" is refused: %s", name.c_str(), fault.c_str());
        return false;
    }
    // The stream reads `bytes` in place; the 1 below makes IMG_Load_RW close it, even on failure.
    SDL_RWops* rw = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    return fromSurface(IMG_Load_RW(rw, 1), out);
}

bool readImageFile(const std::string& path, Image& out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream data;
    // An empty file leaves `data` empty, which is then refused as such.
    data << in.rdbuf();
    return decodeImage(data.str(), out, path);
}

bool writePng(const std::string& path, const Image& image) {
    if (image.empty()) return false;
    // The surface borrows the pixels, so freeing it leaves `image` intact; `rgba` must hold width
    // * height * 4 bytes.
    SDL_Surface* s =
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<uint8_t*>(image.rgba.data()), image.width, image.height,
                                           32, image.width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!s) return false;
    const bool ok = IMG_SavePNG(s, path.c_str()) == 0;
    SDL_FreeSurface(s);
    return ok;
}

}  // namespace engine
