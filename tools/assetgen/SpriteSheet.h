#pragma once

#include <cairo.h>

#include <string>
#include <vector>

namespace assetgen {

// Packs frames into one texture and writes the engine's sheet format: an XML property list with
// "frames" (name -> frame rectangle, offset {0,0}, rotated false, source size) and "metadata" (format 2,
// the texture's file name and size). Frames are never rotated and keep 2 pixels of space around them.
class SpriteSheet {
public:
    struct Frame {
        std::string name;
        cairo_surface_t* picture;  // not owned
        int x = 0, y = 0, w = 0, h = 0;
    };

    static constexpr int kPadding = 2;

    void add(const std::string& name, cairo_surface_t* picture);
    // Places the frames (tallest first, on shelves) in the narrowest power-of-two width that keeps the
    // texture no taller than it is wide; the height is rounded up to a power of two.
    void pack();
    int width() const { return width_; }
    int height() const { return height_; }
    const std::vector<Frame>& frames() const { return frames_; }

    // The texture (caller destroys it) and the property list text.
    cairo_surface_t* texture() const;
    std::string plist(const std::string& textureFileName) const;

private:
    std::vector<Frame> frames_;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace assetgen
