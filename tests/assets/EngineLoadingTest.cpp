// Every generated sheet, font, particle file and sound loads through the engine and yields what the
// manifest says.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <set>

#include "AssetReaders.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/BMFont.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/ParticleSystem.h"

using namespace engine;

namespace {

// Gives each test the engine's shared objects in a reset state, with the generated folder as the
// only search path, and collects what the engine logs. The tests read an empty log as a load
// without complaint.
class EngineLoading : public ::testing::Test {
protected:
    void SetUp() override {
        Director::shared().reset();
        FileUtils::shared().setSearchPaths({assettest::assetDir()});
        // The sink holds a pointer to this fixture, so TearDown has to take it out before the
        // fixture is destroyed.
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        setLogSink({});
        // The caches outlive a test. Frames left in them would let a later test find a name that
        // its own sheet does not supply.
        SpriteFrameCache::shared().removeAll();
        TextureCache::shared().removeAll();
        FileUtils::shared().setSearchPaths({});
        Director::shared().reset();
    }
    std::string logText() const {
        std::string all;
        for (const auto& l : logLines)
            all += l + "\n";
        return all;
    }
    std::vector<std::string> logLines;
};

TEST_F(EngineLoading, EverySheetAddsExactlyItsManifestFrames) {
    for (const assetgen::ManifestEntry* sheet : assettest::manifest().ofKind("sheet")) {
        // Cleared for each sheet, so that a failure prints the lines of that sheet alone.
        logLines.clear();
        const auto frames = assettest::manifest().framesOf(sheet->name);
        // The number of frames added catches extra or lost ones, and the lookups by name below
        // catch wrong names.
        EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithFile(sheet->name), frames.size())
            << sheet->name;
        for (const assetgen::ManifestEntry* f : frames) {
            SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(f->name);
            ASSERT_NE(frame, nullptr) << f->name;
            // A manifest frame without a positive width states no size to compare with. Size is
            // the engine's type here, not the one of the same name in assettest.
            if (f->width > 0) {
                EXPECT_EQ(frame->getOriginalSize(), Size(f->width, f->height)) << f->name;
            }
        }
        EXPECT_TRUE(logLines.empty()) << sheet->name << ":\n" << logText();
    }
}

TEST_F(EngineLoading, TheWaveSheetHoldsExactlyWave1ToWaveN) {
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-char-wave.plist");
    // With 8 frames in the manifest, wave1.png to wave8.png must be found and wave9.png must not.
    // A gap in the numbering therefore fails even when the total is right.
    const size_t n = assettest::manifest().framesOf("zenqo-v2-0-char-wave.plist").size();
    ASSERT_GT(n, 0u);
    for (size_t i = 1; i <= n; ++i)
        EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName("wave" + std::to_string(i) + ".png"), nullptr);
    EXPECT_EQ(SpriteFrameCache::shared().spriteFrameByName("wave" + std::to_string(n + 1) + ".png"), nullptr);
}

TEST_F(EngineLoading, EveryFontHoldsItsCharacters) {
    for (const assetgen::ManifestEntry* font : assettest::manifest().ofKind("font")) {
        logLines.clear();
        BMFont* loaded = BMFont::fontForFile(font->name);
        ASSERT_NE(loaded, nullptr) << font->name;
        EXPECT_GT(loaded->getLineHeight(), 0) << font->name;
        // The unsigned type keeps character codes above 127 from turning negative before the glyph
        // lookup.
        for (unsigned char c : assetgen::Manifest::fontCharacters(*font))
            EXPECT_NE(loaded->glyph(c), nullptr) << font->name << " lacks '" << c << "'";
        LabelBMFont* label = LabelBMFont::create("The Queen Reigns Supreme!", font->name);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->getContentSize().width, 0) << font->name;
        EXPECT_TRUE(logLines.empty()) << font->name << ":\n" << logText();
    }
    // TearDown does not empty the font cache, so the test does it itself.
    BMFont::purgeCache();
}

TEST_F(EngineLoading, EveryParticleFileMakesAnEmitter) {
    for (const assetgen::ManifestEntry* p : assettest::manifest().ofKind("particle")) {
        logLines.clear();
        ParticleSystem* system = ParticleSystem::create(p->name);
        ASSERT_NE(system, nullptr) << p->name;
        // The manifest may leave out either value; it is compared only where it is given.
        if (p->has("maxParticles")) {
            EXPECT_EQ(system->getTotalParticles(), size_t(p->integer("maxParticles", 0)));
        }
        if (p->has("duration")) {
            EXPECT_FLOAT_EQ(system->getDuration(), float(p->number("duration", 0)));
        }
        EXPECT_TRUE(logLines.empty()) << p->name << ":\n" << logText();
    }
    ParticleSystem::purgeCachedFiles();
}

TEST_F(EngineLoading, EverySoundPlays) {
    AudioEngine& audio = AudioEngine::shared();
    // Set before the first sound is played and in force for the whole loop.
    audio.setDummyDriver(true);
    for (const assetgen::ManifestEntry* s : assettest::manifest().ofKind("sound")) {
        logLines.clear();
        // The two roles use different calls: music is checked by the playing state, an effect by
        // an id other than 0.
        if (s->get("role") == "music") {
            audio.playBackgroundMusic(s->name, false);
            EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << s->name;
        } else {
            EXPECT_NE(audio.playEffect(s->name), 0u) << s->name;
        }
        EXPECT_TRUE(logLines.empty()) << s->name << ":\n" << logText();
    }
    // The audio engine is shared and the fixture does not touch it, so sounds started here are
    // ended here.
    audio.shutdown();
}

// Damaged copies of a real image are refused before they are decoded, each in well under a second and
// with a log line naming the file; the image itself and a real JPG still load.
TEST_F(EngineLoading, DamagedImagesAreRefusedQuicklyWithTheirNameLogged) {
    namespace fs = std::filesystem;
    std::ifstream in(fs::path(assettest::assetDir()) / "war-bg-1.png", std::ios::binary);
    const std::string real((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // The fixed offsets used below, up to byte 23 of the header, rely on this size.
    ASSERT_GT(real.size(), 100u);
    ASSERT_EQ(real.compare(12, 4, "IHDR"), 0);
    // In a PNG a chunk's four length bytes stand right before its type: with "IDAT" at 37, the
    // length starts at 33.
    const size_t firstData = real.find("IDAT") - 4;  // the first image-data chunk's length

    struct Case {
        const char* name;
        std::string bytes;
        const char* why;
    };
    // The first two start as full copies and are damaged below. Cutting 12 bytes removes exactly
    // the closing IEND chunk: 4 of length, 4 of type, no data and 4 of checksum.
    std::vector<Case> cases = {
        {"flipped-length.png", real, "past the end of the file"},
        {"huge.png", real, "declares 60000 x 60000 pixels"},
        {"truncated.png", real.substr(0, real.size() / 2), "past the end of the file"},
        {"no-end.png", real.substr(0, real.size() - 12), "truncated"},
        {"empty.png", "", "empty"},
    };
    // This is the highest byte of the length, so flipping the bit from 0 to 1 adds 0x40000000,
    // about a billion bytes, and the chunk runs far past the end of the file.
    cases[0].bytes[firstData] = static_cast<char>(cases[0].bytes[firstData] ^ 0x40);
    for (size_t at : {size_t(16), size_t(20)}) {  // the header's width and height: 60000 each
        // The explicit length 4 is needed because the bytes begin with zeros, which would end a C
        // string at once. The header's checksum is not renewed, yet the size is the reason the log
        // must name.
        cases[1].bytes.replace(at, 4, std::string("\0\0\xea\x60", 4));
    }

    const fs::path dir = fs::temp_directory_path() / ("oxu-damaged-" + std::to_string(::getpid()));
    fs::create_directories(dir);
    // The temporary folder comes first for the damaged files; the generated one stays listed
    // because the real images are loaded from it at the end.
    FileUtils::shared().setSearchPaths({dir.string(), assettest::assetDir()});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The unnamed stream is closed at the end of this statement, so the bytes are in the file
        // before the engine opens it.
        std::ofstream(dir / c.name, std::ios::binary) << c.bytes;
        logLines.clear();
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(TextureCache::shared().addImage(c.name), nullptr);
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
        const std::string log = logText();
        EXPECT_NE(log.find(std::string(c.name) + "\" is refused"), std::string::npos) << log;
        EXPECT_NE(log.find(c.why), std::string::npos) << log;
    }
    // The refusals above have filled the log; the check on the real images needs it empty.
    logLines.clear();
    EXPECT_NE(TextureCache::shared().addImage("war-bg-1.png"), nullptr);
    EXPECT_NE(TextureCache::shared().addImage("oxuclassicad1.jpg"), nullptr);
    EXPECT_TRUE(logLines.empty()) << logText();
    fs::remove_all(dir);
}

}  // namespace
