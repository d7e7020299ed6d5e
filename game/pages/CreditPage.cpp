/*
 * Scrolls the credits image by a scheduled per-frame step and lets a finger take over: a touch
 * unschedules the step, a drag moves the image by the finger's travel, and the touch's end
 * schedules the step again. Whether the step is scheduled is the sole record of scrolling or being
 * held, and isScrolling reads just that.
 */
#include "game/pages/CreditPage.h"

#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/pages/OptionPage.h"

using namespace engine;

Scene* CreditPage::scene() {
    Scene* scene = sceneWithPage<CreditPage>("CreditPage");
    if (scene) scene->addChild(CreditPageScene::create());
    return scene;
}

CreditPage* CreditPage::create() {
    return createWithInit<CreditPage>();
}

bool CreditPage::init() {
    if (!initPage()) return false;
    // This page never opens the offer wall.
    backKeyClosesOfferWall = false;
    PlatformCalls::bannerAdHideCall();
    loadingBackgroundCall();
    creditBottomCall();
    schedule(&CreditPage::updatePos);
    Sounds::PlayBackGroundMenuMusicCredit();
    return true;
}

void CreditPage::loadingBackgroundCall() {
    addPageSprite("zenqo-v2-0-ui-antpedia-back-bg.png", at(0.5f, 0.5f), 0);
    // At z 2 the text passes over the back picture (z 0) and under the frame and title (z 10).
    contentImage = addPageSprite("zenqo-v2-0-ui-credits-text.png", at(0.5f, -0.9f), 2);
    addPageSprite("zenqo-v2-0-ui-antpedia-bg.png", at(0.5f, 0.5f), 10);
    addPageSprite("zenqo-v2-0-ui-title-credits.png", at(0.5f, 0.88f), 10);
    addDownBar(10);
}

void CreditPage::creditBottomCall() {
    addBottomBar({.backTag = kBackTag, .z = 11});
}

float CreditPage::wrapHeight() const {
    // The half height is the image's own, unscaled.
    const float half = contentImage ? contentImage->getContentSize().height / 2 : 0;
    // An image 1000 high in a window 800 high wraps once its centre passes 720 + 500 = 1220.
    return 0.9f * winSize().height + half;
}

void CreditPage::updatePos(float) {
    if (!contentImage) return;
    contentImage->setPositionY(contentImage->getPositionY() + speedFactor * 1.5f);
    // A drag has no limits of its own: an image pulled above the wrap height stays there until the
    // first step after release sends it back below.
    if (contentImage->getPositionY() > wrapHeight()) contentImage->setPosition(at(0.5f, -1.1f));
}

bool CreditPage::isScrolling() const {
    return isScheduled(&CreditPage::updatePos);
}

bool CreditPage::touchBegan(Touch* touch) {
    unschedule(&CreditPage::updatePos);
    lastTouch = touch->getLocation();
    return true;
}

void CreditPage::touchMoved(Touch* touch) {
    const Vec2 p = touch->getLocation();
    if (contentImage) contentImage->setPositionY(contentImage->getPositionY() + (p.y - lastTouch.y));
    lastTouch = p;
}

void CreditPage::touchEnded(Touch*) {
    schedule(&CreditPage::updatePos);
}

void CreditPage::touchCancelled(Touch*) {
    // A touch the system takes away lets go of the credits as a lifted finger does.
    schedule(&CreditPage::updatePos);
}

void CreditPage::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    // Shares the back key's path, so the button restores the menu music too.
    if (item && item->getTag() == kBackTag) backKeyAction();
}

void CreditPage::backKeyAction() {
    Sounds::PlayBackGroundMenuMusic();
    leavePageFor(&OptionPage::scene);
}
