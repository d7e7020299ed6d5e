#pragma once

// The Survival menu pages' tests: the page-test ground with the stand-in art of the front-end and War
// selection pages, and the Survival selection, mission and help pages' own stand-ins.

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "tests/game/pages/PageFixture.h"

namespace survivalmenustest {

class SurvivalMenusTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
        for (const char* image : {"zenqo-v2-0-ui-missions-btn.png", "zenqo-v2-0-ui-title-survival-mode.png",
                                  "zenqo-v2-0-ui-title-missions.png"})
            writeImage(image, 150, 60);
        for (const char* word : {"background", "music", "food"})
            for (int look : {1, 2})
                writeImage(std::string("zenqo-v2-0-ui-mode-selection-") + word + "-btn-" +
                               std::to_string(look) + ".png",
                           140, 50);
        writeImage("zenqo-v2-0-ui-store-bar.png", 480, 110);
        writeImage("zenqo-v2-0-ui-inactive-mission-icon.png", 60, 60);
        writeImage("zenqo-v2-0-ui-active-mission-icon.png", 60, 60);
        writeImage("zenqo-v2-0-ui-help-back-btn.png", 90, 60);
        writeImage("zenqo-v2-0-ui-help-close-btn.png", 60, 60);
        writeImage("zenqo-v2-0-ui-page-bar-show.png", 300, 60);
        for (const char* image : {"sur-bg-1.png", "zenqo-v2-o-com-plate.png", "saw.png", "bomb.png",
                                  "zenqo-v2-0-ui-food-sheild-full-1.png", "zenqo-v2-o-com-foodshield.png"})
            writeImage(image, 64, 64);
        std::vector<std::string> icons = {"zenqo-v2-0-ui-war-bg-1.png", "zenqo-v2-0-ui-war-bg-2.png",
                                          "zenqo-v2-0-ui-war-bg-3.png", "zenqo-v2-0-ui-war-bg-4.png"};
        for (int n = 1; n <= 5; ++n) {
            icons.push_back("zenqo-v2-0-ui-survival-bg-" + std::to_string(n) + ".png");
            icons.push_back("zenqo-v2-0-ui-survival-food-" + std::to_string(n) + ".png");
        }
        for (int n = 1; n <= 3; ++n)
            icons.push_back("zenqo-v2-0-ui-music-icon-" + std::to_string(n) + ".png");
        writeSheet("zenqo-v2-0-char-ui-selectionicon.plist", icons);
        writeWaveFont();
        auto& settings = engine::SettingsStore::shared();
        for (const char* key : {"OLDCLOTHSELECTED", "MUSIC1SELECTED", "BURGERSELECTED"})
            settings.setBool(key, true);
        settings.flush();
    }

    // The help pages' frames, as the loading page leaves them in the frame cache.
    void loadHelpFrames() {
        writeSheet("help-frames.plist",
                   {"zenqo-v2-o-com-food1-1.png", "zenqo-v2-o-com-food2-1.png", "zenqo-v2-o-com-food3-1.png",
                    "zenqo-v2-o-com-food4-1.png", "zenqo-v2-o-com-food5-1.png", "zenqo-v2-o-com-food5-3.png",
                    "hole5.png", "sprint-walk2.png", "sprint-walk3.png", "brute-ant-fh-walk1.png",
                    "warant-walk1.png", "warant-walk2.png", "bluewar-ant-walk1.png", "bonus-fly1.png",
                    "colorful-bonus-fly1.png", "red-ladybug-walk1.png", "colorful-ladybug-walk1.png",
                    "orange-ladybug-walk1.png", "food-insect-walk1.png"});
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile("help-frames.plist");
        engine::SpriteFrameCache::shared().addSpriteFramesWithFile("zenqo-v2-0-ui-coin-idle.plist");
    }

    // The page counters' font: letters, digits and the slash, each a 6 x 8 block on one page.
    void writeWaveFont() {
        const std::string glyphs = "Page0123456789/ ";
        writeImage("wave-glyphs.png", 8 * static_cast<int>(glyphs.size()), 8);
        std::ofstream out(assets() / "oxu-wave-text.fnt");
        out << "info face=\"Wave\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
               "padding=0,0,0,0 spacing=0,0\n"
               "common lineHeight=10 base=8 scaleW="
            << 8 * glyphs.size()
            << " scaleH=8 pages=1 packed=0\n"
               "page id=0 file=\"wave-glyphs.png\"\nchars count="
            << glyphs.size() << "\n";
        for (size_t i = 0; i < glyphs.size(); ++i)
            out << "char id=" << int(glyphs[i]) << " x=" << 8 * i
                << " y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=15\n";
    }

    // A fresh director on the 640 x 960 window, as a test's first scene finds it.
    void freshDirector() {
        engine::Director& d = engine::Director::shared();
        d.reset();
        d.setDrawingEnabled(false);
        d.setWinSize({640, 960});
    }

    // A fresh page of its own scene on a fresh director, shown with its box at rest.
    template <class Page>
    Page* buildAtRest() {
        freshDirector();
        show(Page::scene());
        step(framesFor(1.15));
        return runningPage<Page>();
    }

    // A point of a page's panel box in the window, and whether an arrow of the box is put out of sight.
    template <class Page>
    static engine::Vec2 inWindow(Page* page, engine::Vec2 boxPoint) {
        return page->getSelectionBox()->convertToWorldSpace(boxPoint);
    }
    template <class Page>
    static bool offScreen(Page* page, engine::Node* arrow) {
        return arrow->getPositionY() > 5 * page->getSelectionBox()->getContentSize().height;
    }

    // Steps until `done` holds, at most `seconds`.
    template <class Done>
    bool stepUntil(Done done, double seconds = 5) {
        for (int i = 0; i < seconds * 60; ++i) {
            if (done()) return true;
            step();
        }
        return done();
    }
};

}  // namespace survivalmenustest
