// Labels: bitmap-font layout (advances, offsets, kerning, lines, alignment, missing characters) and
// drawing; TrueType labels (size, lines, box alignment, UTF-8, font names, rendering only on change).
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/media/RenderDevice.h"
#include "engine/media/TextRasterizer.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/LabelTTF.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// Packed as red, green, blue, alpha from the highest byte down, the order Image::pixel returns: p
// >> 24 is red and p & 0xff is alpha.
constexpr uint32_t kBlack = 0x000000ff, kWhite = 0xffffffff, kBlue = 0x0000ffff, kGreen = 0x00ff00ff;

// All bytes are zero, which is transparent black. The cast makes the product size_t, so that it
// cannot overflow int.
Image blank(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 0);
    return img;
}

// Rows count from the top of the image. Nothing is clipped, so the rectangle must lie inside the
// image.
void fill(Image& img, int x0, int y0, int w, int h, Color4B c) {
    for (int y = y0; y < y0 + h; ++y)
        for (int x = x0; x < x0 + w; ++x) {
            uint8_t* p = &img.rgba[(static_cast<size_t>(y) * img.width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = c.a;
        }
}

// A font of four characters on a 64 x 16 page: 'A' an 8 x 10 block (white above, blue below), 'B' a
// 6 x 12 green block, U+2019 a 2 x 4 block, and a space; kerning A-B of -2; lines 14 high.
const char* kTinyFnt =
    "info face=\"Tiny\" size=12 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
    "padding=0,0,0,0 spacing=2,2\n"
    "common lineHeight=14 base=11 scaleW=64 scaleH=16 pages=1 packed=0\n"
    "page id=0 file=\"tiny.png\"\n"
    "chars count=4\n"
    "char id=65 x=0 y=0 width=8 height=10 xoffset=0 yoffset=2 xadvance=10 page=0 chnl=15\n"
    "char id=66   x=16  y=0  width=6 height=12 xoffset=1 yoffset=0 xadvance=8 page=0 chnl=15\n"
    "char id=8217 x=32 y=0 width=2 height=4 xoffset=0 yoffset=1 xadvance=3 page=0 chnl=15\n"
    "char id=32 x=0 y=0 width=0 height=0 xoffset=0 yoffset=0 xadvance=5 page=0 chnl=15\n"
    "kernings count=1\n"
    "kerning first=65 second=66 amount=-2\n";

class LabelTest : public enginetest::EngineTest {
protected:
    // The base goes first, as it makes the scene sized below. The process id keeps test programs
    // running at the same time out of each other's files, and the page lies beside the font
    // because tiny.fnt names it by bare file name.
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("oxu-labels-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        Image page = blank(64, 16);
        fill(page, 0, 0, 8, 5, {255, 255, 255, 255});
        fill(page, 0, 5, 8, 5, {0, 0, 255, 255});
        fill(page, 16, 0, 6, 12, {0, 255, 0, 255});
        fill(page, 32, 0, 2, 4, {255, 255, 255, 255});
        ASSERT_TRUE(writePng((dir / "tiny.png").string(), page));
        tiny = writeFile("tiny.fnt", kTinyFnt);
        scene->setContentSize({100, 100});
    }
    // The caches are emptied first: the tests reuse the same paths, so a cached font could carry
    // over to the next one with its missing characters already logged. The base resets the
    // director last.
    void TearDown() override {
        BMFont::purgeCache();
        TextureCache::shared().removeAll();
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    // The stream is a temporary, closed at the end of its statement, so the file is complete when
    // its path is returned.
    std::string writeFile(const std::string& name, const std::string& text) {
        std::ofstream((dir / name).string()) << text;
        return (dir / name).string();
    }
    // Pixel at GL coordinates (origin bottom-left) of the drawn scene.
    uint32_t at(int x, int y) {
        // Draws once and keeps the picture, so a test that changes the scene must empty it before
        // reading again.
        if (picture.empty()) {
            EXPECT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, picture));
        }
        // GL rows count from the bottom and image rows from the top: y = 0 reads row 99.
        return picture.pixel(x, picture.height - 1 - y);
    }
    std::vector<Rect> rects(const LabelBMFont* label) {
        std::vector<Rect> out;
        for (const auto& q : label->getGlyphQuads())
            out.push_back(q.rect);
        return out;
    }

    fs::path dir;
    std::string tiny;
    Image picture;
};

TEST_F(LabelTest, BitmapLabelPlacesGlyphsByOffsetAdvanceAndKerning) {
    LabelBMFont* label = LabelBMFont::create("AB", tiny);
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->getAnchorPoint(), Vec2(0.5f, 0.5f));
    EXPECT_TRUE(label->isCascadeOpacityEnabled());
    EXPECT_TRUE(label->isCascadeColorEnabled());
    // A at the pen, 2 below the top of the 14-high line; B after A's advance of 10, less the kerning of 2,
    // plus its own offset of 1; the box runs to the pen's end (16).
    EXPECT_EQ(rects(label), (std::vector<Rect>{{0, 2, 8, 10}, {9, 2, 6, 12}}));
    // The height is one line of 14. In it A starts at 14 - 2 - 10 = 2 and B at 14 - 0 - 12 = 2,
    // both counted from the bottom.
    EXPECT_EQ(label->getContentSize(), Size(16, 14));
    const auto& a = label->getGlyphQuads()[0];
    // uv is a fraction of the 64 x 16 page: A's 8 x 10 pixels.
    EXPECT_EQ(a.uv, Rect(0, 0, 8 / 64.f, 10 / 16.f));

    label->setString("B A");  // no kerning for B-A; the space advances 5 and draws nothing
    EXPECT_EQ(label->getString(), "B A");
    // B sits at its offset of 1 and moves the pen to 8, the space to 13, where A starts; A's
    // advance of 10 ends the box at 23.
    EXPECT_EQ(rects(label), (std::vector<Rect>{{1, 2, 6, 12}, {13, 2, 8, 10}}));
    EXPECT_EQ(label->getContentSize(), Size(23, 14));

    label->setString("");
    EXPECT_TRUE(label->getGlyphQuads().empty());
    // Empty text has no line at all, so even the height is 0.
    EXPECT_EQ(label->getContentSize(), Size(0, 0));

    EXPECT_EQ(LabelBMFont::create("A", tiny)->getFont(), label->getFont()) << "the file is read once";
    FileUtils::shared().addSearchPath(dir.string());
    EXPECT_EQ(LabelBMFont::create("A", "tiny.fnt")->getFont(), label->getFont()) << "found by bare name";
    // The search paths are shared and would still name the directory after it is deleted.
    FileUtils::shared().setSearchPaths({});
}

TEST_F(LabelTest, BitmapLabelSkipsMissingCharactersAndLogsEachOnce) {
    LabelBMFont* label = LabelBMFont::create("AB", tiny);
    const auto expected = rects(label);
    label->setString("AxB");
    EXPECT_EQ(rects(label), expected) << "x is skipped and A-B keeps its kerning";
    EXPECT_TRUE(logged("no character U+0078"));
    // Both calls below meet x again, the second through a new label with the same font, and must
    // add no line.
    const size_t lines = logLines.size();
    label->setString("xxAx");
    LabelBMFont::create("x", tiny);
    EXPECT_EQ(logLines.size(), lines) << "a missing character is logged once per font";

    // UTF-8: U+2019 is in the font; a stray byte decodes as U+FFFD, which is not.
    label->setString("A\xE2\x80\x99\xFF");
    ASSERT_EQ(label->getGlyphQuads().size(), 2u);
    EXPECT_EQ(label->getGlyphQuads()[1].codepoint, 0x2019u);
    // Starts where A's advance of 10 leaves the pen, and 14 - 1 - 4 = 9 from the bottom. The stray
    // byte adds no quad.
    EXPECT_EQ(label->getGlyphQuads()[1].rect, Rect(10, 9, 2, 4));
    EXPECT_TRUE(logged("U+FFFD"));
}

TEST_F(LabelTest, Utf8DecodingReplacesMalformedSequences) {
    // A complete sequence with a value that is not allowed gives a single U+FFFD, while a sequence
    // cut short gives one for each of its bytes. The literals are split before "A" because A is a
    // hex digit and would be read into the escape.
    const struct {
        const char* text;
        std::vector<uint32_t> codepoints;
    } cases[] = {
        {"Az", {'A', 'z'}},
        {"\xC3\xA9", {0xE9}},
        {"Don\xE2\x80\x99t", {'D', 'o', 'n', 0x2019, 't'}},
        {"\xF0\x9F\x90\x9C", {0x1F41C}},
        {"\xFF"
         "A",
         {0xFFFD, 'A'}},
        {"\xE2\x80", {0xFFFD, 0xFFFD}},  // cut short
        {"\xC0\xAF", {0xFFFD}},          // overlong
        {"\xED\xA0\x80", {0xFFFD}},      // a surrogate
        {"\xE2\x80"
         "A",
         {0xFFFD, 0xFFFD, 'A'}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeUtf8(c.text), c.codepoints) << c.text;
}

TEST_F(LabelTest, BitmapLabelLinesStackAndAlign) {
    struct Case {
        TextAlignment alignment;
        float firstLineX;
    };
    // Lines "A" (10 wide, its advance) and "AB" (16 wide).
    for (const Case& c :
         {Case{TextAlignment::Left, 0}, Case{TextAlignment::Center, 3}, Case{TextAlignment::Right, 6}}) {
        LabelBMFont* label = LabelBMFont::create("A\nAB", tiny, c.alignment);
        ASSERT_NE(label, nullptr);
        // The width is the widest line's advance, 16. The 10 wide line starts at 0, (16 - 10) / 2
        // = 3 or 16 - 10 = 6, and stands one line of 14 higher, at 2 + 14 = 16.
        EXPECT_EQ(label->getContentSize(), Size(16, 28));
        EXPECT_EQ(rects(label), (std::vector<Rect>{{c.firstLineX, 16, 8, 10}, {0, 2, 8, 10}, {9, 2, 6, 12}}))
            << static_cast<int>(c.alignment);
    }
    LabelBMFont* label = LabelBMFont::create("A\nAB", tiny);
    EXPECT_EQ(label->getAlignment(), TextAlignment::Center);
    // Lays the glyphs out again at once: the first A goes from 3 to 6.
    label->setAlignment(TextAlignment::Right);
    EXPECT_EQ(label->getGlyphQuads()[0].rect.origin.x, 6);
    label->setString("A\n");
    EXPECT_EQ(label->getContentSize(), Size(10, 28)) << "a trailing line break adds an empty line";
}

TEST_F(LabelTest, BitmapLabelDrawsItsGlyphsWithColourOpacityAndCascade) {
    LabelBMFont* label = LabelBMFont::create("AB", tiny);
    label->setAnchorPoint({0, 0});
    label->setPosition(20, 30);  // A covers x 20-28, y 32-42; B x 29-35, y 32-44
    scene->addChild(label);
    EXPECT_EQ(at(24, 40), kWhite) << "the top of A";
    EXPECT_EQ(at(24, 34), kBlue) << "the bottom of A";
    EXPECT_EQ(at(31, 43), kGreen);
    EXPECT_EQ(at(28, 37), kBlack) << "the gap between the glyphs";
    EXPECT_EQ(at(24, 43), kBlack);
    EXPECT_EQ(at(24, 31), kBlack);

    // Makes at() draw again, as the label changes below.
    picture = {};
    Texture2D* white = TextureCache::shared().addImage("label-test-white", [] {
        Image img = blank(10, 10);
        fill(img, 0, 0, 10, 10, {255, 255, 255, 255});
        return img;
    }());
    Sprite* child = Sprite::createWithTexture(white);
    child->setPosition(30, 20);  // world (80, 70) once the label is scaled by 2
    label->addChild(child);
    label->setColor({255, 0, 0});
    label->setOpacity(128);
    label->setScale(2);  // A now covers x 20-36, y 34-54
    // One point is on A's white upper half, the other on the child. White times red leaves red
    // alone, and an opacity of 128 over black leaves about 128 of it, so the child must have taken
    // on both the label's colour and its opacity.
    for (uint32_t p : {at(25, 50), at(80, 70)}) {
        EXPECT_NEAR(static_cast<int>(p >> 24), 128, 3) << std::hex << p;
        EXPECT_EQ((p >> 8) & 0xffff, 0u) << std::hex << p;
    }
    EXPECT_EQ(at(25, 38), kBlack) << "the blue half, tinted red, shows nothing";
}

TEST_F(LabelTest, BitmapLabelWithAMissingOrBrokenFontIsNotCreated) {
    EXPECT_EQ(LabelBMFont::create("A", (dir / "none.fnt").string()), nullptr);
    EXPECT_TRUE(logged("none.fnt"));
    // Only the page name is replaced, 8 characters for 8, so the font text itself stays valid and
    // the missing image alone must stop the creation.
    const std::string noPage = writeFile(
        "nopage.fnt", std::string(kTinyFnt).replace(std::string(kTinyFnt).find("tiny.png"), 8, "gone.png"));
    EXPECT_EQ(LabelBMFont::create("A", noPage), nullptr);
    EXPECT_TRUE(logged("page \"gone.png\""));
    EXPECT_EQ(LabelBMFont::create("A", writeFile("junk.fnt", "<?xml version=\"1.0\"?>\n<font/>\n")), nullptr);
    EXPECT_TRUE(logged("not a text bitmap font"));
}

// Values at the ends of the int range saturate instead of overflowing in the sums the font makes.
TEST_F(LabelTest, BitmapFontValuesAtTheEndsOfTheIntRangeSaturate) {
    // The lengths 13 and 31 must match the text replaced. The first xoffset found is that of 'A',
    // the first character listed.
    std::string text =
        std::string(kTinyFnt).replace(std::string(kTinyFnt).find("lineHeight=14"), 13, "lineHeight=0");
    text.replace(text.find("xoffset=0 yoffset=2 xadvance=10"), 31,
                 "xoffset=-2147483648 yoffset=2147483647 xadvance=99999999999");
    LabelBMFont* label = LabelBMFont::create("AB", writeFile("huge.fnt", text));
    ASSERT_NE(label, nullptr);
    // With no line height in the file it comes from the glyphs: A's yoffset is cut to 1 << 24 and
    // its height of 10 added.
    EXPECT_EQ(label->getFont()->getLineHeight(), (1 << 24) + 10) << "the tallest glyph, saturated";
    const Size size = label->getContentSize();
    EXPECT_TRUE(std::isfinite(size.width) && std::isfinite(size.height));
    EXPECT_TRUE(logged("has no line height"));
}

// --- TrueType ------------------------------------------------------------------------------------------

constexpr const char* kFont = "Arial Rounded MT Bold";

// Bounding box of the visible pixels. It starts inside out, so the first pixel found sets all four
// sides; while any() is false the midpoints mean nothing.
struct Ink {
    int minX = 1 << 30, minY = 1 << 30, maxX = -1, maxY = -1;  // image rows, top down
    bool any() const { return maxX >= 0; }
    float midX() const { return (minX + maxX) / 2.f; }
    float midY() const { return (minY + maxY) / 2.f; }
};

// Searches the rows from fromRow up to but not including toRow, limited to the image. Only pixels
// more than half opaque count, which leaves out faint edges, and a label without a texture gives
// an empty Ink.
Ink inkOf(const LabelTTF* label, int fromRow = 0, int toRow = 1 << 30) {
    Ink ink;
    if (!label->getTexture()) return ink;
    const Image& img = label->getTexture()->getImage();
    for (int y = std::max(0, fromRow); y < std::min(img.height, toRow); ++y)
        for (int x = 0; x < img.width; ++x)
            if ((img.pixel(x, y) & 0xff) > 128) {
                ink.minX = std::min(ink.minX, x), ink.maxX = std::max(ink.maxX, x);
                ink.minY = std::min(ink.minY, y), ink.maxY = std::max(ink.maxY, y);
            }
    return ink;
}

TEST_F(LabelTest, TrueTypeLabelSizeFollowsTextAndLines) {
    LabelTTF* one = LabelTTF::create("A", kFont, 20);
    ASSERT_NE(one, nullptr);
    EXPECT_EQ(one->getAnchorPoint(), Vec2(0.5f, 0.5f));
    const Size a = one->getContentSize();
    EXPECT_GT(a.width, 5);
    EXPECT_GE(a.height, 20);
    one->setString("AAAA");
    // The factors here and below stay clear of the ideal 4 and 2, since advances and line heights
    // need not scale exactly.
    EXPECT_GT(one->getContentSize().width, 3.5f * a.width);
    EXPECT_EQ(one->getContentSize().height, a.height);
    one->setString("A\nA");
    EXPECT_EQ(one->getContentSize().width, a.width);
    EXPECT_GT(one->getContentSize().height, 1.8f * a.height);
    EXPECT_LT(one->getContentSize().height, 2.2f * a.height);
    one->setFontSize(40);
    // Two lines at twice the size come to about 4 times the height of a.
    EXPECT_GT(one->getContentSize().height, 3.6f * a.height);

    one->setString("");
    EXPECT_EQ(one->getContentSize(), Size(0, 0));
    EXPECT_EQ(one->getTexture(), nullptr);
    LabelTTF* boxed = LabelTTF::create("", kFont, 20, Size(120, 40), TextAlignment::Left);
    // With a box the size stays even without text, though there is nothing to render.
    EXPECT_EQ(boxed->getContentSize(), Size(120, 40));
    EXPECT_EQ(boxed->getTexture(), nullptr);

    // U+2019 renders as ink of its own.
    EXPECT_TRUE(inkOf(LabelTTF::create("\xE2\x80\x99", kFont, 30)).any());
    EXPECT_GT(LabelTTF::create("Don\xE2\x80\x99t", kFont, 20)->getContentSize().width,
              LabelTTF::create("Dont", kFont, 20)->getContentSize().width);
}

TEST_F(LabelTest, TrueTypeLabelAlignsItsLinesInTheBox) {
    const Size box(200, 80);
    for (auto h : {TextAlignment::Left, TextAlignment::Center, TextAlignment::Right}) {
        LabelTTF* label = LabelTTF::create("I", kFont, 20, box, h);
        EXPECT_EQ(label->getContentSize(), box);
        const Ink ink = inkOf(label);
        ASSERT_TRUE(ink.any());
        if (h == TextAlignment::Left) {
            EXPECT_LT(ink.minX, 8);
        }
        if (h == TextAlignment::Center) {
            EXPECT_NEAR(ink.midX(), 100, 3);
        }
        if (h == TextAlignment::Right) {
            EXPECT_GT(ink.maxX, 191);
        }
        // Ink rows count from the top, so a small maxY means high in the 80 high box.
        EXPECT_LT(ink.maxY, 25) << "top by default";
    }
    for (auto v :
         {VerticalTextAlignment::Top, VerticalTextAlignment::Center, VerticalTextAlignment::Bottom}) {
        LabelTTF* label = LabelTTF::create("I", kFont, 20, box, TextAlignment::Center, v);
        const Ink ink = inkOf(label);
        if (v == VerticalTextAlignment::Top) {
            EXPECT_LT(ink.minY, 10);
        }
        if (v == VerticalTextAlignment::Center) {
            // The tolerance is wider than across, since the glyph need not fill its line evenly
            // above and below.
            EXPECT_NEAR(ink.midY(), 40, 6);
        }
        if (v == VerticalTextAlignment::Bottom) {
            EXPECT_GT(ink.maxY, 60);
        }
    }

    // Without a box, lines align across the widest one: centred unless asked otherwise.
    LabelTTF* lines = LabelTTF::create("I\nIIIIIIII", kFont, 20);
    FontMetrics m;
    // lineSkip rows hold the first line alone; measuring further down would take in the wide
    // second line, which reaches both sides.
    ASSERT_TRUE(fontMetrics(lines->getFontFile(), 20, m));
    const float width = lines->getContentSize().width;
    EXPECT_NEAR(inkOf(lines, 0, m.lineSkip).midX(), width / 2, 2);
    lines->setHorizontalAlignment(TextAlignment::Left);
    EXPECT_LT(inkOf(lines, 0, m.lineSkip).minX, 5);
    lines->setHorizontalAlignment(TextAlignment::Right);
    EXPECT_GT(inkOf(lines, 0, m.lineSkip).maxX, width - 5);

    // Text wider than a box of width 100 and no height wraps at spaces, and the height fits it.
    LabelTTF* wrapped =
        LabelTTF::create("one two three four five six", kFont, 20, Size(100, 0), TextAlignment::Left);
    EXPECT_EQ(wrapped->getContentSize().width, 100);
    EXPECT_GE(wrapped->getContentSize().height, 3 * m.lineSkip);
}

TEST_F(LabelTest, TrueTypeLabelDrawsTintedWithItsColour) {
    LabelTTF* label = LabelTTF::create("HH", kFont, 40);
    label->setPosition(50, 50);
    label->setColor({255, 0, 0});
    scene->addChild(label);
    ASSERT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, picture));
    int red = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x) {
            const uint32_t p = picture.pixel(x, y);
            // Holds for the whole picture: white glyphs tinted red and their soft edges over black
            // carry no green or blue.
            ASSERT_EQ((p >> 8) & 0xffff, 0u) << std::hex << p << " at " << x << "," << y;
            if ((p >> 24) > 200) ++red;
        }
    EXPECT_GT(red, 100);
}

TEST_F(LabelTest, FontNamesMapToDejaVuFacesAndUnknownNamesFallBack) {
    LabelTTF* named = LabelTTF::create("x", kFont, 20);
    EXPECT_EQ(fs::path(named->getFontFile()).filename(), "DejaVuSans-Bold.ttf");
    // Asked before the unknown name is used, as the captured log is not cleared within the test.
    EXPECT_FALSE(logged("unknown font"));
    LabelTTF* unknown = LabelTTF::create("x", "Label Test Imaginary Face", 20);
    EXPECT_EQ(fs::path(unknown->getFontFile()).filename(), "DejaVuSans.ttf");
    EXPECT_TRUE(logged("unknown font \"Label Test Imaginary Face\""));
    EXPECT_TRUE(inkOf(unknown).any());

    // A face shipped in the search paths is used before the system's.
    fs::copy_file(named->getFontFile(), dir / "DejaVuSans-Bold.ttf");
    FileUtils::shared().addSearchPath(dir.string());
    EXPECT_EQ(LabelTTF::fontFileForName(kFont), (dir / "DejaVuSans-Bold.ttf").string());
    FileUtils::shared().setSearchPaths({});

    // Size 0 is raised to 1 and reported rather than refused.
    LabelTTF* tiny = LabelTTF::create("x", kFont, 0);
    EXPECT_EQ(tiny->getFontSize(), 1);
    EXPECT_TRUE(logged("font size 0 is out of range"));
}

TEST_F(LabelTest, TrueTypeLabelRendersOnlyWhenItsTextOrFontChanges) {
    LabelTTF* label = LabelTTF::create("Score", kFont, 20);
    scene->addChild(label);
    // Creation renders once. Setting the values the label already has must add nothing, nor must
    // colour, opacity, scale, frames or drawing, which work on the finished texture.
    EXPECT_EQ(label->getRenderCount(), 1u);
    const Texture2D* first = label->getTexture();
    label->setString("Score");
    label->setFontName(kFont);
    label->setFontSize(20);
    label->setColor({255, 228, 0});
    label->setOpacity(100);
    label->setScale(2);
    Director::shared().setDrawingEnabled(true);
    step(3);
    for (int i = 0; i < 3; ++i)
        ASSERT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, picture));
    EXPECT_EQ(label->getRenderCount(), 1u);
    EXPECT_EQ(label->getTexture(), first);

    label->setString("Score 2");
    EXPECT_EQ(label->getRenderCount(), 2u);
    label->setFontSize(30);
    label->setDimensions(Size(300, 60));
    label->setFontName("DejaVu-less name");
    // The setters render at once, not at the next draw: text makes 2, size 3, box 4, name 5.
    EXPECT_EQ(label->getRenderCount(), 5u);
    EXPECT_EQ(label->getContentSize(), Size(300, 60));
}

}  // namespace
