/*
 * Loads text .fnt files into fonts and answers lookups of glyphs, kerning and page textures.
 * fontForFile() resolves the path, returns a cached font if there is one, and otherwise has
 * parse() read the text line by line. Pages load their textures as they are met, while characters
 * are gathered and checked against the pages at the end. A font that fails to parse is not cached,
 * so the next request reads the file again.
 */
#include "engine/ui/BMFont.h"

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string_view>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// One line of a .fnt file: its tag and its key=value pairs (values may be quoted).
struct FntLine {
    std::string tag;
    std::unordered_map<std::string, std::string> values;

    // Saturated to +-2^24 (beyond any code point or pixel measure), so that sums of a few values never
    // overflow.
    int number(const std::string& key, int fallback = 0) const {
        auto it = values.find(key);
        // The fallback covers a missing or empty value. Text that does not start with a number
        // gives 0 instead, and "12px" gives 12, because strtol stops at the first character it
        // cannot use.
        if (it == values.end() || it->second.empty()) return fallback;
        constexpr long kLimit = 1l << 24;
        return static_cast<int>(std::clamp(std::strtol(it->second.c_str(), nullptr, 10), -kLimit, kLimit));
    }
    std::string text(const std::string& key) const {
        auto it = values.find(key);
        return it == values.end() ? std::string() : it->second;
    }
};

// Carriage return counts as space because getline leaves it at the end of lines from files with
// CRLF endings.
bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\r';
}

// The line char id=65 page="0" gives the tag "char" with id -> 65 and page -> 0. Quotes let a
// value contain spaces, as in file="my font.png". A key without "=" is stored with an empty value,
// and a repeated key keeps its last value.
FntLine parseLine(std::string_view s) {
    FntLine line;
    size_t i = 0;
    auto skipSpaces = [&] {
        while (i < s.size() && isSpace(s[i]))
            ++i;
    };
    skipSpaces();
    while (i < s.size() && !isSpace(s[i]))
        line.tag += s[i++];
    while (true) {
        skipSpaces();
        if (i >= s.size()) break;
        std::string key;
        while (i < s.size() && !isSpace(s[i]) && s[i] != '=')
            key += s[i++];
        std::string value;
        if (i < s.size() && s[i] == '=') {
            ++i;
            if (i < s.size() && s[i] == '"') {
                ++i;
                while (i < s.size() && s[i] != '"')
                    value += s[i++];
                // A missing closing quote makes the value run to the end of the line.
                if (i < s.size()) ++i;  // the closing quote
            } else {
                while (i < s.size() && !isSpace(s[i]))
                    value += s[i++];
            }
        }
        // A stray "=" with no key before it is consumed together with its value and dropped, so
        // the loop still moves forward.
        if (!key.empty()) line.values[key] = value;
    }
    return line;
}

// Kept to the end of the process and never destroyed, so that no page texture is released after the
// renderers' own statics are gone.
std::unordered_map<std::string, RefPtr<BMFont>>& fontCache() {
    static auto* cache = new std::unordered_map<std::string, RefPtr<BMFont>>();
    return *cache;
}

// A page file: beside the .fnt first, then by bare name in the search paths; "" when missing.
std::string locatePage(const std::string& directory, const std::string& file) {
    FileUtils& files = FileUtils::shared();
    if (file.empty()) return {};
    if (!directory.empty()) {
        const std::string beside = (std::filesystem::path(directory) / file).string();
        if (files.isFileExist(beside)) return beside;
    }
    return files.isFileExist(file) ? file : std::string();
}

}  // namespace

// The returned pointer is borrowed from the cache; a caller that keeps it across purgeCache()
// needs its own reference.
BMFont* BMFont::fontForFile(const std::string& fntFile) {
    FileUtils& files = FileUtils::shared();
    if (!files.isFileExist(fntFile)) {
        log("BMFont: no font file \"%s\"", fntFile.c_str());
        return nullptr;
    }
    const std::string path = files.fullPathForFilename(fntFile);
    auto& cache = fontCache();
    // The cache is keyed by the resolved path, so different names that lead to the same file share
    // one font. That font keeps the name it was first asked for by, which is the one its log lines
    // show.
    if (auto it = cache.find(path); it != cache.end()) return it->second.get();
    const std::string data = files.getFileData(path);
    RefPtr<BMFont> font = parse(data, std::filesystem::path(path).parent_path().string(), fntFile);
    if (!font) return nullptr;
    cache[path] = font;
    return font.get();
}

// Drops the cache's references. Page textures are also held by TextureCache, so this alone does
// not free them.
void BMFont::purgeCache() {
    fontCache().clear();
}

// Returns null if a page cannot be loaded or if the common or page lines are missing; the
// half-built font is then freed by its RefPtr. Textures of pages loaded before the failure stay in
// TextureCache. Lines with other tags are ignored.
RefPtr<BMFont> BMFont::parse(const std::string& text, const std::string& directory,
                             const std::string& fontName) {
    auto font = RefPtr<BMFont>::adopt(new BMFont());
    font->name = fontName;
    bool haveCommon = false;
    int pageLines = 0;
    // Characters wait here until the whole text is read, because a char line may come before the
    // line of the page it uses.
    std::vector<std::pair<uint32_t, BMGlyph>> chars;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        const FntLine line = parseLine(raw);
        if (line.tag == "common") {
            haveCommon = true;
            font->lineHeight = line.number("lineHeight");
            font->base = line.number("base");
        } else if (line.tag == "page") {
            ++pageLines;
            const int id = line.number("id", -1);
            const std::string file = line.text("file");
            // The id becomes an index into the page list, so the limit also bounds how far a
            // broken file can grow that list.
            if (id < 0 || id > 255) {
                log("BMFont: \"%s\" has a page with a bad id", fontName.c_str());
                return nullptr;
            }
            const std::string located = locatePage(directory, file);
            if (located.empty()) {
                log("BMFont: page \"%s\" of \"%s\" not found", file.c_str(), fontName.c_str());
                return nullptr;
            }
            Texture2D* texture = TextureCache::shared().addImage(located);
            if (!texture) {
                log("BMFont: page \"%s\" of \"%s\" is not a readable image", file.c_str(), fontName.c_str());
                return nullptr;
            }
            // Ids may come in any order or leave gaps. A lone page with id 2 makes a list of three
            // whose first two entries are null.
            if (font->pages.size() <= static_cast<size_t>(id)) font->pages.resize(id + 1);
            font->pages[id] = texture;
        } else if (line.tag == "char") {
            const int id = line.number("id", -1);
            // The fallback of -1 makes a line without an id look like one with a negative id; both
            // are skipped.
            if (id < 0) continue;
            BMGlyph g;
            g.rect = Rect(static_cast<float>(line.number("x")), static_cast<float>(line.number("y")),
                          static_cast<float>(std::max(0, line.number("width"))),
                          static_cast<float>(std::max(0, line.number("height"))));
            g.xOffset = line.number("xoffset");
            g.yOffset = line.number("yoffset");
            g.xAdvance = line.number("xadvance");
            g.page = line.number("page");
            chars.emplace_back(static_cast<uint32_t>(id), g);
        } else if (line.tag == "kerning") {
            const int first = line.number("first", -1), second = line.number("second", -1);
            // A pair with a missing or negative code is ignored, and a repeated pair keeps its
            // last amount.
            if (first >= 0 && second >= 0)
                font->kernings[kerningKey(static_cast<uint32_t>(first), static_cast<uint32_t>(second))] =
                    line.number("amount");
        }
    }
    if (!haveCommon || pageLines == 0) {
        log("BMFont: \"%s\" is not a text bitmap font (no common or page line)", fontName.c_str());
        return nullptr;
    }
    size_t offPage = 0;
    int tallest = 0;
    for (auto& [id, g] : chars) {
        // This catches page numbers outside the list as well as gaps in it, so each glyph that is
        // kept has a page texture.
        if (!font->pageTexture(g.page)) {
            ++offPage;
            continue;
        }
        // The lowest edge a glyph reaches below the top of the line: an offset of 4 and a height
        // of 20 give 24. Skipped characters do not count towards it.
        tallest = std::max(tallest, g.yOffset + static_cast<int>(g.rect.size.height));
        font->glyphs[id] = g;
    }
    if (offPage > 0)
        log("BMFont: \"%s\": %zu characters are on pages it does not have; they are left out",
            fontName.c_str(), offPage);
    if (font->lineHeight <= 0) {
        // The fallback is at least 1, so the line height is positive even for a font with no
        // usable characters.
        font->lineHeight = std::max(1, tallest);
        log("BMFont: \"%s\" has no line height; using %d", fontName.c_str(), font->lineHeight);
    }
    return font;
}

// The pointer refers to an entry inside the font and is valid while the font lives.
const BMGlyph* BMFont::glyph(uint32_t codepoint) const {
    auto it = glyphs.find(codepoint);
    return it == glyphs.end() ? nullptr : &it->second;
}

// A pair that is not listed needs no adjustment and gives 0.
int BMFont::kerning(uint32_t first, uint32_t second) const {
    auto it = kernings.find(kerningKey(first, second));
    return it == kernings.end() ? 0 : it->second;
}

// Null means either a number outside the list or a gap between page ids.
Texture2D* BMFont::pageTexture(int page) const {
    if (page < 0 || static_cast<size_t>(page) >= pages.size()) return nullptr;
    return pages[page].get();
}

void BMFont::reportMissing(uint32_t codepoint) const {
    // insert reports whether the code point is new, so a character missing from a text that is
    // laid out repeatedly is logged once per font.
    if (!reportedMissing.insert(codepoint).second) return;
    log("BMFont: \"%s\" has no character U+%04X; it is skipped", name.c_str(), codepoint);
}

}  // namespace engine
