#pragma once

#include "engine/scene/Scene.h"
#include "game/pages/MenuPage.h"

// The promotion page of the sibling game: one picture fills the window and a tap anywhere on it goes to
// the sibling game (or its store link); the back button in the lower left corner returns to the home
// page on its mode buttons. It takes no back key.
class OXUclassicAd : public MenuPage {
public:
    static engine::Scene* scene();
    static OXUclassicAd* create();
    bool init() override;

    void touchEnded(engine::Touch* touch) override;
    void backCallBack(engine::Ref* sender);
    // A tap on the picture: the button cue, then the store link (identity 1) or the sibling game.
    void appStoreCall_ios6();

    int getSiblingIdentity() const { return siblingIdentity; }

private:
    int siblingIdentity = 0;
};
