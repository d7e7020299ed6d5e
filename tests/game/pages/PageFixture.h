#pragma once

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scene.h"
#include "engine/scene/TransitionScene.h"
#include "tests/game/GameTest.h"

namespace pagetest {

namespace fs = std::filesystem;
using gametest::forgetLoadedAssets;
using gametest::kFrame;

// Stand-ins for the images the menu pages open: plain rectangles of roughly the art's proportions, so
// that buttons have an area to tap and boxes a size to place rows in.
inline const std::vector<std::pair<std::string, std::pair<int, int>>>& standInImages() {
    static const std::vector<std::pair<std::string, std::pair<int, int>>> images = {
        {"zenqo-v2-0-ui-main-menu-bg.png", {64, 96}},
        {"zenqo-v2-0-ui-main-menu-final-bg.png", {64, 96}},
        {"zenqo-v2-0-ui-down-bar.png", {640, 150}},
        {"zenqo-v2-0-ui-middle-btn-bg.png", {240, 150}},
        {"zenqo-v2-0-ui-left-btn-bg.png", {190, 130}},
        {"zenqo-v2-0-ui-right-btn-bg.png", {190, 130}},
        {"zenqo-v2-0-ui-mode-btn.png", {180, 72}},
        {"zenqo-v2-0-ui-war-btn.png", {180, 72}},
        {"zenqo-v2-0-ui-survival-btn.png", {160, 64}},
        {"zenqo-v2-0-ui-store-btn.png", {136, 64}},
        {"zenqo-v2-0-ui-options-btn.png", {160, 64}},
        {"classicbtn.png", {136, 64}},
        {"zenqo-v2-0-ui-play-btn.png", {180, 72}},
        {"zenqo-v2-0-ui-medals-btn.png", {150, 60}},
        {"zenqo-v2-0-ui-gamecenter-btn.png", {150, 56}},
        {"zenqo-v2-0-ui-more-btn.png", {110, 56}},
        {"zenqo-v2-0-ui-bottom-back-btn.png", {110, 56}},
        {"zenqo-v2-0-ui-free-stuff.png", {110, 60}},
        {"zenqo-v2-0-ui-free-stuff-text.png", {112, 32}},
        {"zenqo-v2-0-ui-help-btn.png", {120, 56}},
        {"zenqo-v2-0-ui-selection-box.png", {520, 480}},
        {"zenqo-v2-0-ui-title-war-mode.png", {360, 84}},
        {"zenqo-v2-0-ui-leaf.png", {180, 120}},
        {"zenqo-v2-0-ui-common-bar.png", {440, 96}},
        {"zenqo-v2-0-ui-common-icon.png", {86, 86}},
        {"zenqo-v2-0-ui-lock-icon.png", {48, 56}},
        {"zenqo-v2-0-ui-select-icon.png", {52, 52}},
        {"zenqo-v2-0-ui-arrow.png", {56, 72}},
        {"zenqo-v2-0-ui-mode-selection-btn-bg.png", {150, 58}},
        {"zenqo-v2-0-ui-mode-selection-background-btn-2.png", {140, 50}},
        {"zenqo-v2-0-ui-submedels-box.png", {520, 360}},
        {"zenqo-v2-0-ui-ok-btn-text.png", {150, 60}},
        {"zenqo-v2-0-ui-main-menu-character-1.png", {220, 260}},
        {"zenqo-v2-0-ui-main-menu-character-2.png", {260, 260}},
        {"zenqo-v2-0-ui-main-menu-character-3.png", {220, 260}},
        {"zenqo-v2-0-ui-main-menu-title.png", {420, 200}},
        {"zenqo-v2-0-ui-share-btn.png", {120, 54}},
        {"zenqo-v2-0-ui-facebook-btn.png", {160, 54}},
        {"zenqo-v2-0-ui-twitter-btn.png", {160, 54}},
        {"zenqo-v2-0-ui-mail-btn.png", {160, 54}},
        {"zenqo-v2-0-ui-selection-box-store.png", {560, 640}},
        {"zenqo-v2-0-ui-title-options.png", {340, 84}},
        {"zenqo-v2-0-ui-music-btn-on.png", {190, 64}},
        {"zenqo-v2-0-ui-music-btn-off.png", {190, 64}},
        {"zenqo-v2-0-ui-sound-btn-on.png", {190, 64}},
        {"zenqo-v2-0-ui-sound-btn-off.png", {190, 64}},
        {"zenqo-v2-0-ui-user-support-btn-text.png", {300, 60}},
        {"zenqo-v2-0-ui-antopedia-btn-text.png", {300, 60}},
        {"zenqo-v2-0-ui-credit-btn-text.png", {300, 60}},
        {"zenqo-v2-0-ui-antpedia-back-bg.png", {64, 96}},
        {"zenqo-v2-0-ui-antpedia-bg.png", {64, 96}},
        {"zenqo-v2-0-ui-antpedia-bar.png", {56, 400}},
        {"zenqo-v2-0-ui-title-ant-o-pedia.png", {340, 84}},
        {"zenqo-v2-0-ui-credits-text.png", {56, 1500}},
        {"zenqo-v2-0-ui-title-credits.png", {340, 84}},
        // Pictures by their names; the engine tells the format by the content.
        {"oxuclassicad1.jpg", {64, 96}},
        {"oxuclassicad2.jpg", {96, 64}},
    };
    return images;
}

// The menu pages' tests: the common game-test ground, stand-in art for the pages, and taps.
class PageTest : public gametest::GameTest {
protected:
    // The coin font: the digits and the minus sign, each a 6 x 8 block on one page.
    void writeCoinFont() {
        writeImage("coin-digits.png", 128, 8);
        std::ofstream out(assets() / "oxu-coin-text.fnt");
        out << "info face=\"Digits\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 "
               "aa=1 "
               "padding=0,0,0,0 spacing=0,0\n"
               "common lineHeight=10 base=8 scaleW=128 scaleH=8 pages=1 packed=0\n"
               "page id=0 file=\"coin-digits.png\"\nchars count=11\n";
        const std::string glyphs = "0123456789-";
        for (size_t i = 0; i < glyphs.size(); ++i)
            out << "char id=" << int(glyphs[i]) << " x=" << 8 * i
                << " y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=15\n";
    }

    // Every image, sheet, font and particle file the front-end and War selection pages open.
    void writeStandInArt() {
        for (const auto& [name, size] : standInImages())
            writeImage(name, size.first, size.second);
        std::vector<std::string> coins;
        for (int i = 1; i <= 7; ++i)
            coins.push_back("zenqo-v2-0-ui-coin-idle-" + std::to_string(i) + ".png");
        writeSheet("zenqo-v2-0-ui-coin-idle.plist", coins);
        writeSheet("zenqo-v2-0-char-ui-selectionicon.plist",
                   {"zenqo-v2-0-ui-war-bg-1.png", "zenqo-v2-0-ui-war-bg-2.png", "zenqo-v2-0-ui-war-bg-3.png",
                    "zenqo-v2-0-ui-war-bg-4.png"});
        writeCoinFont();
        writeSheet("zenqo-v2-0-ui-push-holder.plist",
                   {"zenqo-v2-0-ui-push-holder-ani-1.png", "zenqo-v2-0-ui-push-holder-ani-6.png",
                    "zenqo-v2-0-ui-push-holder-ani-7.png"});
        writeImage("smoke-dot.png", 4, 4);
        // The title smoke: a burst that emits for `seconds`, each puff living 0.5 s.
        writeTitleSmoke(1.0);
    }

    void writeTitleSmoke(double seconds) {
        std::ofstream out(assets() / "Title-Smoke.plist");
        out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>\n";
        const std::vector<std::pair<std::string, std::string>> keys = {
            {"maxParticles", "20"},
            {"duration", std::to_string(seconds)},
            {"emitterType", "0"},
            {"particleLifespan", "0.5"},
            {"speed", "0"},
            {"angle", "90"},
            {"startParticleSize", "8"},
            {"finishParticleSize", "-1"},
            {"startColorAlpha", "1"},
            {"finishColorAlpha", "1"},
            {"blendFuncSource", "770"},
            {"blendFuncDestination", "771"},
        };
        for (const auto& [k, v] : keys)
            out << "<key>" << k << "</key><real>" << v << "</real>\n";
        out << "<key>textureFileName</key><string>smoke-dot.png</string>\n</dict></plist>\n";
    }

    // --- running ----------------------------------------------------------------------------------
    // Frames after an input for actions started by it to have run `seconds`: their first step is at t 0.
    static int framesFor(double seconds) { return static_cast<int>(std::lround(seconds * 60)) + 1; }

    // Shows a page's scene at once, as the first scene, with its entry finished.
    void show(engine::Scene* scene) {
        ASSERT_NE(scene, nullptr);
        engine::Director::shared().runWithScene(scene);
    }

    // Shows a page made by its own create, alone in a scene without its companions, as the first scene.
    template <class T>
    T* showPage() {
        T* page = T::create();
        EXPECT_NE(page, nullptr);
        engine::Scene* s = engine::Scene::create();
        if (page) s->addChild(page);
        show(s);
        return page;
    }

    // The page of the running scene, when it is a T (null during a fade).
    template <class T>
    T* runningPage() const {
        engine::Scene* s = engine::Director::shared().getRunningScene();
        if (!s || dynamic_cast<engine::TransitionScene*>(s) || s->getChildren().empty()) return nullptr;
        return dynamic_cast<T*>(s->getChildren().front().get());
    }

    // Steps until the running page is a T (and no fade runs), at most `seconds`.
    template <class T>
    T* stepUntilShown(double seconds = 5) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (T* page = runningPage<T>()) return page;
            step();
        }
        return runningPage<T>();
    }

    // --- input ------------------------------------------------------------------------------------
    void touchDown(engine::Vec2 at) {
        engine::Director::shared().getTouchDispatcher().touchBegan(nextTouch, at);
    }
    void touchMove(engine::Vec2 at) {
        engine::Director::shared().getTouchDispatcher().touchMoved(nextTouch, at);
    }
    void touchCancel(engine::Vec2 at) {
        engine::Director::shared().getTouchDispatcher().touchCancelled(nextTouch++, at);
    }
    void touchUp(engine::Vec2 at) {
        engine::Director::shared().getTouchDispatcher().touchEnded(nextTouch++, at);
    }
    void tap(engine::Vec2 at) {
        touchDown(at);
        touchUp(at);
    }
    // Taps the middle of a node as drawn.
    void tapNode(const engine::Node* node) {
        ASSERT_NE(node, nullptr);
        const engine::Size s = node->getContentSize();
        tap(node->convertToWorldSpace({s.width / 2, s.height / 2}));
    }
    void backKey() { engine::Director::shared().getKeypadDispatcher().dispatchBackKey(); }

    // --- observing --------------------------------------------------------------------------------
    static size_t timesPlayed(const std::string& file) {
        size_t n = 0;
        for (const auto& e : engine::AudioEngine::shared().record().effects)
            if (e.file == file) ++n;
        return n;
    }
    int nextTouch = 1;
};

}  // namespace pagetest
