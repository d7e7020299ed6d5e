#pragma once

#include "engine/scene/Scene.h"
#include "game/pages/HelpPage.h"

// The War help page: nine static illustrated pages about War mode, opened from the War selection page's
// help button, with the help pages' paging (9 wraps to 1 and 1 to 9); close and the back key return to
// the War selection page.
class WarModeHelp : public HelpPage {
public:
    static engine::Scene* scene();
    static WarModeHelp* create();
    bool init() override;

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

protected:
    void buildPage(int page) override;
};
