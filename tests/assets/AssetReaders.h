#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "Manifest.h"

// Small readers of the generated formats, independent of the generator's own code, so the tests read
// what a loader would read.
namespace assettest {

std::string assetDir();
std::string artDir();
std::optional<std::string> readFile(const std::string& path);
bool fileExists(const std::string& path);
const assetgen::Manifest& manifest();

struct Size {
    int w = 0, h = 0;
    bool operator==(const Size& o) const { return w == o.w && h == o.h; }
};
// Pixel size of a PNG (from its IHDR) or a JPEG (from its frame header); nullopt when unreadable.
std::optional<Size> imageSize(const std::string& path);

// A property-list value.
struct Plist {
    enum class Type { Dict, Array, String, Integer, Real, Bool };
    Type type = Type::String;
    std::map<std::string, Plist> dict;
    std::vector<Plist> array;
    std::string text;  // string, integer and real values as written
    bool boolean = false;
    const Plist* get(const std::string& key) const;
};
// Parses an XML property list; nullopt (with a message) when malformed.
std::optional<Plist> readPlist(const std::string& path, std::string& error);

struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
};
// Parses "{{x,y},{w,h}}" and "{w,h}".
std::optional<Rect> parseRect(const std::string& text);
std::optional<Size> parseSize(const std::string& text);

// An AngelCode text font.
struct Glyph {
    int x, y, w, h, xoffset, yoffset, xadvance, page;
};
struct Fnt {
    int lineHeight = 0, base = 0, scaleW = 0, scaleH = 0, pages = 0, count = 0;
    std::string pageFile;
    std::map<int, Glyph> chars;
};
std::optional<Fnt> readFnt(const std::string& path, std::string& error);

// The MPEG audio frames of an MP3: every frame's header must agree.
struct Mp3Info {
    int version = 0;  // 1 for MPEG-1
    int layer = 0;    // 3 for Layer III
    int sampleRate = 0;
    bool mono = false;
    int frames = 0;
    double seconds = 0;
};
std::optional<Mp3Info> readMp3(const std::string& path, std::string& error);

struct WavInfo {
    int format = 0;  // 1 for PCM
    int channels = 0;
    int sampleRate = 0;
    int bits = 0;
    double seconds = 0;
    double rms = 0;
};
std::optional<WavInfo> readWav(const std::string& path, std::string& error);

// Every frame name of the generated sheets, with the sheet that holds it.
const std::map<std::string, std::string>& generatedFrames();

}  // namespace assettest
