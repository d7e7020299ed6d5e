#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "game/pages/MenuPage.h"

// The War help page: nine static illustrated pages about War mode, opened from the War selection page's
// help button. Previous and next buttons, or a horizontal swipe below the top bar, page through them
// (9 wraps to 1 and 1 to 9); every change rebuilds the whole layer for the new page. Close and the back
// key (no offer-wall test: the page has no free-gift button) return to the War selection page. The page
// hides the banner ad, stores nothing and always opens on page 1.
class WarModeHelp : public MenuPage {
public:
    static engine::Scene* scene();
    static WarModeHelp* create();
    bool init() override;

    // A touch that no menu took is claimed; at its end a swipe pages (a cancelled touch never does).
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The background, the page bar and the page counter (pageLabel).
    void loadSprite();
    // Previous (50), next (51) and close (52) in one menu at z 500.
    void loadMenu();
    // Rebuilds the layer for currentPage: every child removed, then the shared sprites, the menu and the
    // page's elements. Nothing for a page outside 1 to 9.
    void pageSelection();

    void changeHelpPageWhenPreviousButtonIsTapped(engine::Ref* sender = nullptr);
    void changeHelpPageWhenNextButtonIsTapped(engine::Ref* sender = nullptr);
    void changeSceneWhenCloseButtonIsTapped(engine::Ref* sender = nullptr);

    // The page builders: each sets the counter, then adds its elements.
    void warHelpPageNumber_1();
    void warHelpPageNumber_2();
    void warHelpPageNumber_3();
    void warHelpPageNumber_4();
    void warHelpPageNumber_5();
    void warHelpPageNumber_6();
    void warHelpPageNumber_7();
    void warHelpPageNumber_8();
    void warHelpPageNumber_9();

    int getCurrentPage() const { return currentPage; }
    engine::LabelBMFont* getPageLabel() const { return pageLabel; }

    static constexpr int kPreviousTag = 50;
    static constexpr int kNextTag = 51;
    static constexpr int kCloseTag = 52;

protected:
    void backKeyAction() override { changeSceneWhenCloseButtonIsTapped(); }

private:
    int currentPage = 1;
    engine::Vec2 touchStartPoint;
    engine::LabelBMFont* pageLabel = nullptr;
};
