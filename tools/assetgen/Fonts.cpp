/*
 * Finds a folder with the DejaVu files and opens faces from it through FreeType for Cairo. All
 * Fonts objects share one FreeType library behind a mutex, while each keeps its own folder and its
 * own cache of faces. locate must succeed before the first call of face, since a face that fails
 * to open is remembered as missing.
 */
#include "Fonts.h"

#include <cairo-ft.h>
#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>

namespace assetgen {

namespace {

// Only the address of this key matters; it marks the FreeType face attached to a Cairo face.
const cairo_user_data_key_t kFaceKey = {};

// One FreeType library for the process; opening faces is serialised.
std::mutex& libraryMutex() {
    static std::mutex m;
    return m;
}

FT_Library& library() {
    static FT_Library lib = nullptr;
    return lib;
}

// Cairo calls this when the last reference to the font face goes, which can be later than the end
// of the Fonts that opened it. It takes the library mutex, so no Cairo face may be released while
// that mutex is held.
void releaseFace(void* face) {
    std::lock_guard<std::mutex> lock(libraryMutex());
    FT_Done_Face(static_cast<FT_Face>(face));
}

bool hasFont(const std::filesystem::path& dir) {
    std::error_code ec;
    return std::filesystem::is_regular_file(dir / "DejaVuSans-Bold.ttf", ec);
}

}  // namespace

Fonts::Fonts() {
    std::lock_guard<std::mutex> lock(libraryMutex());
    if (!library() && FT_Init_FreeType(&library()) != 0) {
        std::fprintf(stderr, "oxu_assetgen: FreeType could not be initialised\n");
        library() = nullptr;
    }
}

Fonts::~Fonts() {
    for (auto& [name, face] : faces_) {
        if (face) cairo_font_face_destroy(face);
    }
    faces_.clear();
}

void Fonts::shutdown() {
    // Cairo's caches may still hold faces; emptying them closes those faces before FreeType goes.
    cairo_debug_reset_static_data();
    // Locked only after Cairo's caches are emptied, because releaseFace takes the same mutex and
    // would otherwise wait for ever.
    std::lock_guard<std::mutex> lock(libraryMutex());
    if (library()) FT_Done_FreeType(library());
    library() = nullptr;
}

bool Fonts::locate(const std::string& extraDir, std::string& error) {
    std::vector<std::filesystem::path> candidates;
    if (!extraDir.empty()) candidates.emplace_back(extraDir);
    if (const char* env = std::getenv("OXU_FONT_DIR")) candidates.emplace_back(env);
    candidates.emplace_back("/usr/share/fonts/truetype/dejavu");
    candidates.emplace_back("/usr/share/fonts/dejavu");
    candidates.emplace_back("/usr/share/fonts/TTF");
    candidates.emplace_back("/usr/local/share/fonts");
    for (const auto& c : candidates) {
        if (hasFont(c)) {
            dir_ = c.string();
            return true;
        }
    }
    // Last resort: a search of the system font tree.
    for (const char* root : {"/usr/share/fonts", "/usr/local/share/fonts"}) {
        std::error_code ec;
        if (!std::filesystem::is_directory(root, ec)) continue;
        for (auto it = std::filesystem::recursive_directory_iterator(root, ec);
             it != std::filesystem::recursive_directory_iterator(); it.increment(ec)) {
            if (ec) break;
            if (it->path().filename() == "DejaVuSans-Bold.ttf") {
                dir_ = it->path().parent_path().string();
                return true;
            }
        }
    }
    error =
        "the DejaVu fonts (DejaVuSans-Bold.ttf) were not found; install the Debian package "
        "fonts-dejavu-core, or point OXU_FONT_DIR at a folder that holds them";
    return false;
}

// Failures are cached as null too, so a missing file is tried and logged once per object.
cairo_font_face_t* Fonts::face(const std::string& name) {
    auto it = faces_.find(name);
    if (it != faces_.end()) return it->second;
    FT_Face ft = nullptr;
    std::string file = path(name);
    std::unique_lock<std::mutex> lock(libraryMutex());
    if (!library() || FT_New_Face(library(), file.c_str(), 0, &ft) != 0) {
        std::fprintf(stderr, "oxu_assetgen: font %s cannot be opened\n", file.c_str());
        faces_[name] = nullptr;
        return nullptr;
    }
    lock.unlock();
    cairo_font_face_t* face = cairo_ft_font_face_create_for_ft_face(ft, 0);
    // Cairo does not own the FreeType face, so it is attached as user data and closed by
    // releaseFace. If attaching fails, releaseFace will not run and the face is closed by hand,
    // after the Cairo face that uses it.
    if (cairo_font_face_set_user_data(face, &kFaceKey, ft, releaseFace) != CAIRO_STATUS_SUCCESS) {
        cairo_font_face_destroy(face);
        FT_Done_Face(ft);
        faces_[name] = nullptr;
        return nullptr;
    }
    faces_[name] = face;
    return face;
}

}  // namespace assetgen
