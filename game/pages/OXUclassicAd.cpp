/*
 * Shows one of two pictures and sends a tap to one of two platform calls, both chosen by the
 * identity that init reads once and keeps. Touches that the back button's menu does not take end
 * in touchEnded, which passes them on wherever they lie.
 */
#include "game/pages/OXUclassicAd.h"

#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/pages/HomePage.h"

using namespace engine;

Scene* OXUclassicAd::scene() {
    return sceneWithPage<OXUclassicAd>("OXUclassicAd");
}

OXUclassicAd* OXUclassicAd::create() {
    return createWithInit<OXUclassicAd>();
}

bool OXUclassicAd::init() {
    hasBackKey = false;
    if (!initPage()) return false;
    siblingIdentity = PlatformCalls::oxuClassicIdentity();
    // Cleared on entry, so it becomes true only if this page's back button is pressed.
    isTappedBackButtonFromSelectionScene = false;
    addPageSprite(siblingIdentity == 1 ? "oxuclassicad1.jpg" : "oxuclassicad2.jpg", at(0.5f, 0.5f), 0);
    if (MenuItemSprite* back = pressedLookItem("zenqo-v2-0-ui-bottom-back-btn.png",
                                               MenuItem::bind(this, &OXUclassicAd::backCallBack))) {
        setPageScale(back);
        // Its scaled lower left corner 5 pixels from the window's left edge, on its bottom edge.
        const Size own = back->getContentSize();
        // Half the scaled size offsets the button's centre: 60 wide at scale 2 gives x = 65, its
        // left edge at 5.
        back->setPosition({own.width / 2 * pageScaleX() + 5, own.height / 2 * pageScaleY()});
        addMenu({back}, 1);
    }
    PlatformCalls::bannerAdHideCall();
    return true;
}

void OXUclassicAd::backCallBack(Ref*) {
    // The home page then opens on its mode buttons.
    isTappedBackButtonFromSelectionScene = true;
    // The flag is set before this call because the home scene is built inside it.
    leavePageFor(&HomePage::scene);
}

void OXUclassicAd::touchEnded(Touch*) {
    appStoreCall_ios6();
}

void OXUclassicAd::appStoreCall_ios6() {
    Sounds::itemOtherButtonTapped();
    if (siblingIdentity == 1) {
        PlatformCalls::appStoreCall_obj();
    } else {
        PlatformCalls::oxuClassicOpen(siblingIdentity);
    }
}
