#pragma once

// The ground of the Survival tests: the common game-test ground with the generated art as the only
// asset folder and the loading page's sprite sheets loaded, as a battle finds them after start-up.

#include <string>

#include "engine/platform/FileUtils.h"
#include "engine/scene/Node.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/Texture2D.h"
#include "game/app/LoadingPage.h"
#include "tests/game/GameTest.h"

namespace survivaltest {

class SurvivalTest : public gametest::GameTest {
protected:
    void SetUp() override {
        gametest::GameTest::SetUp();
        engine::FileUtils::shared().setSearchPaths({OXU_ASSET_DIR});
        for (const char* sheet : LoadingPage::spriteSheets())
            engine::SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);
    }

    // The file a sprite child shows ("" for other nodes).
    static std::string imageOf(engine::Node* node) {
        auto* sprite = dynamic_cast<engine::Sprite*>(node);
        return sprite && sprite->getTexture() ? sprite->getTexture()->getName() : std::string();
    }
};

}  // namespace survivaltest
