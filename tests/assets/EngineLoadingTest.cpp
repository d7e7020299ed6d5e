// Every generated sheet, font, particle file and sound loads through the engine and yields what the
// manifest says.
#include <gtest/gtest.h>

#include <set>

#include "AssetReaders.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/ui/BMFont.h"
#include "engine/ui/LabelBMFont.h"
#include "engine/ui/ParticleSystem.h"

using namespace engine;

namespace {

class EngineLoading : public ::testing::Test {
protected:
    void SetUp() override {
        Director::shared().reset();
        FileUtils::shared().setSearchPaths({assettest::assetDir()});
        setLogSink([this](const std::string& line) { logLines.push_back(line); });
    }
    void TearDown() override {
        setLogSink({});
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
        logLines.clear();
        const auto frames = assettest::manifest().framesOf(sheet->name);
        EXPECT_EQ(SpriteFrameCache::shared().addSpriteFramesWithFile(sheet->name), frames.size())
            << sheet->name;
        for (const assetgen::ManifestEntry* f : frames) {
            SpriteFrame* frame = SpriteFrameCache::shared().spriteFrameByName(f->name);
            ASSERT_NE(frame, nullptr) << f->name;
            if (f->width > 0) {
                EXPECT_EQ(frame->getOriginalSize(), Size(f->width, f->height)) << f->name;
            }
        }
        EXPECT_TRUE(logLines.empty()) << sheet->name << ":\n" << logText();
    }
}

TEST_F(EngineLoading, TheWaveSheetHoldsExactlyWave1ToWaveN) {
    SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-char-wave.plist");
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
        for (unsigned char c : assetgen::Manifest::fontCharacters(*font))
            EXPECT_NE(loaded->glyph(c), nullptr) << font->name << " lacks '" << c << "'";
        LabelBMFont* label = LabelBMFont::create("The Queen Reigns Supreme!", font->name);
        ASSERT_NE(label, nullptr);
        EXPECT_GT(label->getContentSize().width, 0) << font->name;
        EXPECT_TRUE(logLines.empty()) << font->name << ":\n" << logText();
    }
    BMFont::purgeCache();
}

TEST_F(EngineLoading, EveryParticleFileMakesAnEmitter) {
    for (const assetgen::ManifestEntry* p : assettest::manifest().ofKind("particle")) {
        logLines.clear();
        ParticleSystem* system = ParticleSystem::create(p->name);
        ASSERT_NE(system, nullptr) << p->name;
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
    audio.setDummyDriver(true);
    for (const assetgen::ManifestEntry* s : assettest::manifest().ofKind("sound")) {
        logLines.clear();
        if (s->get("role") == "music") {
            audio.playBackgroundMusic(s->name, false);
            EXPECT_TRUE(audio.isBackgroundMusicPlaying()) << s->name;
        } else {
            EXPECT_NE(audio.playEffect(s->name), 0u) << s->name;
        }
        EXPECT_TRUE(logLines.empty()) << s->name << ":\n" << logText();
    }
    audio.shutdown();
}

}  // namespace
