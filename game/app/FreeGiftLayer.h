#pragma once

#include "engine/scene/Layer.h"
#include "game/app/MedalBanner.h"

// A page with a free-gift button: it opens the host's offer wall, waits for the notification "test" of
// a completed free gift, collects the waiting points as coins, counts them towards the DONATION
// sub-medal and refreshes its coin counter. Ten pages derive from it; each sets its coin-label tag and
// banner style in its init.
//
// The page observes "test" only while it waits for a gift and while it is in the running scene: it
// stops observing when it leaves the scene or is destroyed, so a later "test" never reaches a page that
// is gone. A page that stops waiting without its gift restores the music it muted (unless it is switched
// off).
class FreeGiftLayer : public engine::Layer {
public:
    ~FreeGiftLayer() override;

    // The free-gift button was pressed: mute the music (unless switched off), open the offer wall and
    // observe "test".
    void callFreeGiftPage();
    // The observer of "test": restore the music, collect the waiting points, credit them and stop
    // observing.
    void notificationSelector(engine::Ref* object = nullptr);
    // Awards DONATION when the free-gift coins exceed 99, and then completes the Miser group.
    void checkDonation();
    // For the page's back-key handler: when the offer wall shows, asks the host to close it and answers
    // true (the handler then does nothing else).
    bool closeOfferWallWithBackKey();
    // The home page collects waiting points every time it is built (no music step, no observation).
    void collectWaitingPointsOnBuild();

    bool isObservingFreeGift() const;
    void onExit() override;

protected:
    // Tag of the page's coin label (a child of the page), or -1 for a page without one.
    int freeGiftCoinLabelTag = -1;
    MedalBannerStyle freeGiftBannerStyle;

private:
    void creditFreeGiftCoins(int coins);
    // Music volume back to 1, unless "isMusicBgOff".
    static void restoreMusic();
    // Stops waiting for a gift: stops observing "test" and restores the music, when it was waiting.
    void stopObservingFreeGift();
};
