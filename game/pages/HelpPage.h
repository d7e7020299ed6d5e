#pragma once

#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Geometry.h"
#include "engine/ui/LabelBMFont.h"
#include "game/pages/MenuPage.h"

// The way a mode's help page works: a few fixed illustrated pages under a top bar with the page counter,
// previous (50), next (51) and close (52) buttons at z 500. Previous (the swipe cue) and next (the common
// button cue), or a horizontal swipe begun below the top bar, page through them and wrap at both ends;
// every change rebuilds the whole layer for the new page. Close and the back key (no offer-wall test: a
// help page has no free-gift button) fade back to the mode's selection page. The page hides the banner
// ad, stores nothing and always opens on page 1.
//
// A mode's help page derives from it, gives its look in initHelpPage and builds each page in buildPage,
// mostly from HelpElement tables.
class HelpPage : public MenuPage {
public:
    // A touch that no menu took is claimed; at its end a swipe pages (a cancelled touch never does).
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The backdrop, the top bar and the page counter (pageLabel) on page 1; the counter is narrowed
    // when it would run under the previous or next button.
    void loadSprite();
    // Previous (50), next (51) and close (52) in one menu at z 500.
    void loadMenu();
    // Rebuilds the layer for currentPage: every child removed, then the common part, the menu and the
    // page's elements. Nothing for a page outside 1 to the page count.
    void pageSelection();

    void changeHelpPageWhenPreviousButtonIsTapped(engine::Ref* sender = nullptr);
    void changeHelpPageWhenNextButtonIsTapped(engine::Ref* sender = nullptr);
    void changeSceneWhenCloseButtonIsTapped(engine::Ref* sender = nullptr);

    int getCurrentPage() const { return currentPage; }
    engine::LabelBMFont* getPageLabel() const { return pageLabel; }

    static constexpr int kPreviousTag = 50;
    static constexpr int kNextTag = 51;
    static constexpr int kCloseTag = 52;

    // One picture or text of a help page, placed by its centre in window fractions. Pictures are frames
    // of the frame cache (missing ones logged) or images; texts are in the help font at textSize times
    // newScaleMultiplier. Everything takes the mean of the page scales (the creature scale) unless
    // scaled otherwise; a text too wide for the window at its place is narrowed to end inside it.
    struct HelpElement {
        enum class Kind { Frame, Image, Text };
        enum class Scale { Mean, Half, Page };  // the mean scale, half of it, the page scale
        Kind kind;
        const char* what;  // frame name, image file or text
        float x;
        float y;
        int z;
        engine::Color3B colour{255, 255, 255};
        float textSize = 25;
        float rotation = 0;
        bool flipX = false;
        bool flipY = false;
        Scale scale = Scale::Mean;

        constexpr HelpElement rotated(float degrees) const {
            HelpElement e = *this;
            e.rotation = degrees;
            return e;
        }
        constexpr HelpElement flippedX() const {
            HelpElement e = *this;
            e.flipX = true;
            return e;
        }
        constexpr HelpElement flippedY() const {
            HelpElement e = *this;
            e.flipY = true;
            return e;
        }
        constexpr HelpElement sized(float size) const {
            HelpElement e = *this;
            e.textSize = size;
            return e;
        }
        constexpr HelpElement scaled(Scale s) const {
            HelpElement e = *this;
            e.scale = s;
            return e;
        }
    };
    static constexpr HelpElement frame(const char* name, float x, float y, int z = 0) {
        return {HelpElement::Kind::Frame, name, x, y, z};
    }
    static constexpr HelpElement image(const char* file, float x, float y, int z = 0) {
        return {HelpElement::Kind::Image, file, x, y, z};
    }
    static constexpr HelpElement text(const char* line, engine::Color3B colour, float x, float y,
                                      int z = 20) {
        return {HelpElement::Kind::Text, line, x, y, z, colour};
    }
    static void addElement(engine::Node* layer, const HelpElement& e);
    static void addElements(engine::Node* layer, const std::vector<HelpElement>& elements);
    // The saw, the bomb and the mode's button above the bomb in the bottom corners, at the page scale
    // (z 1).
    static void addWeaponCorner(engine::Node* layer, const char* cornerButton);

protected:
    // What a mode's help page looks like and leads back to.
    struct HelpLook {
        int pageCount;
        const char* backdropImage;
        SceneFactory closeTarget;
    };
    // The whole of a help page's init: the layer, the banner ad hidden, page 1 with the common part and
    // the menu.
    bool initHelpPage(const HelpLook& look);
    // Adds the elements of `page` (1 to the page count), its counter text first.
    virtual void buildPage(int page) = 0;
    void backKeyAction() override { changeSceneWhenCloseButtonIsTapped(); }

    int currentPage = 1;
    engine::Vec2 touchStartPoint;
    engine::LabelBMFont* pageLabel = nullptr;

private:
    HelpLook helpLook{1, "", nullptr};
};
