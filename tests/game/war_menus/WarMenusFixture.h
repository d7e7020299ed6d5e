#pragma once

// The War medal and help pages' tests: the page ground with stand-ins for the medal sheet, the help
// pages' frames and images and the wave font.

#include <cstdio>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "tests/game/pages/PageFixture.h"

namespace warmenustest {

// The frames the help pages show, all in one stand-in sheet.
inline const std::vector<std::string>& helpFrames() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid. The sheet is written from this list, so a help page that shows a new frame needs its
    // name here.
    static const std::vector<std::string> frames = {
        "blue-fh-idle-1.png",
        "zenqo-v2-0-char-fireball4.png",
        "sprint-walk1.png",
        "spikey-ant-attack1.png",
        "brute-ant-fh-attack2.png",
        "warant-walk3.png",
        "warant-dead.png",
        "sprint-death.png",
        "brute-ant-mh-walk1.png",
        "brute-ant-lh-walk1.png",
        "brute-death.png",
        "armor-falling-saw3.png",
        "coin-beetle-walk1.png",
        "laprechone-walk1.png",
        "colorful-ladybug-walk1.png",
        "zenqo-v2-0-char-burndeath1.png",
        "zenqo-v2-0-char-burndeath2.png",
        "zenqo-v2-0-char-burndeath4.png",
        "zenqo-v2-0-char-burndeath5.png",
        "zenqo-v2-0-char-burndeath7.png",
        "armor-falling-saw2.png",
        "zenqo-v2-0-char-srfireball3.png",
        "queen-walk-fh2.png",
        "queen-walk-mh2.png",
        "wave1.png",
        "queen-wave-mh3.png",
    };
    return frames;
}

class WarMenusTest : public pagetest::PageTest {
protected:
    // The base set-up goes first because the art is written through helpers it provides; all files
    // are in place when the test body starts.
    void SetUp() override {
        PageTest::SetUp();
        writeWarMenusArt();
    }

    // A bitmap font of every printable ASCII character, each a 6 x 8 block `advance` apart.
    void writeTextFont(const std::string& fnt, int advance = 7) {
        // The page image takes the font's name with the ending changed: oxu-wave-text.fnt gets
        // oxu-wave-text.png. The descriptor must name the same file.
        const std::string page = fnt.substr(0, fnt.rfind('.')) + ".png";
        // One row of 95 cells, each 8 pixels wide, makes 760 x 8. The scaleW and scaleH written
        // below must agree with this size.
        writeImage(page, 8 * 95, 8);
        std::ofstream out(assets() / fnt);
        out << "info face=\"Text\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
               "padding=0,0,0,0 spacing=0,0\n"
               "common lineHeight=10 base=8 scaleW="
            << 8 * 95 << " scaleH=8 pages=1 packed=0\npage id=0 file=\"" << page << "\"\nchars count=95\n";
        // Codes 32 to 126, with the cell found from the code: 'A' is 65, so x = 8 * 33 = 264. The
        // total must stay equal to the 95 in the chars count. At the default advance of 7, four
        // characters move the pen 28.
        for (int c = 32; c < 127; ++c)
            out << "char id=" << c << " x=" << 8 * (c - 32)
                << " y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=" << advance << " page=0 chnl=15\n";
    }

    void writeWarMenusArt() {
        writeStandInArt();
        // Each row is a file name, width and height.
        for (const auto& [name, w, h] : std::vector<std::tuple<std::string, int, int>>{
                 {"zenqo-v2-0-ui-store-bar.png", 470, 100},
                 {"zenqo-v2-0-ui-store-icon-box.png", 86, 86},
                 {"zenqo-v2-0-ui-help-back-btn.png", 70, 70},
                 {"zenqo-v2-0-ui-help-close-btn.png", 64, 64},
                 {"zenqo-v2-0-ui-page-bar.png", 420, 64},
                 {"zenqo-v2-0-ui-page-bar-show.png", 300, 56},
                 {"zenqo-v2-0-ui-cancel-btn-text.png", 170, 60},
                 {"zenqo-v2-0-ui-buy-btn.png", 150, 60},
                 {"zenqo-v2-0-ui-achieve-box.png", 440, 110},
                 {"zenqo-v2-0-ui-medal-icon.png", 60, 60},
                 {"war-bg-2.png", 64, 96},
                 {"saw.png", 90, 90},
                 {"bomb.png", 90, 90},
                 {"super-fireball.png", 60, 110},
                 {"super-fireballhalf.png", 60, 110},
                 {"aarrow-1.png", 80, 80},
                 {"arrow-2.png", 80, 80},
                 {"zenqo-v2-0-ui-timeline-bar-1.png", 420, 36},
                 {"zenqo-v2-0-ui-timeline-bar-2.png", 400, 24},
                 {"saw-slice.png", 120, 60},
                 {"bomb-blast.png", 150, 150},
             })
            writeImage(name, w, h);
        std::vector<std::string> medal;
        for (const char* pattern :
             {"zenqo-v2-0-ui-main-medal-%d.png", "zenqo-v2-0-ui-main-medal-locked-%d.png",
              "zenqo-v2-0-ui-medal-title-%d.png", "zenqo-v2-0-ui-sub-medal-%d.png"}) {
            // Four patterns times seven medals give 28 frame names, numbered from 1.
            for (int i = 1; i <= 7; ++i) {
                // The longest name here has 37 characters, so 64 leaves room; snprintf would cut
                // off a longer one, and its frame would then be missing under the full name.
                char name[64];
                std::snprintf(name, sizeof name, pattern, i);
                medal.push_back(name);
            }
        }
        writeSheet("zenqo-v2-0-ui-medal-objects.plist", medal, 100, 115);
        writeSheet("help-frames.plist", helpFrames(), 40, 40);
        writeTextFont("oxu-wave-text.fnt");
    }

    // A fresh window of this size, nothing loaded, no scene yet.
    void freshWindow(float width, float height) {
        // The reset comes before the other two calls so that it cannot undo the drawing switch or
        // the window size.
        engine::Director::shared().reset();
        engine::Director::shared().setDrawingEnabled(false);
        engine::Director::shared().setWinSize({width, height});
        // Drops what was loaded, not the files, so the next page reads its art again.
        gametest::forgetLoadedAssets();
    }

    // Moves the touch numbered nextTouch in the base fixture, so it belongs between touchDown and
    // touchUp.
    void touchMove(engine::Vec2 at) {
        engine::Director::shared().getTouchDispatcher().touchMoved(nextTouch, at);
    }
    // A touch from `from` to `to` (window GL points).
    void drag(engine::Vec2 from, engine::Vec2 to) {
        // No move is sent in between: the page sees only where the touch began and ended. A test
        // that needs the finger followed on its way calls touchMove itself.
        touchDown(from);
        touchUp(to);
    }
};

}  // namespace warmenustest
