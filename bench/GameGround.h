#pragma once

// The ground of the battle benchmarks: a fresh settings store in a temporary folder, the generated assets
// as the search path, the dummy sound driver, the layout globals as the launch hook sets them for a
// 640 x 960 window, and the loading page's sprite sheets.
#include <filesystem>
#include <string>

#include "engine/media/AudioEngine.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/SettingsStore.h"
#include "engine/scene/SpriteFrame.h"
#include "game/app/GameGlobals.h"
#include "game/app/LoadingPage.h"

// Answers the settings folder, for the caller to remove when it is done.
inline std::filesystem::path setUpGameGround(const std::string& folder, const char* assetDir) {
    const auto dir = std::filesystem::temp_directory_path() / folder;
    std::filesystem::remove_all(dir);
    engine::SettingsStore::shared().open(dir.string());
    engine::FileUtils::shared().setSearchPaths({assetDir});
    engine::AudioEngine::shared().setDummyDriver(true);
    scaleForRetinaDevice = 2;
    newScaleMultiplier = 1.0f;
    antTapFactor = 1.0f;
    speedFactor = 960 / 480.5f;
    for (const char* sheet : LoadingPage::spriteSheets())
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    return dir;
}
