#pragma once

#include "engine/base/Geometry.h"
#include "engine/scene/Scene.h"
#include "engine/ui/LabelBMFont.h"
#include "game/pages/MenuPage.h"

// The Survival help page: four illustrated pages (the foods and their lives, the ants, the bonus flies
// with the ladybugs and the snail, the weapons with the food shield), opened from the Survival selection
// page's help button. Previous and next buttons, or a horizontal swipe below the top bar, page through
// them (4 wraps to 1 and 1 to 4); every change rebuilds the whole layer for the new page. Close and the
// back key return to the Survival selection page. The page hides the banner ad and always opens on page 1.
class SurvivalHelp : public MenuPage {
public:
    static engine::Scene* scene();
    static SurvivalHelp* create();
    bool init() override;

    // A touch that no menu took is claimed; at its end a swipe pages.
    bool touchBegan(engine::Touch* touch) override;
    void touchEnded(engine::Touch* touch) override;

    // The backdrop, the top bar and the page counter (pageLabel).
    void loadSprite();
    // Previous (50), next (51) and close (52) in one menu at z 500.
    void loadMenu();
    // Rebuilds the layer for helpPageNumber: every child removed, then the common part, the menu and the
    // page's pictures and texts. Nothing for a page outside 1 to 4.
    void pageSelection();

    void changeHelpPageWhenPreviousButtonIsTapped(engine::Ref* sender = nullptr);
    void changeHelpPageWhenNextButtonIsTapped(engine::Ref* sender = nullptr);
    void changeSceneWhenCloseButtonIsTapped(engine::Ref* sender = nullptr);

    // The page builders: each sets the counter, then adds its pictures and texts.
    void survivalHelpPageNumber_1();
    void survivalHelpPageNumber_2();
    void survivalHelpPageNumber_3();
    void survivalHelpPageNumber_4();

    int getHelpPageNumber() const { return helpPageNumber; }
    engine::LabelBMFont* getPageLabel() const { return pageLabel; }

    static constexpr int kPreviousTag = 50;
    static constexpr int kNextTag = 51;
    static constexpr int kCloseTag = 52;

protected:
    void backKeyAction() override { changeSceneWhenCloseButtonIsTapped(); }

private:
    int helpPageNumber = 1;
    engine::Vec2 touchStartPoint;
    engine::LabelBMFont* pageLabel = nullptr;
};
