// Drawing: transforms, colour, opacity, order and visibility, checked on pixels.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/media/RenderDevice.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionScene.h"
#include "engine/ui/RenderTexture.h"

using namespace engine;

#if defined(__SANITIZE_ADDRESS__)
// The address sanitizer holds freed memory back for a while; its allocator lets go of it on request.
extern "C" void __sanitizer_purge_allocator();
#endif

namespace {

// Packed with red in the highest byte and alpha in the lowest, so in the tests below p >> 24 is
// red, (p >> 16) & 0xff is green and (p >> 8) & 0xff is blue.
constexpr uint32_t kRed = 0xff0000ff, kBlack = 0x000000ff, kWhite = 0xffffffff;

Image solid(int w, int h, Color4B c) {
    Image img;
    img.width = w;
    img.height = h;
    // Four values go in per pixel, so a 10 x 10 image holds 400; a zero width or height leaves
    // rgba empty.
    for (int i = 0; i < w * h; ++i)
        img.rgba.insert(img.rgba.end(), {c.r, c.g, c.b, c.a});
    return img;
}

// Holds a 100 x 100 headless device and a scene of the same size, so one scene unit is one pixel.
// Tests add nodes to the scene and read colours back through at(), which keeps the picture from
// its first read.
class RenderTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // A fatal failure in SetUp makes gtest skip the test body, so no test goes on without a
        // device.
        ASSERT_TRUE(RenderDevice::open(RenderDevice::Mode::Headless, 100, 100, "test"));
        scene->setContentSize({100, 100});
        white = TextureCache::shared().addImage("test-white", solid(10, 10, {255, 255, 255, 255}));
    }
    void TearDown() override {
        RenderDevice::close();
        TextureCache::shared().removeAll();
        EngineTest::TearDown();
    }
    // A 10 x 10 white square sprite tinted red.
    Sprite* square(float x, float y) {
        Sprite* s = Sprite::createWithTexture(white);
        s->setColor(colors::red);
        s->setPosition(x, y);
        return s;
    }
    // Pixel at GL coordinates (origin bottom-left) of the drawn scene.
    uint32_t at(int x, int y) {
        // Only the first read draws. A test that changes the scene after a read has to set picture
        // = {} first, or it sees the old pixels.
        if (picture.empty()) draw();
        // Image rows count from the top while y counts from the bottom: y = 41 in a picture 100
        // high reads row 58.
        return picture.pixel(x, picture.height - 1 - y);
    }
    // ASSERT_TRUE returns without a value, so it needs a function returning void; at() could not
    // hold it.
    void draw() { ASSERT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, picture)); }

    Texture2D* white = nullptr;
    Image picture;
};

TEST_F(RenderTest, SpriteLandsWherePositionAnchorAndScaleSay) {
    Sprite* s = square(30, 40);
    s->setAnchorPoint({0, 0});
    s->setScale(2, 1);  // 20 x 10 from (30, 40)
    scene->addChild(s);
    // The sprite spans x 30 to 50 and y 40 to 50. The probes keep a pixel or more away from the
    // edges, so rounding at a border does not decide the result.
    EXPECT_EQ(at(31, 41), kRed);
    EXPECT_EQ(at(48, 48), kRed);
    EXPECT_EQ(at(52, 45), kBlack);
    EXPECT_EQ(at(31, 52), kBlack);
    EXPECT_EQ(at(28, 45), kBlack);
    EXPECT_FALSE(RenderDevice::rendererName().empty());
}

TEST_F(RenderTest, RotatedSpriteCoversTheRotatedCorners) {
    Sprite* s = square(50, 50);
    s->setScale(4, 1);   // 40 x 10, centred
    s->setRotation(90);  // clockwise: now 10 wide and 40 tall
    scene->addChild(s);
    // Unrotated, the sprite would span x 30 to 70 and y 45 to 55; turned, it spans x 45 to 55 and
    // y 30 to 70. Each of the four probes would therefore give the opposite colour without the
    // rotation.
    EXPECT_EQ(at(50, 68), kRed);
    EXPECT_EQ(at(50, 32), kRed);
    EXPECT_EQ(at(65, 50), kBlack);
    EXPECT_EQ(at(35, 50), kBlack);
}

TEST_F(RenderTest, OpacityAndTintBlendAndChildrenFollowTheirParent) {
    Sprite* half = square(20, 20);
    half->setOpacity(128);
    scene->addChild(half);
    Sprite* parent = square(70, 70);
    parent->setColor({0, 0, 255});
    Sprite* child = square(5, 5);  // the middle of its parent's content
    child->setScale(0.4f);
    child->setColor({0, 255, 0});
    parent->addChild(child);
    scene->addChild(parent);
    const uint32_t p = at(20, 20);
    // Red at opacity 128 over black gives about 255 * 128 / 255 = 128; the margin of 3 allows for
    // rounding in the blend.
    EXPECT_NEAR(static_cast<int>(p >> 24), 128, 3) << std::hex << p;
    EXPECT_EQ((p >> 8) & 0xffff, 0u);
    // The child sits at the parent's local (5, 5), world (70, 70), 4 x 4 over its parent.
    EXPECT_EQ(at(70, 70), 0x00ff00ffu);
    // The child covers 68 to 72 on both axes, so (73, 73) is just outside it and shows the
    // parent's blue. The pure green at (70, 70) also shows that the parent's tint is not
    // multiplied into the child.
    EXPECT_EQ(at(73, 73), 0x0000ffffu);
}

TEST_F(RenderTest, LaterChildAndHigherZDrawOnTopAndNegativeZGoesBelowItsParent) {
    Sprite* a = square(50, 50);
    Sprite* b = square(50, 50);
    b->setColor({0, 0, 255});
    scene->addChild(a, 1);
    scene->addChild(b, 1);  // same z: the later is on top
    EXPECT_EQ(at(50, 50), 0x0000ffffu);
    // Drops the cached picture so that the next at() draws the new order.
    picture = {};
    scene->reorderChild(a, 2);
    EXPECT_EQ(at(50, 50), kRed);

    picture = {};
    scene->removeAllChildren();
    Sprite* parent = square(50, 50);
    Sprite* under = square(5, 5);
    under->setColor(colors::white);
    // The child has the parent's size and centre, so it would hide the red completely if it were
    // drawn second.
    parent->addChild(under, -1);
    scene->addChild(parent);
    EXPECT_EQ(at(50, 50), kRed) << "the negative-z child is drawn before its parent";
}

// Draws a quad with a texture coordinate just past 1 and a triangle without area (a repeated corner), as
// fans and clipped shapes can make; batched with other nodes it must not blank them.
class DegenerateQuad : public Node {
public:
    explicit DegenerateQuad(Texture2D* t) : texture(t) {}
    void draw(Renderer& r, const DrawState& s) const override {
        const Color4B c{255, 0, 0, 255};
        const Vertex v[4] = {{s.transform.apply({0, 0}), c, {0, 0}},
                             {s.transform.apply({0, 10}), c, {0, 1}},
                             {s.transform.apply({10, 10}), c, {1, 1}},
                             {s.transform.apply({10, 0}), c, {1.01f, 0}}};
        // The first six indices make the two halves of the quad; the last three, 0, 3, 0, use
        // corner 0 twice and enclose no area.
        const uint16_t indices[9] = {0, 1, 2, 0, 2, 3, 0, 3, 0};
        r.drawTriangles(texture, v, 4, indices, 9, kBlendAlpha);
    }
    // A plain pointer that this node does not retain, so the texture has to outlive the node's
    // drawing.
    Texture2D* texture;
};

TEST_F(RenderTest, OddGeometryDoesNotBlankWhatIsDrawnWithIt) {
    auto* odd = makeAutoreleased<DegenerateQuad>(white);
    odd->setPosition(5, 5);
    scene->addChild(odd);
    Sprite* parked = square(10, 10);
    parked->setScale(0);  // as pooled creatures wait
    scene->addChild(parked);
    // Added last and with the same texture as the two nodes before it, so it is the one to vanish
    // if their geometry spoils a shared batch.
    scene->addChild(square(50, 50));
    EXPECT_EQ(at(50, 50), kRed);
    EXPECT_EQ(at(8, 8), kRed);
}

TEST_F(RenderTest, HiddenNodeAndItsChildrenAreNotDrawn) {
    Node* holder = Node::create();
    // The holder has nothing of its own to draw, so black at the centre proves that hiding it
    // reaches the child.
    holder->addChild(square(50, 50));
    holder->setVisible(false);
    scene->addChild(holder);
    EXPECT_EQ(at(50, 50), kBlack);
}

TEST_F(RenderTest, ColourLayerFillsItsRectangle) {
    LayerColor* layer = LayerColor::create({255, 255, 255, 255}, 50, 100);
    scene->addChild(layer);
    // The layer covers the left half, x 0 to 50; the probes lie 25 pixels to each side of its
    // edge.
    EXPECT_EQ(at(25, 50), kWhite);
    EXPECT_EQ(at(75, 50), kBlack);
}

TEST_F(RenderTest, DrawingChangesNoState) {
    Sprite* s = square(50, 50);
    scene->addChild(s);
    Director::shared().setDrawingEnabled(true);
    step(3);
    EXPECT_EQ(s->getPosition(), Vec2(50, 50));
    EXPECT_EQ(at(50, 50), kRed);
}

// Headless, each drawn frame is run to its end, so nothing piles up however many frames are drawn; and a
// reset keeps the host's choice of drawing or not.
TEST_F(RenderTest, HeadlessDrawnFramesRunAndMemoryStaysFlatAndAResetKeepsTheDrawingChoice) {
    for (int i = 0; i < 1500; ++i)
        scene->addChild(square(static_cast<float>(i % 100), static_cast<float>(i / 15)));
    auto residentBytes = [] {
#if defined(__SANITIZE_ADDRESS__)
        __sanitizer_purge_allocator();
#endif
        long pages = 0, resident = 0;
        // The first two fields of statm are the total and the resident size, both in pages, hence
        // the multiplication by the page size.
        std::ifstream("/proc/self/statm") >> pages >> resident;
        return resident * ::sysconf(_SC_PAGESIZE);
    };
    Director& director = Director::shared();
    director.setDrawingEnabled(true);
    // These frames come before the baseline so that memory taken once at the start of drawing is
    // not counted as growth.
    step(50);
    const long before = residentBytes();
    step(400);
    // Piled up, 400 frames of these sprites take about 70 MB.
    EXPECT_LT(residentBytes() - before, 32l << 20) << "the drawing of 400 frames piles up";

    // Both values are tried because a reset to a fixed default would still pass with one of them.
    for (bool drawing : {false, true}) {
        director.setDrawingEnabled(drawing);
        director.reset();
        EXPECT_EQ(director.isDrawingEnabled(), drawing);
    }
}

TEST_F(RenderTest, RenderTextureWritesAPngThatDecodesToTheSamePicture) {
    scene->addChild(square(50, 50));
    RenderTexture* rt = RenderTexture::create(100, 100);
    ASSERT_NE(rt, nullptr);
    rt->begin();
    rt->visit(scene);
    ASSERT_TRUE(rt->end());
    const auto path =
        std::filesystem::temp_directory_path() / ("oxu-rt-" + std::to_string(::getpid()) + ".png");
    ASSERT_TRUE(rt->saveToFile(path.string()));
    Image decoded;
    ASSERT_TRUE(readImageFile(path.string(), decoded));
    std::filesystem::remove(path);
    EXPECT_EQ(decoded.width, 100);
    EXPECT_EQ(decoded.height, 100);
    EXPECT_EQ(decoded.rgba, rt->getImage().rgba);
    // Here rows count from the top, so row 49 is y = 50, inside the square.
    EXPECT_EQ(decoded.pixel(50, 49), kRed);
    EXPECT_FALSE(rt->saveToFile("/nonexistent-dir/x.png"));
    EXPECT_EQ(RenderTexture::create(0, 10), nullptr);
}

TEST_F(RenderTest, RenderTextureWorksWithoutADevice) {
    // TearDown closes the device again, so close() has to accept a call when none is open.
    RenderDevice::close();
    scene->addChild(square(50, 50));
    RenderTexture* rt = RenderTexture::create(100, 100);
    rt->begin();
    rt->visit(scene);
    ASSERT_TRUE(rt->end());
    EXPECT_EQ(rt->getImage().pixel(50, 49), kRed);
}

TEST_F(RenderTest, FadeShowsTheOldSceneThenTheNewOneUnderAColour) {
    scene->addChild(square(50, 50));
    Scene* next = Scene::create();
    LayerColor* white = LayerColor::create({255, 255, 255, 255});
    next->addChild(white);
    auto* fade = TransitionFade::create(0.5f, next);
    Director::shared().replaceScene(fade);
    step(2);
    ASSERT_EQ(Director::shared().getRunningScene(), fade);
    Image early;
    ASSERT_TRUE(RenderDevice::renderToImage({fade}, 100, 100, {0, 0, 0, 255}, early));
    EXPECT_GT(early.pixel(50, 50) >> 24, 200u) << "mostly the red square still";
    // At 60 frames a second the fade lasts 30 frames. After 2 + 26 = 28 of them it is nearly over
    // but still running, so it can still be drawn.
    step(26);
    Image late;
    ASSERT_TRUE(RenderDevice::renderToImage({fade}, 100, 100, {0, 0, 0, 255}, late));
    // Green is the telling channel: neither the red square nor the black background has any, so it
    // can only come from the white page.
    EXPECT_GT((late.pixel(10, 10) >> 8) & 0xff, 200u) << "mostly the white page";
}

}  // namespace
