#pragma once

#include "engine/scene/Scene.h"
#include "game/pages/HelpPage.h"

// The Survival help page: four illustrated pages (the foods and their lives, the ants, the bonus flies
// with the ladybugs and the snail, the weapons with the food shield), opened from the Survival selection
// page's help button, with the help pages' paging (4 wraps to 1 and 1 to 4); close and the back key
// return to the Survival selection page.
class SurvivalHelp : public HelpPage {
public:
    static engine::Scene* scene();
    static SurvivalHelp* create();
    bool init() override;

    // The page builders: each sets the counter, then adds its pictures and texts.
    void survivalHelpPageNumber_1();
    void survivalHelpPageNumber_2();
    void survivalHelpPageNumber_3();
    void survivalHelpPageNumber_4();

    int getHelpPageNumber() const { return helpPageNumber; }

protected:
    void buildPage(int page) override;

private:
    // This page's name for the page shown.
    int& helpPageNumber = currentPage;
};
