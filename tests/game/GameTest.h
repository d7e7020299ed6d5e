#pragma once

// The common ground of the game's tests: a 640 x 960 window stepped with the fixed 1/60 s and not drawn,
// the log captured, a fresh settings store in a temporary data directory, a temporary asset directory
// as the only search path, the dummy sound driver, and the layout globals as the launch hook sets them.
// Everything is put back afterwards. Stand-in assets are written into the asset directory.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/media/AudioEngine.h"
#include "engine/media/Image.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "engine/ui/BMFont.h"
#include "engine/ui/ParticleSystem.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"

namespace gametest {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60.0;

// Sets every layout, sound and navigation global, the stored sound ids and the platform facade's answers
// and request counts back to their values at load.
inline void resetGameGlobals() {
    scaleForRetinaDevice = 0;
    newScaleMultiplier = 0;
    antTapFactor = 0;
    speedFactor = 0;
    playAntAnimation = false;
    isSoundOnForFreeGift = false;
    isComeFromWarSelection = isComeFromSurvivalSelection = isTappedBackButtonFromSelectionScene = false;
    isMedalPageLaunchedFromPauseMenu = isMissionPageLaunchedFromPauseMenu = false;
    isReturnedFromMedalPage = isReturnedFromMissionPage = false;
    Sounds::sawSoundTag = Sounds::missionMedalStopTag = Sounds::bombSoundTag = 0;
    Sounds::superFireballSoundTag = Sounds::queenTalkingSoundTag = Sounds::queenShockwave = 0;
    PlatformCalls::answers = {};
    PlatformCalls::requests = {};
}

// Drops every image, frame, font and particle file loaded so far.
inline void forgetLoadedAssets() {
    engine::SpriteFrameCache::shared().removeAll();
    engine::TextureCache::shared().removeAll();
    engine::BMFont::purgeCache();
    engine::ParticleSystem::purgeCachedFiles();
}

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        static int counter = 0;
        root = fs::temp_directory_path() /
               ("oxu-test-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        fs::remove_all(root);
        fs::create_directories(assets());
        engine::Director& d = engine::Director::shared();
        d.reset();
        d.setWinSize({640, 960});
        d.setDrawingEnabled(false);
        engine::setLogSink([this](const std::string& line) { logLines.push_back(line); });
        ASSERT_TRUE(engine::SettingsStore::shared().open(dataDir().string()));
        engine::FileUtils::shared().setSearchPaths({assets().string()});
        engine::AudioEngine::shared().setDummyDriver(true);
        resetGameGlobals();
        scaleForRetinaDevice = 2;
        newScaleMultiplier = 1.0f;
        antTapFactor = 1.0f;
        speedFactor = 960 / 480.5f;
    }

    void TearDown() override {
        engine::Director::shared().reset();
        engine::AudioEngine::shared().shutdown();
        forgetLoadedAssets();
        engine::FileUtils::shared().setSearchPaths({});
        engine::SettingsStore::shared().close();
        engine::SettingsStore::shared().clearForTesting();
        resetGameGlobals();
        engine::setLogSink({});
        std::error_code ignored;
        fs::remove_all(root, ignored);
    }

    void step(int frames = 1) {
        for (int i = 0; i < frames; ++i)
            engine::Director::shared().mainLoop(kFrame);
    }

    bool logged(const std::string& fragment) const {
        for (const auto& l : logLines)
            if (l.find(fragment) != std::string::npos) return true;
        return false;
    }

    // Closes the store and opens it again from disk: what a later launch of the process finds.
    void reopenSettings() {
        engine::SettingsStore::shared().close();
        ASSERT_TRUE(engine::SettingsStore::shared().open(dataDir().string()));
    }

    fs::path assets() const { return root / "assets"; }
    fs::path dataDir() const { return root / "data"; }

    // --- stand-in assets -----------------------------------------------------------------------------
    // A plain PNG of one colour (0xRRGGBBAA).
    void writeImage(const std::string& name, int width, int height, uint32_t rgba = 0xffffffff) {
        engine::Image image;
        image.width = width;
        image.height = height;
        for (int i = 0; i < width * height; ++i)
            image.rgba.insert(image.rgba.end(),
                              {uint8_t(rgba >> 24), uint8_t(rgba >> 16), uint8_t(rgba >> 8), uint8_t(rgba)});
        ASSERT_TRUE(engine::writePng((assets() / name).string(), image));
    }

    // A sprite sheet "<base>.plist" with its texture "<base>.png": one w x h frame (8 x 8 unless given)
    // per name, in a row.
    void writeSheet(const std::string& plist, const std::vector<std::string>& frames, int w = 8, int h = 8) {
        const std::string texture = plist.substr(0, plist.rfind('.')) + ".png";
        writeImage(texture, static_cast<int>(w * frames.size()), h);
        std::ofstream out(assets() / plist);
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist "
               "version=\"1.0\"><dict><key>frames</key><dict>\n";
        for (size_t i = 0; i < frames.size(); ++i)
            out << "<key>" << frames[i] << "</key><dict><key>frame</key><string>{{" << w * i << ",0},{" << w
                << "," << h << "}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                << "<key>sourceSize</key><string>{" << w << "," << h << "}</string></dict>\n";
        out << "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</"
               "key>"
            << "<string>" << texture << "</string></dict></dict></plist>\n";
    }

    // A silent mono 16-bit WAV of `seconds`, under any name: the mixer tells WAV data by its header, so a
    // stand-in can carry the ".mp3" name of an effect. Long enough that nothing ends while a test runs.
    void writeSound(const std::string& name, double seconds = 30) {
        const int rate = 8000;
        const uint32_t bytes = static_cast<uint32_t>(rate * seconds) * 2;
        std::ofstream out(assets() / name, std::ios::binary);
        auto put = [&out](uint32_t v, int n) {
            for (int i = 0; i < n; ++i)
                out.put(static_cast<char>(v >> (8 * i)));
        };
        out.write("RIFF", 4);
        put(36 + bytes, 4);
        out.write("WAVEfmt ", 8);
        put(16, 4);
        put(1, 2);  // PCM
        put(1, 2);  // mono
        put(rate, 4);
        put(rate * 2, 4);
        put(2, 2);
        put(16, 2);
        out.write("data", 4);
        put(bytes, 4);
        const std::vector<char> silence(bytes, 0);
        out.write(silence.data(), static_cast<std::streamsize>(silence.size()));
    }

    fs::path root;
    std::vector<std::string> logLines;
};

}  // namespace gametest
