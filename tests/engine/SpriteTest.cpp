// Images, sprite sheets and sprites.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "EngineFixture.h"
#include "engine/media/RenderDevice.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/Sprite.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

// A 20 x 10 sheet: a red frame "a.png" (0,0 10x10) and a green frame "b.png" (10,0 10x10).
class SpriteTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        dir = fs::temp_directory_path() / ("oxu-sprite-" + std::to_string(::getpid()));
        fs::create_directories(dir);
        // Lets the tests, and the texture name inside the plist, use bare file names.
        FileUtils::shared().setSearchPaths({dir.string()});
        Image sheet;
        sheet.width = 20;
        sheet.height = 10;
        // Pixels go in row by row, four bytes each: columns 0 to 9 red, 10 to 19 green, all
        // opaque.
        for (int y = 0; y < 10; ++y)
            for (int x = 0; x < 20; ++x)
                sheet.rgba.insert(sheet.rgba.end(),
                                  {uint8_t(x < 10 ? 255 : 0), uint8_t(x < 10 ? 0 : 255), 0, 255});
        ASSERT_TRUE(writePng((dir / "sheet.png").string(), sheet));
        // The source size of b.png, 12 x 14, differs from its 10 x 10 frame on purpose, so a test
        // can tell which of the two a sprite reports.
        std::ofstream(dir / "sheet.plist") << R"(<?xml version="1.0" encoding="UTF-8"?>
<plist version="1.0"><dict>
<key>frames</key><dict>
  <key>a.png</key><dict><key>frame</key><string>{{0,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{10,10}</string></dict>
  <key>b.png</key><dict><key>frame</key><string>{{10,0},{10,10}}</string><key>offset</key><string>{0,0}</string>
    <key>rotated</key><false/><key>sourceSize</key><string>{12,14}</string></dict>
</dict>
<key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>sheet.png</string>
  <key>size</key><string>{20,10}</string></dict>
</dict></plist>)";
    }
    void TearDown() override {
        // The caches outlive the test, and the next one writes files of the same names; without
        // this it could be handed frames and textures of a deleted sheet.
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        FileUtils::shared().setSearchPaths({});
        fs::remove_all(dir);
        EngineTest::TearDown();
    }
    fs::path dir;
};

TEST_F(SpriteTest, SheetFramesAreFoundByNameOnce) {
    EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"), 2u);
    // The return value counts the frames newly added, so a sheet already loaded gives 0.
    EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist"), 0u)
        << "adding again is harmless";
    SpriteFrame* b = SpriteFrameCache::shared().spriteFrameByName("b.png");
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->getRect(), Rect(10, 0, 10, 10));
    EXPECT_EQ(b->getOriginalSize(), Size(12, 14));
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("c.png"), nullptr);
    EXPECT_EQ(TextureCache::shared().size(), 1u);
}

TEST_F(SpriteTest, SpriteFromAFrameTakesItsSizeAndCanChangeFrames) {
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    Sprite* s = Sprite::createWithSpriteFrameName("a.png");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    EXPECT_EQ(s->getAnchorPoint(), Vec2(0.5f, 0.5f));
    s->setDisplayFrame(SpriteFrameCache::shared().spriteFrameByName("b.png"));
    // The size follows the frame's source size, 12 x 14, and not the 10 x 10 area it takes up in
    // the sheet.
    EXPECT_EQ(s->getContentSize(), Size(12, 14));

    s->setPosition(50, 50);
    scene->addChild(s);
    Image picture;
    ASSERT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, picture));
    // The sprite is centred on (50, 50), so this pixel lies well inside it. Green shows that the
    // new frame is drawn, not just measured.
    EXPECT_EQ(picture.pixel(50, 49), 0x00ff00ffu);
}

TEST_F(SpriteTest, FlippedSpriteMirrorsItsTexture) {
    Texture2D* t = TextureCache::shared().addImage("sheet.png");
    ASSERT_NE(t, nullptr);
    Sprite* s = Sprite::createWithTexture(t);  // red on the left, green on the right
    s->setPosition(50, 50);
    s->setFlipX(true);
    scene->addChild(s);
    Image picture;
    ASSERT_TRUE(RenderDevice::renderToImage({scene}, 100, 100, {0, 0, 0, 255}, picture));
    // The 20 x 10 sprite covers x from 40 to 60 with its colours meeting at 50. Six pixels left of
    // that would be red unflipped, so green here and red at 56 prove the mirroring.
    EXPECT_EQ(picture.pixel(44, 49), 0x00ff00ffu);
    EXPECT_EQ(picture.pixel(56, 49), 0xff0000ffu);
}

// A sprite subclass whose own init builds it from a frame.
class FramedThing : public Sprite {
public:
    // This works as long as initWithSpriteFrameName() does not call the virtual init() in turn;
    // the two would then call each other without end.
    bool init() override { return initWithSpriteFrameName("a.png"); }
};

TEST_F(SpriteTest, SubclassInitMayBuildTheSpriteFromAFrame) {
    // The sheet must be loaded first, because init() looks the frame up by name.
    SpriteFrameCache::shared().addSpriteFramesWithFile("sheet.plist");
    FramedThing* thing = createWithInit<FramedThing>();
    ASSERT_NE(thing, nullptr);
    EXPECT_EQ(thing->getContentSize(), Size(10, 10));
}

TEST_F(SpriteTest, MissingImagesAndFramesAreLoggedAndMakeNoSprite) {
    EXPECT_EQ(Sprite::create("missing.png"), nullptr);
    EXPECT_TRUE(logged("missing.png"));
    EXPECT_EQ(Sprite::createWithSpriteFrameName("missing-frame.png"), nullptr);
    // The name "missing-frame.png" does not contain "missing.png", so the line logged for the
    // first sprite cannot satisfy this check.
    EXPECT_TRUE(logged("missing-frame.png"));
    EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithFile("missing.plist"), 0u);
    // Here the file is found but its content is no image, so the failure comes from decoding and
    // not from the search.
    std::ofstream(dir / "notimage.png") << "plain text";
    EXPECT_EQ(TextureCache::shared().addImage("notimage.png"), nullptr);
    EXPECT_TRUE(logged("notimage.png"));
}

}  // namespace
