/*
 * Builds a medal banner and lets one action sequence carry it through its whole life, so the
 * caller has nothing to clean up. Positions inside the box are fractions of its size; those on the
 * parent are fractions of the window.
 */
#include "game/app/MedalBanner.h"

#include "engine/actions/Actions.h"
#include "engine/base/Log.h"
#include "engine/core/Director.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "game/app/GameGlobals.h"

using namespace engine;

namespace {
constexpr const char* kBannerFont = "Arial Rounded MT Bold";
}

// Only the box image is essential: an icon or text that cannot be created is left out. Children
// are placed in the box's unscaled content size, because the box's own scale applies to them too.
Node* createMedalBannerBox(const std::string& name, const MedalBannerStyle& style) {
    Sprite* box = Sprite::create("zenqo-v2-0-ui-achieve-box.png");
    if (!box) {
        log("MedalBanner: no banner box; the banner for \"%s\" is not shown", name.c_str());
        return nullptr;
    }
    box->setScale(pageScaleX(), pageScaleY());
    const Size bs = box->getContentSize();
    if (Sprite* icon = Sprite::create("zenqo-v2-0-ui-medal-icon.png")) {
        icon->setPosition(style.iconX * bs.width, style.iconY * bs.height);
        box->addChild(icon, 10);
    }
    if (LabelTTF* title = LabelTTF::create(style.title, kBannerFont, 27 * newScaleMultiplier)) {
        title->setPosition(0.57f * bs.width, 0.62f * bs.height);
        box->addChild(title, 20);
    }
    if (LabelTTF* label = LabelTTF::create(name, kBannerFont, 24 * newScaleMultiplier)) {
        label->setPosition(0.57f * bs.width, 0.38f * bs.height);
        box->addChild(label, 20);
    }
    return box;
}

Node* showMedalBanner(Node* parent, const std::string& name, const MedalBannerStyle& style, int z) {
    if (!parent) return nullptr;
    Node* box = createMedalBannerBox(name, style);
    if (!box) return nullptr;
    const Size win = Director::shared().getWinSize();
    box->setPosition(win.width / 2, 1.2f * win.height);
    parent->addChild(box, z);
    // With the default style this takes 0.3 + 2 + 0.2 = 2.5 s. The last step detaches the box, so
    // the returned pointer should not be relied on after that.
    box->runAction(Sequence::create({MoveTo::create(style.arriveSeconds, {win.width / 2, 0.8f * win.height}),
                                     DelayTime::create(2.0f),
                                     MoveTo::create(style.leaveSeconds, {win.width / 2, 1.2f * win.height}),
                                     CallFunc::create(box, &Node::removeFromParent)}));
    return box;
}
