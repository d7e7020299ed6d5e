/*
 * Scrolls one tall image behind a fixed frame. A drag moves the image directly and leaves behind a
 * whole-pixel speed, which the per-frame glide spends until it falls to 1 or the image meets a
 * limit. Drag and glide both go through moveContent, so the same limits bind them.
 */
#include "game/pages/AntoPedia.h"

#include <algorithm>
#include <cmath>

#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/pages/OptionPage.h"

using namespace engine;

namespace {
// The fastest glide a drag can hand on, in pixels per frame. From 30 the glide moves 29, then 28,
// down to 1: 435 pixels if no limit stops it.
constexpr int32_t kMaxGlide = 30;
}

Scene* AntoPedia::scene() {
    Scene* scene = sceneWithPage<AntoPedia>("AntoPedia");
    if (scene) scene->addChild(AntoPediaPageScene::create());
    return scene;
}

AntoPedia* AntoPedia::create() {
    return createWithInit<AntoPedia>();
}

bool AntoPedia::init() {
    if (!initPage()) return false;
    PlatformCalls::bannerAdShowCall();
    freeGiftBannerStyle.iconX = 0.3f;
    activateAntoPediaMenuCoinAnimation();
    loadingBackgroundCall();
    AntoPediaBottomCall();
    scrollVelocity = 0;
    schedule(&AntoPedia::glide);
    return true;
}

void AntoPedia::activateAntoPediaMenuCoinAnimation() {
    addCoinDisplay(kCoinLabelTag, 0.865f, 0.2f);
}

void AntoPedia::loadingBackgroundCall() {
    addPageSprite("zenqo-v2-0-ui-antpedia-back-bg.png", at(0.5f, 0.5f), 0);
    // It starts 0.01 H below the bottom limit; the limits hold from the first drag on.
    contentImage = addPageSprite("zenqo-v2-0-ui-antpedia-bar.png", at(0.5f, -0.27f), 2);
    addPageSprite("zenqo-v2-0-ui-antpedia-bg.png", at(0.5f, 0.5f), 10);
    addPageSprite("zenqo-v2-0-ui-title-ant-o-pedia.png", at(0.5f, 0.865f), 10);
    addDownBar(10);
}

void AntoPedia::AntoPediaBottomCall() {
    addBottomBar({.backTag = kBackTag, .freeGiftTag = kFreeGiftTag, .z = 11});
}

float AntoPedia::bottomLimit() {
    return -0.26f * winSize().height;
}

float AntoPedia::topLimit() {
    return 1.24f * winSize().height;
}

bool AntoPedia::moveContent(float dy) {
    if (!contentImage) return false;
    const float y = contentImage->getPositionY() + dy;
    // In a window 1000 high the centre stays between -260 and 1240. A move that lands exactly on a
    // limit does not count as stopped.
    const float clamped = std::clamp(y, bottomLimit(), topLimit());
    contentImage->setPositionY(clamped);
    return clamped != y;
}

bool AntoPedia::touchBegan(Touch* touch) {
    lastTouch = touch->getLocation();
    // Catches a running glide. With the speed at zero the glide stays idle under a resting finger,
    // so isDragging can wait for the first move.
    scrollVelocity = 0;
    return true;
}

void AntoPedia::touchMoved(Touch* touch) {
    const Vec2 p = touch->getLocation();
    // Truncated toward zero in both directions: 2.7 becomes 2 and -2.7 becomes -2.
    scrollVelocity = static_cast<int32_t>(std::trunc(p.y - lastTouch.y));
    moveContent(static_cast<float>(scrollVelocity));
    lastTouch = p;
    isDragging = true;
    // Only the speed handed to the glide is limited, not the drag itself.
    scrollVelocity = std::clamp(scrollVelocity, -kMaxGlide, kMaxGlide);
}

void AntoPedia::touchEnded(Touch*) {
    isDragging = false;
}

void AntoPedia::glide(float) {
    if (isDragging || std::abs(scrollVelocity) <= 1) return;
    scrollVelocity += scrollVelocity > 0 ? -1 : 1;
    if (moveContent(static_cast<float>(scrollVelocity))) scrollVelocity = 0;
}

void AntoPedia::buttonEffectFunction(Ref* sender) {
    auto* item = dynamic_cast<Node*>(sender);
    if (!item) return;
    switch (item->getTag()) {
        case kBackTag:
            leavePageFor(&OptionPage::scene);
            break;
        case kFreeGiftTag:
            Sounds::itemOtherButtonTapped();
            callFreeGiftPage();
            break;
        default:
            break;
    }
}

void AntoPedia::backKeyAction() {
    leavePageFor(&OptionPage::scene);
}
