/*
 * Renders text into a single image held by the label and draws it as one rectangle. A font name is
 * resolved to a file path, sizes are clamped to a working range, and render() then wraps the
 * lines, rasterizes each one and merges their alpha into the image. The setters store a new value
 * and call render() only if it differs from the current one, so assigning a field directly leaves
 * the picture stale. Without a usable font the label still exists, but has no texture.
 */
#include "engine/ui/LabelTTF.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <unordered_set>
#include <vector>

#include "engine/base/Log.h"
#include "engine/media/TextRasterizer.h"
#include "engine/platform/FileUtils.h"

namespace engine {

namespace {

// The font names the game asks for and the DejaVu faces that stand in for them.
struct FontFace {
    // Compared exactly, including case, with the name asked for.
    const char* name;
    const char* file;
};
constexpr FontFace kFontFaces[] = {
    {"Arial Rounded MT Bold", "DejaVuSans-Bold.ttf"},
};
constexpr const char* kDefaultFontFile = "DejaVuSans.ttf";
constexpr const char* kSystemFontDir = "/usr/share/fonts/truetype/dejavu";

constexpr float kMinFontSize = 1;
constexpr float kMaxFontSize = 1024;
constexpr float kMaxDimension = 8192;

// A font file by bare name: the search paths first, then $OXU_FONT_DIR, then the system folder.
std::string locateFontFile(const std::string& file) {
    FileUtils& files = FileUtils::shared();
    if (files.isFileExist(file)) return files.fullPathForFilename(file);
    std::vector<std::filesystem::path> dirs;
    // An empty variable counts as unset.
    if (const char* env = std::getenv("OXU_FONT_DIR"); env && *env) dirs.emplace_back(env);
    dirs.emplace_back(kSystemFontDir);
    // With an error code, a folder that cannot be read counts as not having the file instead of
    // throwing.
    std::error_code ec;
    for (const auto& dir : dirs) {
        const auto candidate = dir / file;
        if (std::filesystem::is_regular_file(candidate, ec)) return candidate.string();
    }
    return {};
}

// Whether a key comes up for the first time (for messages logged once).
bool firstTime(const std::string& key) {
    // Lives as long as the process and is shared by all labels; insert() reports true only for a
    // key not yet in it.
    static std::unordered_set<std::string> seen;
    return seen.insert(key).second;
}

// Gives at least one line, which render() relies on when it computes lines.size() - 1. "a\n" gives
// "a" and an empty line, and dropping "\r" makes "\r\n" act as "\n".
std::vector<std::string> splitLines(const std::string& text) {
    std::vector<std::string> lines(1);
    for (char c : text) {
        if (c == '\n')
            lines.emplace_back();
        else if (c != '\r')
            lines.back() += c;
    }
    return lines;
}

// Breaks a line at spaces so that each piece fits the width; a word wider than the width stays whole.
void wrapLine(const std::string& file, int size, const std::string& line, int maxWidth,
              std::vector<std::string>& out) {
    int width = 0;
    // A line that cannot be measured is passed on unbroken.
    if (!measureText(file, size, line, width) || width <= maxWidth) {
        out.push_back(line);
        return;
    }
    std::string current;
    size_t i = 0;
    // Running up to and including the size lets a trailing space yield a last empty word; `i` then
    // becomes size + 1 and ends the loop.
    while (i <= line.size()) {
        const size_t end = std::min(line.find(' ', i), line.size());
        const std::string word = line.substr(i, end - i);
        const std::string candidate = current.empty() ? word : current + " " + word;
        // The first word of a piece is taken without measuring, so every word finds a place. If
        // "aa bb" fits and "aa bb cc" does not, the pieces are "aa bb" and "cc".
        if (current.empty() || (measureText(file, size, candidate, width) && width <= maxWidth)) {
            current = candidate;
        } else {
            out.push_back(current);
            current = word;
        }
        i = end + 1;
    }
    out.push_back(current);
}

float checkedFontSize(float size) {
    if (size >= kMinFontSize && size <= kMaxFontSize) return size;
    // NaN fails every comparison and so ends up at the minimum.
    const float fixed = size > kMaxFontSize ? kMaxFontSize : kMinFontSize;
    log("LabelTTF: font size %g is out of range; using %g", static_cast<double>(size),
        static_cast<double>(fixed));
    return fixed;
}

Size checkedDimensions(const Size& d) {
    // Negative values and NaN become 0, which means no limit in that direction.
    auto clamp = [](float v) { return v > kMaxDimension ? kMaxDimension : v > 0 ? v : 0.f; };
    const Size fixed(clamp(d.width), clamp(d.height));
    // Written as a negated equality so that NaN, unequal even to itself, is logged too.
    if (!(fixed.width == d.width && fixed.height == d.height))
        log("LabelTTF: dimensions %g x %g are not allowed; using %g x %g", static_cast<double>(d.width),
            static_cast<double>(d.height), static_cast<double>(fixed.width),
            static_cast<double>(fixed.height));
    return fixed;
}

float share(TextAlignment a) {
    // The part of the free width that goes to the left of a line.
    return a == TextAlignment::Left ? 0.f : a == TextAlignment::Center ? 0.5f : 1.f;
}

}  // namespace

std::string LabelTTF::fontFileForName(const std::string& name) {
    const char* file = nullptr;
    for (const FontFace& face : kFontFaces)
        if (name == face.name) file = face.file;
    if (!file) {
        file = kDefaultFontFile;
        log("LabelTTF: unknown font \"%s\"; using the default font %s", name.c_str(), kDefaultFontFile);
    }
    std::string path = locateFontFile(file);
    // When the mapped face is already the default, a second search would only repeat the first.
    if (path.empty() && std::string(file) != kDefaultFontFile) {
        if (firstTime(std::string("file:") + file))
            log("LabelTTF: font file %s (for \"%s\") not found; using %s", file, name.c_str(),
                kDefaultFontFile);
        path = locateFontFile(kDefaultFontFile);
    }
    if (path.empty() && firstTime(std::string("file:") + kDefaultFontFile))
        log("LabelTTF: the default font %s is not found (install fonts-dejavu-core); text is not drawn",
            kDefaultFontFile);
    return path;
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize) {
    return create(text, fontName, fontSize, Size(), TextAlignment::Center, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment h) {
    return create(text, fontName, fontSize, dimensions, h, VerticalTextAlignment::Top);
}

LabelTTF* LabelTTF::create(const std::string& text, const std::string& fontName, float fontSize,
                           const Size& dimensions, TextAlignment h, VerticalTextAlignment v) {
    auto* label = new LabelTTF();
    if (!label->initWithString(text, fontName, fontSize, dimensions, h, v)) {
        delete label;
        return nullptr;
    }
    label->autorelease();
    return label;
}

// Sets the fields directly instead of through the setters, so the text is rendered once. It
// returns true even when no font file was found.
bool LabelTTF::initWithString(const std::string& t, const std::string& name, float size, const Size& dims,
                              TextAlignment h, VerticalTextAlignment v) {
    setAnchorPoint({0.5f, 0.5f});
    text = t;
    fontName = name;
    fontFile = fontFileForName(name);
    fontSize = checkedFontSize(size);
    dimensions = checkedDimensions(dims);
    hAlignment = h;
    vAlignment = v;
    render();
    return true;
}

void LabelTTF::setString(const std::string& t) {
    if (t == text) return;
    text = t;
    render();
}

void LabelTTF::setFontName(const std::string& name) {
    // Compares the names asked for, not the files: two names that lead to the same file still
    // cause a new render.
    if (name == fontName) return;
    fontName = name;
    fontFile = fontFileForName(name);
    render();
}

void LabelTTF::setFontSize(float size) {
    // Clamping comes before the comparison, so asking for 5000 twice renders only once, at 1024.
    size = checkedFontSize(size);
    if (size == fontSize) return;
    fontSize = size;
    render();
}

void LabelTTF::setDimensions(const Size& d) {
    const Size fixed = checkedDimensions(d);
    if (fixed.width == dimensions.width && fixed.height == dimensions.height) return;
    dimensions = fixed;
    render();
}

void LabelTTF::setHorizontalAlignment(TextAlignment a) {
    if (a == hAlignment) return;
    hAlignment = a;
    render();
}

void LabelTTF::setVerticalAlignment(VerticalTextAlignment a) {
    if (a == vAlignment) return;
    vAlignment = a;
    render();
}

void LabelTTF::render() {
    ++renderCount;
    // Dropped first, so that the early returns below cannot leave the old text showing.
    texture.reset();
    // Rounded up so that a small positive dimension does not turn into 0, which would mean no box:
    // 0.4 becomes 1.
    const int boxW = static_cast<int>(std::ceil(dimensions.width));
    const int boxH = static_cast<int>(std::ceil(dimensions.height));
    const int size = static_cast<int>(std::lround(fontSize));
    FontMetrics metrics;
    if (text.empty() || fontFile.empty() || !fontMetrics(fontFile, size, metrics)) {
        // The box keeps its size even when there is nothing to draw in it.
        setContentSize(Size(static_cast<float>(boxW), static_cast<float>(boxH)));
        return;
    }

    std::vector<std::string> lines;
    for (const std::string& line : splitLines(text)) {
        if (boxW > 0)
            wrapLine(fontFile, size, line, boxW, lines);
        else
            lines.push_back(line);
    }
    // All lines are rasterized before the page is made, because without a box width the widest one
    // sets the page width.
    std::vector<Image> images(lines.size());
    int blockW = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        // A failed line leaves no partial picture but keeps its row in the block.
        if (!rasterizeText(fontFile, size, lines[i], images[i])) images[i] = Image();
        blockW = std::max(blockW, images[i].width);
    }
    const int skip = std::max(1, metrics.lineSkip);
    // Each line but the last adds one skip, and the last its full height: 3 lines with skip 14 and
    // height 15 make 43.
    const int blockH = static_cast<int>(lines.size() - 1) * skip + metrics.height;
    const int w = boxW > 0 ? boxW : blockW;
    const int h = boxH > 0 ? boxH : blockH;
    setContentSize(Size(static_cast<float>(w), static_cast<float>(h)));
    if (w <= 0 || h <= 0) return;

    // Negative when the block is taller than the box: 43 in 20 gives -23 at the bottom and -11 at
    // the centre. The copy loops then cut off what lies outside.
    int top = 0;  // of the block, in image rows (down from the top of the box)
    if (vAlignment == VerticalTextAlignment::Center)
        top = (h - blockH) / 2;
    else if (vAlignment == VerticalTextAlignment::Bottom)
        top = h - blockH;
    Image page;
    page.width = w;
    page.height = h;
    // Every pixel is white and only alpha carries the text, so the label's colour can tint it when
    // drawn.
    page.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    for (size_t i = 3; i < page.rgba.size(); i += 4)
        page.rgba[i] = 0;
    bool ink = false;
    for (size_t i = 0; i < lines.size(); ++i) {
        const Image& line = images[i];
        if (line.width <= 0) continue;
        // Also negative for a line wider than the box: 130 centred in 100 gives -15, and columns
        // 15 to 114 are copied.
        const int x0 = static_cast<int>(std::floor((w - line.width) * share(hAlignment)));
        const int y0 = top + static_cast<int>(i) * skip;
        for (int y = std::max(0, -y0); y < line.height && y0 + y < h; ++y) {
            for (int x = std::max(0, -x0); x < line.width && x0 + x < w; ++x) {
                const uint8_t a = line.rgba[(static_cast<size_t>(y) * line.width + x) * 4 + 3];
                uint8_t& dst = page.rgba[(static_cast<size_t>(y0 + y) * w + (x0 + x)) * 4 + 3];
                // Taking the larger alpha lets rows overlap when the skip is less than a line's
                // height, without one line erasing another.
                dst = std::max(dst, a);
                ink = ink || a != 0;
            }
        }
    }
    // The pixels are moved out, so `page` must not be used after this.
    if (ink) texture = RefPtr<Texture2D>::adopt(new Texture2D(std::move(page)));
}

void LabelTTF::draw(Renderer& renderer, const DrawState& state) const {
    if (!texture) return;
    // The rectangle matches the image, as render() sets the content size to the same width and
    // height.
    renderer.drawRect(texture.get(), Rect(Vec2(), contentSize), Rect(0, 0, 1, 1), state, blend);
}

}  // namespace engine
