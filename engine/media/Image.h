#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace engine {

// Decoded pixels: RGBA, 8 bits a channel, straight alpha, rows top to bottom.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;

    bool empty() const { return width <= 0 || height <= 0; }
    uint32_t pixel(int x, int y) const;  // 0xRRGGBBAA
};

// The largest image the engine decodes, in pixels along each side; the largest asset fits well within it.
inline constexpr int kMaxImageSide = 4096;

// Checks encoded image data before it is decoded, in time and memory bounded by its size: a PNG's
// signature, its header first, a declared size of 1 to kMaxImageSide pixels a side, every chunk's length
// within the data and an end chunk; a JPG's markers up to its frame header, with the same size limit.
// Empty when the data may be decoded, else why not.
std::string imageDataFault(const std::string& bytes);

// Decodes a PNG or JPG from memory. Data that imageDataFault refuses is logged with `name` and not
// decoded; false then, and (nothing logged) when the decoder cannot read it.
bool decodeImage(const std::string& bytes, Image& out, const std::string& name = "image data");
// Writes a PNG; false when it could not be written.
bool writePng(const std::string& path, const Image& image);
// Reads a PNG or JPG file by full path; false when it is missing or not an image.
bool readImageFile(const std::string& path, Image& out);

}  // namespace engine
