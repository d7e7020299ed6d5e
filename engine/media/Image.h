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

// Decodes a PNG or JPG from memory; false (nothing logged) when the data is not an image.
bool decodeImage(const std::string& bytes, Image& out);
// Writes a PNG; false when it could not be written.
bool writePng(const std::string& path, const Image& image);
// Reads a PNG or JPG file by full path; false when it is missing or not an image.
bool readImageFile(const std::string& path, Image& out);

}  // namespace engine
