/*
 * Preloads the sprite sheets and uses the time of an ant's walk as the delay before the home page.
 * init() does all the work in order: sheets first, then the walking animation built from their
 * frames, then the pictures and the ant. Two actions run on the ant side by side, one cycling its
 * frames and one moving it. The end of the movement, not the end of the loading, triggers the
 * change of scene.
 */
#include "game/app/LoadingPage.h"

#include <cstdio>

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/SpriteFrame.h"
#include "engine/scene/TransitionScene.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/pages/HomePage.h"

using namespace engine;

const std::vector<const char*>& LoadingPage::spriteSheets() {
    static const std::vector<const char*> sheets = {
        "zenqo-v2-0-char-blueant.plist",
        "zenqo-v2-0-char-all-ants.plist",
        "zenqo-v2-0-com-bomb.plist",
        "zenqo-v2-0-ui-coin-idle.plist",
        "zenqo-v2-0-char-hole.plist",
        "zenqo-v2-0-char-leaf.plist",
        "zenqo-v2-0-com-foods.plist",
        "zenqo-v2-0-char-wave.plist",
        "zenqo-v2-0-char-superfireball-skull.plist",
        "zenqo-v2-0-char-superfireball-normal.plist",
        "zenqo-v2-0-ui-push-holder.plist",
        "foodFrame.plist",
        "zenqo-v2-0-ui-ant-walking.plist",
    };
    return sheets;
}

Scene* LoadingPage::scene() {
    Scene* s = Scene::create();
    if (LoadingPage* page = create()) s->addChild(page);
    return s;
}

LoadingPage* LoadingPage::create() {
    return createWithInit<LoadingPage>();
}

bool LoadingPage::init() {
    if (!Layer::init()) return false;
    // The sheets must be in the frame cache before walkingAntAnimationInit and the ant sprite
    // below look up their frames by name.
    for (const char* sheet : spriteSheets())
        SpriteFrameCache::shared().addSpriteFramesWithFile(sheet);

    walkingAntAnimationInit();
    loadingBackgroundCall();

    const Size win = Director::shared().getWinSize();
    if (Sprite* loading = Sprite::create("zenqo-v2-0-ui-loading.png")) {
        loading->setScale(creatureScale());
        loading->setPosition(win.width / 2, win.height / 2);
        addChild(loading, 10);
    }

    Sprite* ant = Sprite::createWithSpriteFrameName("zenqo-v2-0-ui-ant-walking-1.png");
    if (!ant) {
        // Without its ant the page still leads on after the walk's time.
        ant = Sprite::create();
    }
    ant->setScale(pageScaleX(), pageScaleY());
    // The walk starts beyond the left edge: in a window 800 wide, x is -80. At z 1 the ant passes
    // in front of the background (0) and behind the bottom bar (2), with the loading picture above
    // them all (10).
    ant->setPosition(-0.1f * win.width, win.height / 7.5f);
    addChild(ant, 1);
    walkingAntAnimationAction(ant);

    const float W = win.width, H = win.height;
    // The divisors of H shape the path: at H = 480 the ant rises from about 64 to 76, then dips to
    // 74 as it leaves at 1.1 W. The callback must stay last, because it replaces the scene this
    // page belongs to.
    ant->runAction(Sequence::create({
        MoveTo::create(1.8f, {0.8f * W, H / 7.45f}),
        MoveTo::create(0.15f, {0.83f * W, H / 6.9f}),
        MoveTo::create(0.15f, {0.85f * W, H / 6.7f}),
        MoveTo::create(0.15f, {0.87f * W, H / 6.5f}),
        MoveTo::create(0.15f, {0.9f * W, H / 6.4f}),
        MoveTo::create(0.15f, {0.93f * W, H / 6.3f}),
        MoveTo::create(0.15f, {1.1f * W, H / 6.5f}),
        CallFunc::create(this, &LoadingPage::homeSceneTransistion),
    }));
    return true;
}

// A missing frame is logged and skipped, which shortens the cycle; all eight frames at 0.1 s each
// give a 0.8 s loop. An animation is stored even when no frame was found, so its user has to check
// for an empty one.
void LoadingPage::walkingAntAnimationInit() {
    std::vector<SpriteFrame*> frames;
    for (int i = 1; i <= 8; ++i) {
        char name[64];
        std::snprintf(name, sizeof name, "zenqo-v2-0-ui-ant-walking-%d.png", i);
        if (SpriteFrame* f = SpriteFrameCache::shared().spriteFrameByName(name)) {
            frames.push_back(f);
        } else {
            log("LoadingPage: no frame \"%s\"", name);
        }
    }
    animations.emplace_back(Animation::create(frames, 0.1f));
}

void LoadingPage::loadingBackgroundCall() {
    const Size win = Director::shared().getWinSize();
    if (Sprite* background = Sprite::create("zenqo-v2-0-ui-main-menu-bg.png")) {
        background->setScale(pageScaleX(), pageScaleY());
        background->setPosition(win.width / 2, win.height / 2);
        addChild(background, 0);
    }
    if (Sprite* bar = Sprite::create("zenqo-v2-0-ui-down-bar.png")) {
        bar->setScale(pageScaleX(), pageScaleY());
        bar->setPosition(win.width / 2, 0.08f * win.height);
        addChild(bar, 2);
    }
}

// Needs walkingAntAnimationInit to have run. Without frames the ant gets no cycle, but its
// movement, and with it the way to the home page, is unaffected.
void LoadingPage::walkingAntAnimationAction(Sprite* ant) {
    if (animations.empty() || animations[0]->getFrames().empty()) return;
    ant->runAction(RepeatForever::create(Animate::create(animations[0].get())));
}

void LoadingPage::homeSceneTransistion() {
    PlatformCalls::moreAppsNotificationCall();
    PlatformCalls::moreNotificationHide();
    if (Scene* home = HomePage::scene()) Director::shared().replaceScene(TransitionFade::create(0.5f, home));
}
