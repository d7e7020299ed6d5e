/*
 * Reads the generated files straight from their bytes or text and returns plain structs for the
 * tests to compare. The image, sound and font readers load the whole file through readFile and
 * then walk its headers, chunks or lines; property lists go through pugixml into a tree of Plist
 * values. Content that cannot be read gives nullopt, with a message in `error` where the reader
 * takes one. The manifest and the frame index are built on first use and shared for the rest of
 * the process, so later changes on disk do not show in them.
 */
#include "AssetReaders.h"

#include <pugixml.hpp>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace assettest {

std::string assetDir() {
    return OXU_ASSET_DIR;
}
std::string artDir() {
    return OXU_ART_DIR;
}

std::optional<std::string> readFile(const std::string& path) {
    // Binary mode keeps the bytes as they are on disk; sizes, offsets and byte comparisons rely on
    // that.
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

bool fileExists(const std::string& path) {
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

const assetgen::Manifest& manifest() {
    static const assetgen::Manifest m = assetgen::Manifest::load(artDir() + "/manifest.txt");
    return m;
}

namespace {

// PNG stores its numbers with the high byte first: 00 00 04 00 is 1024. The bytes are widened
// before the shift so that a high bit does not land in a signed int.
uint32_t be32(const unsigned char* p) {
    return (uint32_t(p[0]) << 24) | (uint32_t(p[1]) << 16) | (uint32_t(p[2]) << 8) | p[3];
}
// RIFF stores the low byte first: 44 AC 00 00 is 44100.
uint32_t le32(const unsigned char* p) {
    return uint32_t(p[0]) | (uint32_t(p[1]) << 8) | (uint32_t(p[2]) << 16) | (uint32_t(p[3]) << 24);
}
uint16_t le16(const unsigned char* p) {
    return uint16_t(p[0] | (p[1] << 8));
}

// Converts one element and, through recursion, what it contains. A single bad element makes the
// whole read fail, because false is passed up through each level.
bool readNode(const pugi::xml_node& node, Plist& out) {
    std::string tag = node.name();
    if (tag == "dict") {
        out.type = Plist::Type::Dict;
        for (pugi::xml_node k = node.first_child(); k; k = k.next_sibling()) {
            // Comments and other non-element nodes may stand between entries; they are neither
            // keys nor values.
            if (k.type() != pugi::node_element) continue;
            if (std::string(k.name()) != "key") return false;
            pugi::xml_node v = k.next_sibling();
            while (v && v.type() != pugi::node_element)
                v = v.next_sibling();
            if (!v) return false;
            Plist child;
            if (!readNode(v, child)) return false;
            out.dict[k.text().get()] = std::move(child);
            // Moves on to the value just read, so that the loop's step lands on the next key.
            // Without it the value would be taken for a key and the dictionary refused.
            k = v;
        }
    } else if (tag == "array") {
        out.type = Plist::Type::Array;
        for (pugi::xml_node c = node.first_child(); c; c = c.next_sibling()) {
            if (c.type() != pugi::node_element) continue;
            Plist child;
            if (!readNode(c, child)) return false;
            out.array.push_back(std::move(child));
        }
    } else if (tag == "string") {
        out.type = Plist::Type::String;
        // Strings and numbers are kept as written; the tests can then check the exact text and
        // convert it themselves.
        out.text = node.text().get();
    } else if (tag == "integer") {
        out.type = Plist::Type::Integer;
        out.text = node.text().get();
    } else if (tag == "real") {
        out.type = Plist::Type::Real;
        out.text = node.text().get();
    } else if (tag == "true" || tag == "false") {
        out.type = Plist::Type::Bool;
        out.boolean = tag == "true";
    } else {
        return false;
    }
    return true;
}

}  // namespace

std::optional<Size> imageSize(const std::string& path) {
    auto data = readFile(path);
    // 24 bytes reach to the end of a PNG's height: 8 of signature, 4 of chunk length, 4 of chunk
    // type, 4 of width and 4 of height. The bound also covers the reads at the start of a JPEG.
    if (!data || data->size() < 24) return std::nullopt;
    const auto* p = reinterpret_cast<const unsigned char*>(data->data());
    static const unsigned char sig[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (std::equal(sig, sig + 8, p)) {
        if (std::string(data->data() + 12, 4) != "IHDR") return std::nullopt;
        return Size{static_cast<int>(be32(p + 16)), static_cast<int>(be32(p + 20))};
    }
    if (p[0] == 0xFF && p[1] == 0xD8) {
        size_t i = 2;
        // Walks the JPEG segments until a frame header turns up. The bound keeps the furthest
        // read, at i + 8, inside the data.
        while (i + 9 < data->size()) {
            if (p[i] != 0xFF) return std::nullopt;
            unsigned char marker = p[i + 1];
            size_t len = (p[i + 2] << 8) | p[i + 3];
            // Baseline, extended sequential and progressive frames; other segments are stepped
            // over.
            if (marker == 0xC0 || marker == 0xC1 || marker == 0xC2) {
                // A JPEG frame header gives the height before the width, hence the swapped
                // offsets.
                return Size{(p[i + 7] << 8) | p[i + 8], (p[i + 5] << 8) | p[i + 6]};
            }
            // The stored length counts its own two bytes but not the two of the marker. A segment
            // at 2 with length 16 is followed by one at 20.
            i += 2 + len;
        }
    }
    return std::nullopt;
}

const Plist* Plist::get(const std::string& key) const {
    // The pointer leads into this value's own dictionary, so it is good only while the Plist lives
    // and the entry stays. On a value that is not a dictionary the map is empty and the result is
    // null.
    auto it = dict.find(key);
    return it == dict.end() ? nullptr : &it->second;
}

std::optional<Plist> readPlist(const std::string& path, std::string& error) {
    pugi::xml_document doc;
    pugi::xml_parse_result r = doc.load_file(path.c_str());
    if (!r) {
        error = path + ": " + r.description();
        return std::nullopt;
    }
    // A document without a plist element gives a null node here, which falls through to the "not a
    // property list" error below.
    pugi::xml_node top = doc.child("plist").first_child();
    while (top && top.type() != pugi::node_element)
        top = top.next_sibling();
    Plist out;
    if (!top || !readNode(top, out)) {
        error = path + ": not a property list";
        return std::nullopt;
    }
    return out;
}

std::optional<Rect> parseRect(const std::string& text) {
    Rect r;
    // Takes whole numbers only: "{{2,2},{64,32}}" converts four and succeeds, while
    // "{{2.5,2},{64,32}}" stops at the point after one and gives nullopt.
    if (std::sscanf(text.c_str(), "{{%d,%d},{%d,%d}}", &r.x, &r.y, &r.w, &r.h) != 4) return std::nullopt;
    return r;
}

std::optional<Size> parseSize(const std::string& text) {
    Size s;
    if (std::sscanf(text.c_str(), "{%d,%d}", &s.w, &s.h) != 2) return std::nullopt;
    return s;
}

namespace {

// Splits a font line into its key=value pairs after dropping the first word: "char id=65 x=2"
// gives id 65 and x 2. A key that occurs twice keeps its last value.
std::map<std::string, std::string> fields(const std::string& line) {
    std::map<std::string, std::string> out;
    std::string tag;
    size_t i = 0;
    while (i < line.size() && line[i] != ' ')
        ++i;
    while (i < line.size()) {
        while (i < line.size() && line[i] == ' ')
            ++i;
        size_t eq = line.find('=', i);
        if (eq == std::string::npos) break;
        std::string key = line.substr(i, eq - i);
        size_t v = eq + 1;
        std::string value;
        // A quoted value may contain spaces and loses its quotes. If the closing quote is missing,
        // the rest of the line is the value.
        if (v < line.size() && line[v] == '"') {
            size_t end = line.find('"', v + 1);
            value = line.substr(v + 1, end - v - 1);
            i = end == std::string::npos ? line.size() : end + 1;
        } else {
            size_t end = line.find(' ', v);
            value = line.substr(v, end == std::string::npos ? std::string::npos : end - v);
            i = end == std::string::npos ? line.size() : end;
        }
        out[key] = value;
    }
    return out;
}

}  // namespace

std::optional<Fnt> readFnt(const std::string& path, std::string& error) {
    auto data = readFile(path);
    if (!data) {
        error = path + ": missing";
        return std::nullopt;
    }
    Fnt f;
    std::istringstream in(*data);
    std::string line;
    bool sawInfo = false, sawCommon = false;
    while (std::getline(in, line)) {
        auto kv = fields(line);
        // A key that the line lacks is inserted empty and reads as 0, so an absent field looks the
        // same as one written as 0.
        auto num = [&](const char* k) { return std::atoi(kv[k].c_str()); };
        // The space in each prefix matters: it keeps "char " from matching a "chars " line.
        if (line.rfind("info ", 0) == 0) {
            sawInfo = true;
        } else if (line.rfind("common ", 0) == 0) {
            sawCommon = true;
            f.lineHeight = num("lineHeight");
            f.base = num("base");
            f.scaleW = num("scaleW");
            f.scaleH = num("scaleH");
            f.pages = num("pages");
        } else if (line.rfind("page ", 0) == 0) {
            f.pageFile = kv["file"];
        } else if (line.rfind("chars ", 0) == 0) {
            f.count = num("count");
        } else if (line.rfind("char ", 0) == 0) {
            // A repeated id replaces the earlier glyph, so the map can end up smaller than the
            // count the file declares.
            f.chars[num("id")] = {num("x"),       num("y"),       num("width"),    num("height"),
                                  num("xoffset"), num("yoffset"), num("xadvance"), num("page")};
        }
    }
    if (!sawInfo || !sawCommon) {
        error = path + ": no info or common line";
        return std::nullopt;
    }
    return f;
}

// Steps from one frame header to the next by the length each header implies, without decoding
// sound. Bytes between or after the frames that do not start a frame, such as a trailing tag, are
// an error.
std::optional<Mp3Info> readMp3(const std::string& path, std::string& error) {
    auto data = readFile(path);
    if (!data) {
        error = path + ": missing";
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data->data());
    size_t n = data->size();
    size_t i = 0;
    if (n >= 10 && p[0] == 'I' && p[1] == 'D' && p[2] == '3') {
        // An ID3v2 tag gives its size in four bytes of 7 bits each, without its own 10-byte
        // header. Size bytes 00 00 02 01 mean 2 * 128 + 1 = 257, so the first frame is at 267.
        i = 10 + ((p[6] & 0x7f) << 21 | (p[7] & 0x7f) << 14 | (p[8] & 0x7f) << 7 | (p[9] & 0x7f));
    }
    // Kilobits per second for MPEG-1 Layer III, by the header's four-bit index. The zeros at both
    // ends and in the rate table mark indexes that give no usable frame length; they are refused
    // below.
    static const int kBitrates[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
    static const int kRates[4] = {44100, 48000, 32000, 0};
    Mp3Info info;
    while (i + 4 <= n) {
        if (p[i] != 0xFF || (p[i + 1] & 0xE0) != 0xE0) {
            error = path + ": no MPEG frame at byte " + std::to_string(i);
            return std::nullopt;
        }
        int versionBits = (p[i + 1] >> 3) & 3;
        int layerBits = (p[i + 1] >> 1) & 3;
        int bitrate = kBitrates[p[i + 2] >> 4];
        int rate = kRates[(p[i + 2] >> 2) & 3];
        int padding = (p[i + 2] >> 1) & 1;
        bool mono = ((p[i + 3] >> 6) & 3) == 3;
        int version = versionBits == 3 ? 1 : 2;
        int layer = layerBits == 1 ? 3 : layerBits == 2 ? 2 : 1;
        if (info.frames == 0) {
            info.version = version;
            info.layer = layer;
            info.sampleRate = rate;
            info.mono = mono;
        } else if (version != info.version || layer != info.layer || rate != info.sampleRate ||
                   mono != info.mono) {
            error = path + ": frame " + std::to_string(info.frames) + " disagrees with the first";
            return std::nullopt;
        }
        // Must come before the length is computed: it keeps a zero rate out of the division, and
        // the tables and the formula hold for MPEG-1 Layer III alone.
        if (bitrate == 0 || rate == 0 || version != 1 || layer != 3) {
            error = path + ": not an MPEG-1 Layer III frame at byte " + std::to_string(i);
            return std::nullopt;
        }
        // At 128 kbit/s and 44100 Hz this is 18432000 / 44100, cut to 417 bytes, or 418 with the
        // padding byte.
        i += 144 * bitrate * 1000 / rate + padding;
        ++info.frames;
    }
    // An MPEG-1 Layer III frame holds 1152 samples per channel, so 100 frames at 44100 Hz last
    // about 2.61 s. The max() keeps a file without frames from dividing by zero.
    info.seconds = info.frames * 1152.0 / std::max(1, info.sampleRate);
    return info;
}

std::optional<WavInfo> readWav(const std::string& path, std::string& error) {
    auto data = readFile(path);
    if (!data || data->size() < 12) {
        error = path + ": missing or short";
        return std::nullopt;
    }
    const auto* p = reinterpret_cast<const unsigned char*>(data->data());
    if (std::string(data->data(), 4) != "RIFF" || std::string(data->data() + 8, 4) != "WAVE") {
        error = path + ": not RIFF/WAVE";
        return std::nullopt;
    }
    WavInfo w;
    size_t i = 12;
    bool sawData = false;
    while (i + 8 <= data->size()) {
        std::string id(data->data() + i, 4);
        uint32_t len = le32(p + i + 4);
        const unsigned char* body = p + i + 8;
        // A chunk that claims more bytes than the file has ends the walk before its body is read.
        if (i + 8 + len > data->size()) break;
        if (id == "fmt ") {
            w.format = le16(body);
            w.channels = le16(body + 2);
            w.sampleRate = static_cast<int>(le32(body + 4));
            w.bits = le16(body + 14);
        } else if (id == "data" && w.bits == 16 && w.channels > 0) {
            size_t samples = len / 2;
            double sum = 0;
            for (size_t k = 0; k < samples; ++k) {
                // The cast restores the sign that le16 drops: 0x4000 becomes 0.5 and 0x8000
                // becomes -1.0.
                double v = static_cast<int16_t>(le16(body + 2 * k)) / 32768.0;
                sum += v * v;
            }
            w.rms = samples ? std::sqrt(sum / samples) : 0;
            // `samples` counts the values of all channels together, hence the division: 88200
            // bytes of mono at 44100 Hz are 44100 samples and last 1 s.
            w.seconds = static_cast<double>(samples) / w.channels / std::max(1, w.sampleRate);
            sawData = true;
        }
        // RIFF pads a chunk of odd length with one byte that its length does not count: length 5
        // advances by 14.
        i += 8 + len + (len & 1);
    }
    if (!sawData) {
        error = path + ": no 16-bit data chunk";
        return std::nullopt;
    }
    return w;
}

const std::map<std::string, std::string>& generatedFrames() {
    static const std::map<std::string, std::string> frames = [] {
        std::map<std::string, std::string> out;
        std::error_code ec;
        for (const auto& f : std::filesystem::directory_iterator(assetDir(), ec)) {
            std::string name = f.path().filename().string();
            if (f.path().extension() != ".plist") continue;
            std::string error;
            auto plist = readPlist(f.path().string(), error);
            if (!plist) continue;
            const Plist* frames = plist->get("frames");
            // Other property lists share the folder, such as the particle files; one without a
            // "frames" dictionary adds nothing.
            if (!frames || frames->type != Plist::Type::Dict) continue;
            for (const auto& [frame, v] : frames->dict)
                out[frame] = name;
        }
        return out;
    }();
    return frames;
}

}  // namespace assettest
