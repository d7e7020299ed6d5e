// The loading page: it loads the thirteen sprite sheets when it is built, walks its ant across the bottom
// of the screen and fades to the home page, frame by frame on the fixed step.
#include <string>

#include "AppFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/LoadingPage.h"
#include "game/pages/HomePage.h"

using namespace engine;

namespace {

const char* const kSheets[] = {
    "zenqo-v2-0-char-blueant.plist",
    "zenqo-v2-0-char-all-ants.plist",
    "zenqo-v2-0-com-bomb.plist",
    "zenqo-v2-0-ui-coin-idle.plist",
    "zenqo-v2-0-char-hole.plist",
    "zenqo-v2-0-char-leaf.plist",
    "zenqo-v2-0-com-foods.plist",
    "zenqo-v2-0-char-wave.plist",
    "zenqo-v2-0-char-superfireball-skull.plist",
    "zenqo-v2-0-char-superfireball-normal.plist",
    "zenqo-v2-0-ui-push-holder.plist",
    "foodFrame.plist",
    "zenqo-v2-0-ui-ant-walking.plist",
};

std::string walkFrame(int i) {
    return "zenqo-v2-0-ui-ant-walking-" + std::to_string(i) + ".png";
}

class LoadingPageTest : public apptest::AppTest {
protected:
    void SetUp() override {
        AppTest::SetUp();
        for (const char* sheet : kSheets) {
            std::vector<std::string> frames = {std::string(sheet) + "-frame.png"};
            if (std::string(sheet) == "zenqo-v2-0-ui-ant-walking.plist") {
                frames.clear();
                for (int i = 1; i <= 8; ++i)
                    frames.push_back(walkFrame(i));
            }
            writeSheet(sheet, frames);
        }
        writeImage("zenqo-v2-0-ui-main-menu-bg.png", 32, 48);
        writeImage("zenqo-v2-0-ui-down-bar.png", 32, 8);
        writeImage("zenqo-v2-0-ui-loading.png", 16, 16);
    }

    // The page's child at z, or null.
    static Node* childAtZ(Node* page, int z) {
        for (const auto& child : page->getChildren())
            if (child->getZOrder() == z) return child.get();
        return nullptr;
    }
};

TEST_F(LoadingPageTest, ItLoadsTheSheetsThenWalksTheAntAndFadesToTheHomePage) {
    Director& director = Director::shared();
    director.setWinSize({480, 800});
    Scene* loading = LoadingPage::scene();
    ASSERT_NE(loading, nullptr);
    for (const char* sheet : kSheets)
        EXPECT_TRUE(SpriteFrameCache::shared().isSheetLoaded(sheet)) << sheet;
    EXPECT_FALSE(logged("LoadingPage: no frame"));
    director.runWithScene(loading);
    ASSERT_EQ(loading->getChildrenCount(), 1u);
    WeakPtr<Node> page = loading->getChildren()[0].get();

    ASSERT_EQ(page.get()->getChildrenCount(), 4u) << "background, bottom bar, loading picture and ant";
    ASSERT_NE(childAtZ(page.get(), 0), nullptr);
    EXPECT_EQ(childAtZ(page.get(), 0)->getPosition(), Vec2(240, 400));
    ASSERT_NE(childAtZ(page.get(), 2), nullptr);
    EXPECT_FLOAT_EQ(childAtZ(page.get(), 2)->getPositionY(), 0.08f * 800);
    ASSERT_NE(childAtZ(page.get(), 10), nullptr);
    EXPECT_FLOAT_EQ(childAtZ(page.get(), 10)->getScale(), (480 / 640.0f + 800 / 960.0f) / 2);
    auto* ant = dynamic_cast<Sprite*>(childAtZ(page.get(), 1));
    ASSERT_NE(ant, nullptr);
    EXPECT_TRUE(ant->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName(walkFrame(1))));
    EXPECT_FLOAT_EQ(ant->getScaleX(), 480 / 640.0f);
    EXPECT_FLOAT_EQ(ant->getScaleY(), 800 / 960.0f);
    EXPECT_FLOAT_EQ(ant->getPositionX(), -48);
    EXPECT_NEAR(ant->getPositionY(), 106.67f, 0.01f);

    // An action's first step counts no time, so the frame that ends k / 60 s of the walk is frame k + 1.
    step(16);
    EXPECT_TRUE(ant->isFrameDisplayed(SpriteFrameCache::shared().spriteFrameByName(walkFrame(3))))
        << "0.1 s a walking frame";
    // Touches and the back key change nothing.
    director.getTouchDispatcher().touchBegan(1, {240, 400});
    director.getTouchDispatcher().touchEnded(1, {240, 400});
    director.getKeypadDispatcher().dispatchBackKey();
    step(109 - 16);
    EXPECT_NEAR(ant->getPositionX(), 384, 0.01f);
    EXPECT_NEAR(ant->getPositionY(), 107.38f, 0.01f);

    // Five of the six short steps of 0.15 s (9 frames) each, lifting the ant towards the right edge.
    const struct {
        float x, heightOver;
    } shortSteps[] = {{0.83f, 6.9f}, {0.85f, 6.7f}, {0.87f, 6.5f}, {0.9f, 6.4f}, {0.93f, 6.3f}};
    for (const auto& s : shortSteps) {
        step(9);
        SCOPED_TRACE(director.getFrameCount());
        EXPECT_NEAR(ant->getPositionX(), s.x * 480, 0.01f);
        EXPECT_NEAR(ant->getPositionY(), 800 / s.heightOver, 0.01f);
    }

    // The walk lasts 2.7 s, 162 steps after the first frame: it ends in frame 163 and asks for the fade.
    step(161 - 154);
    EXPECT_EQ(director.getRunningScene(), loading);
    while (director.getRunningScene() == loading && director.getFrameCount() < 170)
        step();
    const uint64_t walkEnd = director.getFrameCount();
    EXPECT_EQ(walkEnd, 163u);
    auto* fade = dynamic_cast<TransitionFade*>(director.getRunningScene());
    ASSERT_NE(fade, nullptr);
    EXPECT_FLOAT_EQ(fade->getDuration(), 0.5f);
    Scene* home = fade->getInScene();
    ASSERT_EQ(home->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<HomePage*>(home->getChildren()[0].get()), nullptr);
    EXPECT_NEAR(ant->getPositionX(), 1.1f * 480, 0.01f);
    EXPECT_NEAR(ant->getPositionY(), 800 / 6.5f, 0.01f);

    // 30 frames of fade, and the home page's scene runs.
    step(29);
    EXPECT_EQ(director.getRunningScene(), fade);
    step();
    EXPECT_EQ(director.getRunningScene(), home);
    EXPECT_EQ(page.get(), nullptr) << "the loading page is gone";
    for (const char* sheet : kSheets)
        EXPECT_TRUE(SpriteFrameCache::shared().isSheetLoaded(sheet)) << sheet << " stays loaded";
    EXPECT_NE(SpriteFrameCache::shared().spriteFrameByName(walkFrame(8)), nullptr);
}

TEST_F(LoadingPageTest, MissingArtIsLoggedAndThePageStillLeadsOn) {
    apptest::fs::remove_all(assets());
    apptest::fs::create_directories(assets());
    Director& director = Director::shared();
    director.runWithScene(LoadingPage::scene());
    EXPECT_TRUE(logged("zenqo-v2-0-char-blueant.plist"));
    EXPECT_TRUE(logged("zenqo-v2-0-ui-ant-walking-1.png"));
    step(200);
    Scene* running = director.getRunningScene();
    ASSERT_EQ(running->getChildrenCount(), 1u);
    EXPECT_NE(dynamic_cast<HomePage*>(running->getChildren()[0].get()), nullptr);
}

}  // namespace
