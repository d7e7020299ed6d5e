/*
 * Prepares the ground on which the store tests run and gives them the gestures and look-ups they
 * share. SetUp writes the images, the icon sheet and the page font to disk before the test body
 * starts, so a test can still remove a file before it builds the page. A test then fills the
 * shared settings, calls build() for a page whose box has come to rest, and acts on it through the
 * tap helpers, which turn places in the box into places in the window. Pop-ups and medal banners
 * are found by walking the page's children, by tag or by z-order, so these helpers depend on how
 * the page arranges its nodes.
 */
#pragma once

#include <fstream>
#include <string>
#include <vector>

#include "engine/core/Director.h"
#include "engine/platform/SettingsStore.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/MenuItem.h"
#include "game/store/StorePage.h"
#include "tests/game/pages/PageFixture.h"

namespace storetest {

using engine::SettingsStore;

// The store's tests: the pages' ground, the store's stand-in art, a fresh store page at rest, and the
// rows, tabs and pop-up buttons to press.
class StoreTest : public pagetest::PageTest {
protected:
    void SetUp() override {
        PageTest::SetUp();
        writeStandInArt();
        writeStoreArt();
    }

    void writeStoreArt() {
        // The sizes matter because the page tests work in fractions of them: with a bar 470 wide,
        // a name's area from 0.255 to 0.745 runs from about 120 to 350.
        const std::vector<std::pair<std::string, std::pair<int, int>>> images = {
            {"zenqo-v2-0-ui-selection-box-store.png", {560, 640}},
            {"zenqo-v2-0-ui-title-store.png", {340, 84}},
            {"zenqo-v2-0-ui-store-bar.png", {470, 100}},
            {"zenqo-v2-0-ui-store-icon-box.png", {86, 86}},
            {"zenqo-v2-0-ui-store-btn-bg.png", {124, 58}},
            {"zenqo-v2-0-ui-reward-coin.png", {36, 36}},
            {"zenqo-v2-0-ui-page-bar-show.png", {300, 56}},
            {"zenqo-v2-0-ui-cancel-btn-text.png", {170, 60}},
            {"zenqo-v2-0-ui-buy-btn.png", {150, 60}},
            {"zenqo-v2-0-ui-achieve-box.png", {440, 110}},
            {"zenqo-v2-0-ui-medal-icon.png", {72, 84}},
        };
        for (const auto& [name, size] : images)
            writeImage(name, size.first, size.second);
        // Two images for each tab's button, for example "zenqo-v2-0-ui-war-btn-text-1.png" and the
        // same name ending in 2, eight in all.
        for (const char* word : {"war", "survival", "common", "coins"})
            for (int n : {1, 2})
                writeImage(std::string("zenqo-v2-0-ui-") + word + "-btn-text-" + std::to_string(n) + ".png",
                           114, 50);
        std::vector<std::string> frames;
        // Adds the frame names numbered from 1 to count: a count of 5 gives 1 to 5, not 0 to 4.
        // snprintf cuts a name at 63 characters, which the formats below stay well under.
        auto add = [&frames](const char* format, int count) {
            for (int i = 1; i <= count; ++i) {
                char name[64];
                std::snprintf(name, sizeof name, format, i);
                frames.push_back(name);
            }
        };
        // The counts equal the number of items in each tab of the catalogue, 5, 9, 11 and 4, so a
        // new item needs its frame here too. All 29 go into one sheet.
        add("zenqo-v2-0-ui-store-war-%d.png", 5);
        add("zenqo-v2-0-ui-store-sur-%d.png", 9);
        add("zenqo-v2-0-ui-store-com-%d.png", 11);
        add("zenqo-v2-0-ui-small-coin-pack-%d.png", 4);
        writeSheet("zenqo-v2-0-ui-store-icons.plist", frames);
        writePageFont();
    }

    // The page label's font: "Page", digits and the slash.
    void writePageFont() {
        // Wide enough for the 16 glyphs set 7 apart below: the last begins at 15 * 7 = 105 and
        // ends at 111 of 128.
        writeImage("page-glyphs.png", 128, 8);
        std::ofstream out(assets() / "oxu-wave-text.fnt");
        const std::string glyphs = "Page0123456789/ ";
        out << "info face=\"Page\" size=8 bold=0 italic=0 charset=\"\" unicode=1 stretchH=100 smooth=1 aa=1 "
               "padding=0,0,0,0 spacing=0,0\ncommon lineHeight=10 base=8 scaleW=128 scaleH=8 pages=1 "
               "packed=0\n"
               "page id=0 file=\"page-glyphs.png\"\nchars count="
            << glyphs.size() << "\n";
        // The id is the character's code, 80 for "P", and the place in the string gives the x. A
        // character added to the string therefore gets its entry and is counted in the header
        // without further change.
        for (size_t i = 0; i < glyphs.size(); ++i)
            out << "char id=" << int(glyphs[i]) << " x=" << 7 * i
                << " y=0 width=6 height=8 xoffset=0 yoffset=0 xadvance=7 page=0 chnl=15\n";
    }

    // The first-run values the store relies on: the default skin owned and selected, 100 coins, 5 bombs
    // and 5 saws.
    static void firstRun(int coins = 100) {
        // Writes these five keys and leaves others as they are, so a test may add its own before
        // or after.
        auto& s = SettingsStore::shared();
        s.setBool("NORMALBOMBANDSAW", true);
        s.setBool("NORMALBOMBANDSAWSELECTED", true);
        s.setInt("NUMBEROFCOINS", coins);
        s.setInt("Bomb", 5);
        s.setInt("Saw", 5);
        // Leaves nothing pending, so that a later look at hasPendingChanges() speaks only of what
        // the page itself has changed.
        s.flush();
    }

    // A fresh store page, shown with its box at rest.
    StorePage* build() {
        show(StorePage::scene());
        // The box starts to drop at 0.4 s and is at rest by 1.15 s. A place worked out earlier
        // would be that of a moving box, and a tap there could miss its row.
        step(framesFor(1.15));
        return runningPage<StorePage>();
    }

    // Depends on where the box stands at the moment of the call, so the result holds only while
    // the box does not move.
    static engine::Vec2 inWindow(StorePage* page, engine::Vec2 boxPoint) {
        return page->getSelectionBox()->convertToWorldSpace(boxPoint);
    }
    // A bar's position is in the box's space, hence the conversion. During a slide this gives the
    // bar's place at that moment, not its resting place.
    static engine::Vec2 rowCentre(StorePage* page, int row) {
        return inWindow(page, page->getRowBar(row)->getPosition());
    }
    void tapRow(StorePage* page, int row) { tap(rowCentre(page, row)); }
    void tapTab(StorePage* page, StoreTab tab) { tapNode(page->getTabToggle(tab)); }
    void tapNext(StorePage* page) { tapNode(page->getNextArrow()); }

    // Null when no pop-up is open, which the tests use as their sign that a tap opened nothing.
    static engine::Node* popUp(StorePage* page) { return page->getChildByTag(StorePage::kPopUpTag); }
    // The texts of the pop-up's label and the number of its buttons.
    static std::string popUpText(StorePage* page) {
        engine::Node* box = popUp(page);
        // An empty text stands both for no pop-up and for a pop-up without a label of its own. A
        // test that must tell them apart asks popUp() first.
        if (!box) return "";
        for (const auto& child : box->getChildren())
            if (auto* label = dynamic_cast<engine::LabelTTF*>(child.get())) return label->getString();
        return "";
    }
    static engine::Menu* popUpMenu(StorePage* page) {
        engine::Node* box = popUp(page);
        if (!box) return nullptr;
        for (const auto& child : box->getChildren())
            if (auto* menu = dynamic_cast<engine::Menu*>(child.get())) return menu;
        return nullptr;
    }
    // Presses button k of the open pop-up (0: OK or Cancel, 1: Buy) once it has grown.
    void pressPopUp(StorePage* page, size_t k) {
        // Lets the pop-up grow first, so that the button is pressed where it comes to rest.
        step(framesFor(0.2));
        engine::Menu* menu = popUpMenu(page);
        // A failed ASSERT leaves only this helper, not the test that called it. Both checks come
        // before the index is used, so a missing menu or button ends as a test failure and not as
        // a bad access.
        ASSERT_NE(menu, nullptr) << "no pop-up";
        ASSERT_LT(k, menu->getChildren().size());
        tapNode(menu->getChildren()[k].get());
    }

    // The names on the medal banners that the page shows.
    static std::vector<std::string> bannerNames(StorePage* page) {
        std::vector<std::string> names;
        for (const auto& child : page->getChildren()) {
            // The z-order of 100 is what marks a banner among the page's children, so another
            // child put at 100 would have its labels read as names too.
            if (child->getZOrder() != 100) continue;
            for (const auto& part : child->getChildren())
                if (auto* label = dynamic_cast<engine::LabelTTF*>(part.get()))
                    if (label->getString() != "Medal Unlocked !!!") names.push_back(label->getString());
        }
        return names;
    }

    // A key that was never set counts as 0 coins.
    static int coins() { return SettingsStore::shared().getInt("NUMBEROFCOINS", 0); }
};

}  // namespace storetest
