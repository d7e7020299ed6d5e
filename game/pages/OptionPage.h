#pragma once

#include "engine/scene/Scene.h"
#include "engine/ui/MenuItem.h"
#include "game/pages/MenuPage.h"

// The options page, opened from the home page's options stone. A box drops in from above the window
// and holds the music and sound switches and the buttons for user support, the encyclopedia and the
// credits; the bottom bar has back (to the home page) and the free-gift button. The switches write
// their settings at once and change only the volumes; the page keeps no state of its own.
class OptionPage : public MenuPage {
public:
    static engine::Scene* scene();
    static OptionPage* create();
    ~OptionPage() override;
    bool init() override;

    void buttonEffectFunction(engine::Ref* sender) override;
    // The pop-up cue, 0.2 s after the build.
    void popUpTitle();
    // Flip "isMusicBgOff" or "isFXBgOff" and show the switch's new picture on `item`.
    void musicButtonPressed(engine::MenuItemSprite* item);
    void fxButtonPressed(engine::MenuItemSprite* item);

    // The box, once built (null without its image).
    engine::Sprite* getBox() const { return box; }

    static constexpr int kMusicTag = 1;
    static constexpr int kSoundTag = 2;
    static constexpr int kUserSupportTag = 6;
    static constexpr int kEncyclopediaTag = 7;
    static constexpr int kCreditsTag = 8;
    static constexpr int kBackTag = 9;
    static constexpr int kFreeGiftTag = 10;

protected:
    void backKeyAction() override;

private:
    void optionPageBackgroundCall();
    void optionMenuCall();
    void optionBottomCall();

    engine::Sprite* box = nullptr;
};
