#pragma once

#include <cairo.h>

#include <string>

namespace assetgen {

// Writes a Cairo image surface as PNG, or as JPEG when the path ends in ".jpg" (composited over black,
// quality 90). Answers false with a message in error.
bool writeImage(cairo_surface_t* surface, const std::string& path, std::string& error);

}  // namespace assetgen
