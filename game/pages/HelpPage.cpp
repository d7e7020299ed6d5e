/*
 * Runs a paged help screen: a derived class supplies the look and buildPage, and this code adds
 * the backdrop, counter, buttons and paging. Buttons and swipes end in the same two methods, which
 * step currentPage and let pageSelection rebuild the layer. Page elements come from tables through
 * addElement, which makes a node, scales it, fits a text to the window and places it.
 */
#include "game/pages/HelpPage.h"

#include <algorithm>
#include <string>

#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/pages/MenuPanel.h"

using namespace engine;

namespace {

constexpr const char* kPagingButtonImage = "zenqo-v2-0-ui-help-back-btn.png";
// The margin that a text keeps from the window's sides and the counter from the paging buttons, in
// fractions of the window's width.
constexpr float kScreenMargin = 0.01f;

// A text too wide for its place is narrowed (uniformly) so that it ends inside the window.
void keepOnScreen(Node* text, float x) {
    const float width = MenuPage::winSize().width;
    const float half = 0.5f * text->getContentSize().width * text->getScaleX();
    // The text is placed by its centre, so half its width must fit on the nearer side. At x = 0.3
    // in a window 1000 wide the room is 290; a half width of 400 is scaled by 290 / 400 = 0.725.
    // Without positive room the scale is left alone, since it would become zero or negative.
    const float room = (std::min(x, 1 - x) - kScreenMargin) * width;
    if (half > room && room > 0) text->setScale(text->getScaleX() * room / half);
}

// The page counter, at 0.49 W, is narrowed when it would run under the previous (0.3 W) or the next
// (0.7 W) button.
void keepClearOfPagingButtons(Node* counter) {
    // Created just to measure the button's width; it is not added to the layer.
    Sprite* button = Sprite::create(kPagingButtonImage);
    if (!button) return;
    const float width = MenuPage::winSize().width;
    // The previous button is the nearer one, so its side sets the room for both. Half a button is
    // lost on either side, one whole width together: in a window 1000 wide with buttons drawn 100
    // wide, 360 - 100 = 260 remains.
    const float room =
        2 * (0.49f - 0.3f - kScreenMargin) * width - button->getContentSize().width * pageScaleX();
    const float drawn = counter->getContentSize().width * counter->getScaleX();
    if (drawn > room && room > 0) {
        const float narrowed = room / drawn;
        // Both axes take the same factor, so a scale that differs between them keeps its
        // proportion.
        counter->setScale(counter->getScaleX() * narrowed, counter->getScaleY() * narrowed);
    }
}

}  // namespace

bool HelpPage::initHelpPage(const HelpLook& look) {
    if (!initPage()) return false;
    // Stored before anything is built, because loadSprite and loadMenu read the look.
    helpLook = look;
    PlatformCalls::bannerAdHideCall();
    backKeyClosesOfferWall = false;
    currentPage = 1;
    loadSprite();
    buildPage(1);
    loadMenu();
    return true;
}

void HelpPage::loadSprite() {
    addPageSprite(helpLook.backdropImage, at(0.5f, 0.5f), 0);
    addPageSprite("zenqo-v2-0-ui-page-bar-show.png", at(0.5f, 0.968f), 1);
    pageLabel = LabelBMFont::create("Page 1/" + std::to_string(helpLook.pageCount), "oxu-wave-text.fnt");
    if (!pageLabel) return;
    pageLabel->setAnchorPoint({0.5f, 0.5f});
    setPageScale(pageLabel);
    // Has to follow setPageScale: it measures the width at the current scale and then reduces that
    // scale.
    keepClearOfPagingButtons(pageLabel);
    pageLabel->setPosition(at(0.49f, 0.974f));
    addChild(pageLabel, 2);
}

void HelpPage::loadMenu() {
    struct Button {
        int tag;
        const char* image;
        bool flipped;
        float x;
        void (HelpPage::*callback)(Ref*);
    };
    const Button buttons[3] = {
        {kPreviousTag, kPagingButtonImage, false, 0.3f, &HelpPage::changeHelpPageWhenPreviousButtonIsTapped},
        {kNextTag, kPagingButtonImage, true, 0.7f, &HelpPage::changeHelpPageWhenNextButtonIsTapped},
        {kCloseTag, "zenqo-v2-0-ui-help-close-btn.png", false, 0.95f,
         &HelpPage::changeSceneWhenCloseButtonIsTapped},
    };
    std::vector<MenuItem*> items;
    for (const Button& b : buttons) {
        MenuItemSprite* item = pressedLookItem(b.image, MenuItem::bind(this, b.callback));
        // A button without its picture is left out; the others keep their places, as each has its
        // own x.
        if (!item) continue;
        if (b.flipped) {
            // One picture serves both paging buttons. Next mirrors it in the normal and the
            // pressed look, or the button would turn round while pressed.
            for (Node* picture : {item->getNormalImage(), item->getSelectedImage()})
                if (auto* sprite = dynamic_cast<Sprite*>(picture)) sprite->setFlipX(true);
        }
        item->setTag(b.tag);
        setPageScale(item);
        item->setPosition(at(b.x, 0.97f));
        items.push_back(item);
    }
    addMenu(items, 500);
}

void HelpPage::pageSelection() {
    if (currentPage < 1 || currentPage > helpLook.pageCount) return;
    // The pressed menu is among the children; the engine keeps it alive until its call-back returns.
    removeAllChildrenWithCleanup(true);
    // The old label went with the children. loadSprite sets the new one, so it runs before
    // buildPage, which may write the counter's text.
    pageLabel = nullptr;
    loadSprite();
    loadMenu();
    buildPage(currentPage);
}

void HelpPage::changeHelpPageWhenPreviousButtonIsTapped(Ref*) {
    Sounds::swiped();
    if (--currentPage <= 0) currentPage = helpLook.pageCount;
    pageSelection();
}

void HelpPage::changeHelpPageWhenNextButtonIsTapped(Ref*) {
    Sounds::itemOtherButtonTapped();
    if (++currentPage > helpLook.pageCount) currentPage = 1;
    pageSelection();
}

void HelpPage::changeSceneWhenCloseButtonIsTapped(Ref*) {
    // Once the page is leaving, a further close press or back key does nothing.
    if (!isLeaving()) leavePageFor(helpLook.closeTarget);
}

bool HelpPage::touchBegan(Touch* touch) {
    touchStartPoint = touch->getLocation();
    return true;
}

void HelpPage::touchEnded(Touch* touch) {
    // Window coordinates: a swipe begins above the bottom edge and below the top bar (15/16 of the
    // height at the usual scale) and travels more than a sixteenth of the width, its whole part counted.
    const Vec2 end = touch->getLocation();
    const Size win = winSize();
    const float s = static_cast<float>(scaleForRetinaDevice);
    // With newScaleMultiplier at half of scaleForRetinaDevice, a window of 640 by 960 gives a top
    // of 900 and a threshold of 40.
    const float top = win.height * 900 / (s * 480) * newScaleMultiplier;
    const float threshold = win.width * 40 / (s * 320) * newScaleMultiplier;
    if (!MenuPanel::travelExceeds(end.x - touchStartPoint.x, threshold)) return;
    switch (MenuPanel::swipeInBand(touchStartPoint, end, top, 0, 1, threshold)) {
        case MenuPanel::Gesture::Previous:
            changeHelpPageWhenPreviousButtonIsTapped();
            break;
        case MenuPanel::Gesture::Next:
            changeHelpPageWhenNextButtonIsTapped();
            break;
        default:
            break;
    }
}

void HelpPage::addElement(Node* layer, const HelpElement& e) {
    Node* node = nullptr;
    switch (e.kind) {
        case HelpElement::Kind::Frame:
            node = Sprite::createWithSpriteFrameName(e.what);
            if (!node) log("HelpPage: no frame \"%s\"", e.what);
            break;
        case HelpElement::Kind::Image:
            node = Sprite::create(e.what);
            break;
        case HelpElement::Kind::Text:
            if (LabelTTF* label =
                    LabelTTF::create(e.what, "Arial Rounded MT Bold", e.textSize * newScaleMultiplier)) {
                label->setColor(e.colour);
                node = label;
            }
            break;
    }
    if (!node) return;
    if (auto* sprite = dynamic_cast<Sprite*>(node)) {
        sprite->setFlipX(e.flipX);
        sprite->setFlipY(e.flipY);
    }
    switch (e.scale) {
        case HelpElement::Scale::Mean:
            node->setScale(creatureScale());
            break;
        case HelpElement::Scale::Half:
            node->setScale(creatureScale() / 2);
            break;
        case HelpElement::Scale::Page:
            setPageScale(node);
            break;
    }
    // Comes after the scale is chosen, because it measures the scaled width and overrides the
    // scale if the text is too wide. The width is taken before rotation, so a rotated text is
    // fitted as if it were level.
    if (e.kind == HelpElement::Kind::Text) keepOnScreen(node, e.x);
    node->setRotation(e.rotation);
    node->setPosition(at(e.x, e.y));
    layer->addChild(node, e.z);
}

void HelpPage::addElements(Node* layer, const std::vector<HelpElement>& elements) {
    for (const HelpElement& e : elements)
        addElement(layer, e);
}

void HelpPage::addWeaponCorner(Node* layer, const char* cornerButton) {
    using S = HelpElement::Scale;
    addElements(layer, {
                           image("saw.png", 0.073f, 0.072f, 1).scaled(S::Page),
                           image("bomb.png", 0.93f, 0.072f, 1).scaled(S::Page),
                           image(cornerButton, 0.93f, 0.194f, 1).scaled(S::Page),
                       });
}
