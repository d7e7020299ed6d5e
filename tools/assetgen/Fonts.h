#pragma once

#include <cairo.h>

#include <map>
#include <string>
#include <vector>

namespace assetgen {

// The DejaVu fonts the art is drawn with, found at run time. Faces are loaded from the TrueType files
// through FreeType and handed to Cairo, so drawing does not depend on the machine's font configuration.
class Fonts {
public:
    Fonts();
    ~Fonts();
    Fonts(const Fonts&) = delete;
    Fonts& operator=(const Fonts&) = delete;

    // Finds the directory that holds DejaVuSans-Bold.ttf. extraDir (may be empty) is searched first,
    // then $OXU_FONT_DIR and the usual system font folders. Answers false with a message when absent.
    bool locate(const std::string& extraDir, std::string& error);
    const std::string& directory() const { return dir_; }
    std::string path(const std::string& face) const { return dir_ + "/" + face + ".ttf"; }

    // A Cairo face for e.g. "DejaVuSans-Bold"; null (with a logged message) when the file is missing.
    // The face stays owned by this object. Each thread that draws uses its own Fonts.
    cairo_font_face_t* face(const std::string& name);

    // Ends the use of FreeType and of Cairo's font caches; call once, after every Fonts is gone.
    static void shutdown();

private:
    std::string dir_;
    std::map<std::string, cairo_font_face_t*> faces_;
};

}  // namespace assetgen
