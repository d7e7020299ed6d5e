#include "game/survival_menus/SurvivalHelp.h"

#include <cmath>
#include <vector>

#include "engine/base/Color.h"
#include "engine/base/Log.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "game/app/GameGlobals.h"
#include "game/app/PlatformCalls.h"
#include "game/app/Sounds.h"
#include "game/survival_menus/SurvivalSelection.h"

using namespace engine;

namespace {

constexpr const char* kTextFont = "Arial Rounded MT Bold";
constexpr Color3B kOrange{255, 100, 0};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kRed{255, 0, 0};
constexpr const char* kPlate = "zenqo-v2-o-com-plate.png";

// One picture or text of a help page, placed by its centre in window fractions.
struct HelpElement {
    enum class Kind { Frame, Image, Text };
    enum class Scale { Page, Mean, Half };
    Kind kind;
    const char* what;  // frame name, image file or text
    float x;
    float y;
    int z;
    Scale scale = Scale::Mean;
    Color3B colour = kOrange;
    float rotation = 0;
    bool flipX = false;
    bool flipY = false;
};

HelpElement frame(const char* name, float x, float y, HelpElement::Scale scale = HelpElement::Scale::Mean,
                  int z = 0) {
    return {HelpElement::Kind::Frame, name, x, y, z, scale};
}
HelpElement image(const char* file, float x, float y, HelpElement::Scale scale = HelpElement::Scale::Mean,
                  int z = 0) {
    return {HelpElement::Kind::Image, file, x, y, z, scale};
}
HelpElement text(const char* line, Color3B colour, float x, float y) {
    return {HelpElement::Kind::Text, line, x, y, 20, HelpElement::Scale::Mean, colour};
}
HelpElement turned(HelpElement e, float degrees) {
    e.rotation = degrees;
    return e;
}

void addElement(Node* layer, const HelpElement& e) {
    Node* node = nullptr;
    switch (e.kind) {
        case HelpElement::Kind::Frame:
            node = Sprite::createWithSpriteFrameName(e.what);
            if (!node) log("SurvivalHelp: no frame \"%s\"", e.what);
            break;
        case HelpElement::Kind::Image:
            node = Sprite::create(e.what);
            break;
        case HelpElement::Kind::Text:
            if (LabelTTF* label = LabelTTF::create(e.what, kTextFont, 25 * newScaleMultiplier)) {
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
    const float mean = creatureScale();
    switch (e.scale) {
        case HelpElement::Scale::Page:
            MenuPage::setPageScale(node);
            break;
        case HelpElement::Scale::Mean:
            node->setScale(mean);
            break;
        case HelpElement::Scale::Half:
            node->setScale(mean / 2);
            break;
    }
    node->setRotation(e.rotation);
    node->setPosition(MenuPage::at(e.x, e.y));
    layer->addChild(node, e.z);
}

void addElements(Node* layer, const std::vector<HelpElement>& elements) {
    for (const HelpElement& e : elements)
        addElement(layer, e);
}

using S = HelpElement::Scale;

}  // namespace

Scene* SurvivalHelp::scene() {
    return sceneWithPage<SurvivalHelp>("SurvivalHelp");
}

SurvivalHelp* SurvivalHelp::create() {
    return createWithInit<SurvivalHelp>();
}

bool SurvivalHelp::init() {
    if (!initPage()) return false;
    PlatformCalls::bannerAdHideCall();
    // The page never opens the offer wall.
    backKeyClosesOfferWall = false;
    helpPageNumber = 1;
    loadSprite();
    survivalHelpPageNumber_1();
    loadMenu();
    return true;
}

void SurvivalHelp::loadSprite() {
    addPageSprite("sur-bg-1.png", at(0.5f, 0.5f), 0);
    addPageSprite("zenqo-v2-0-ui-page-bar-show.png", at(0.5f, 0.968f), 1);
    pageLabel = LabelBMFont::create("Page 1/4", "oxu-wave-text.fnt");
    if (!pageLabel) return;
    pageLabel->setAnchorPoint({0.5f, 0.5f});
    setPageScale(pageLabel);
    pageLabel->setPosition(at(0.49f, 0.974f));
    addChild(pageLabel, 2);
}

void SurvivalHelp::loadMenu() {
    struct Button {
        int tag;
        const char* image;
        bool mirrored;
        float x;
        void (SurvivalHelp::*callback)(Ref*);
    };
    const Button buttons[3] = {
        {kPreviousTag, "zenqo-v2-0-ui-help-back-btn.png", false, 0.3f,
         &SurvivalHelp::changeHelpPageWhenPreviousButtonIsTapped},
        {kNextTag, "zenqo-v2-0-ui-help-back-btn.png", true, 0.7f,
         &SurvivalHelp::changeHelpPageWhenNextButtonIsTapped},
        {kCloseTag, "zenqo-v2-0-ui-help-close-btn.png", false, 0.95f,
         &SurvivalHelp::changeSceneWhenCloseButtonIsTapped},
    };
    std::vector<MenuItem*> items;
    for (const Button& b : buttons) {
        MenuItemSprite* item = pressedLookItem(b.image, MenuItem::bind(this, b.callback));
        if (!item) continue;
        if (b.mirrored) {
            for (Node* look : {item->getNormalImage(), item->getSelectedImage()})
                if (auto* sprite = dynamic_cast<Sprite*>(look)) sprite->setFlipX(true);
        }
        item->setTag(b.tag);
        setPageScale(item);
        item->setPosition(at(b.x, 0.97f));
        items.push_back(item);
    }
    addMenu(items, 500);
}

void SurvivalHelp::survivalHelpPageNumber_1() {
    if (pageLabel) pageLabel->setString("Page 1/4");
    addElements(this, {
                          image(kPlate, 0.2f, 0.13f, S::Half),
                          image(kPlate, 0.8f, 0.13f, S::Half),
                          image(kPlate, 0.5f, 0.5f, S::Mean),
                          image(kPlate, 0.2f, 0.85f, S::Half),
                          image(kPlate, 0.8f, 0.85f, S::Half),
                          frame("zenqo-v2-o-com-food1-1.png", 0.2f, 0.13f, S::Half),
                          frame("zenqo-v2-o-com-food2-1.png", 0.8f, 0.13f, S::Half),
                          frame("zenqo-v2-o-com-food3-1.png", 0.8f, 0.85f, S::Half),
                          frame("zenqo-v2-o-com-food4-1.png", 0.2f, 0.85f, S::Half),
                          frame("zenqo-v2-o-com-food5-1.png", 0.5f, 0.5f, S::Mean),
                          text("11 Lives", kYellow, 0.5f * 0.7f, 0.9f),
                          text("9 Lives", kYellow, 0.65f, 0.8f),
                          text("15 Lives", kYellow, 0.77f, 0.5f),
                          text("5 Lives", kYellow, 0.5f * 0.7f, 0.18f),
                          text("7 Lives", kYellow, 0.65f, 0.1f),
                          text("Defend your food from hungry ants !\nSurvive longer and score higher.",
                               kOrange, 0.5f, 0.7f),
                          text("Unlock different food types\nto survive longer.", kOrange, 0.5f, 0.25f),
                      });
}

void SurvivalHelp::survivalHelpPageNumber_2() {
    if (pageLabel) pageLabel->setString("Page 2/4");
    addElements(this, {
                          image(kPlate, 0.5f, 0.5f),
                          frame("zenqo-v2-o-com-food5-3.png", 0.5f, 0.5f),
                          frame("hole5.png", 0.18f, 0.17f),
                          turned(frame("sprint-walk2.png", 0.22f, 0.22f), 210),
                          turned(frame("sprint-walk3.png", 0.33f, 0.33f), 210),
                          turned(frame("brute-ant-fh-walk1.png", 0.25f, 0.65f), 320),
                          turned(frame("warant-walk2.png", 0.65f, 0.4f), 140),
                          turned(frame("warant-walk1.png", 0.65f, 0.8f), 30),
                          turned(frame("bluewar-ant-walk1.png", 0.75f, 0.6f), 50),
                          frame("bluewar-ant-walk1.png", 0.5f, 0.63f),
                          text("These guys are hungry\nbut easy to kill.", kOrange, 0.75f, 0.67f),
                          text("These are tough and eat\nmore food than others.", kOrange, 0.27f, 0.75f),
                          text("These guys only come\nout of holes and try\nto sneak up on you.", kOrange,
                               0.5f, 0.2f),
                      });
}

void SurvivalHelp::survivalHelpPageNumber_3() {
    if (pageLabel) pageLabel->setString("Page 3/4");
    HelpElement snail = frame("food-insect-walk1.png", 0.5f, 0.2f, S::Mean, 1);
    snail.flipY = true;
    addElements(
        this,
        {
            text("The Bonus Flies give you\npoints and coins ! Tap on sight.", kOrange, 0.5f, 0.65f),
            text("Ladybugs do not like being\ntapped. They give you\nnegative points !", kOrange, 0.5f, 0.4f),
            text("The good guy Snail gives\nyou food when you lose some\nand score some points.", kOrange,
                 0.5f, 0.11f),
            text("+100\n +1", kYellow, 0.69f, 0.74f),
            text("-100", kRed, 0.74f, 0.5f),
            text("+1 Food", kYellow, 0.62f, 0.22f),
            frame("bonus-fly1.png", 0.5f * 2.3f * 0.35f, 0.75f, S::Mean, 1),
            frame("colorful-bonus-fly1.png", 0.5f * 3.3f * 0.35f, 0.75f, S::Mean, 1),
            frame("red-ladybug-walk1.png", 0.5f * 2 * 0.33f, 0.5f, S::Mean, 1),
            frame("colorful-ladybug-walk1.png", 0.5f * 3 * 0.33f, 0.5f, S::Mean, 1),
            frame("orange-ladybug-walk1.png", 0.5f * 4 * 0.33f, 0.5f, S::Mean, 1),
            snail,
            frame("zenqo-v2-0-ui-coin-idle-1.png", 0.65f, 0.725f, S::Half),
        });
}

void SurvivalHelp::survivalHelpPageNumber_4() {
    if (pageLabel) pageLabel->setString("Page 4/4");
    addElements(this,
                {
                    image("saw.png", 0.073f, 0.072f, S::Page, 1),
                    image("bomb.png", 0.93f, 0.072f, S::Page, 1),
                    image("zenqo-v2-0-ui-food-sheild-full-1.png", 0.93f, 0.194f, S::Page, 1),
                    image(kPlate, 0.5f, 0.5f),
                    frame("zenqo-v2-o-com-food5-3.png", 0.5f, 0.5f),
                    image("zenqo-v2-o-com-foodshield.png", 0.5f, 0.5f, S::Mean, 5),
                    text("The Food Shield becomes active\nwhen you score 10000 points.\nTap the button "
                         "when it glows !",
                         kOrange, 0.5f, 0.75f),
                    text("You have your weapons\nto help you out. Check out\nWar mode's help to learn more.",
                         kOrange, 0.5f, 0.25f),
                });
}

void SurvivalHelp::pageSelection() {
    if (helpPageNumber < 1 || helpPageNumber > 4) return;
    removeAllChildrenWithCleanup(true);
    pageLabel = nullptr;
    loadSprite();
    loadMenu();
    switch (helpPageNumber) {
        case 1:
            survivalHelpPageNumber_1();
            break;
        case 2:
            survivalHelpPageNumber_2();
            break;
        case 3:
            survivalHelpPageNumber_3();
            break;
        default:
            survivalHelpPageNumber_4();
            break;
    }
}

void SurvivalHelp::changeHelpPageWhenPreviousButtonIsTapped(Ref*) {
    Sounds::swiped();
    if (--helpPageNumber <= 0) helpPageNumber = 4;
    pageSelection();
}

void SurvivalHelp::changeHelpPageWhenNextButtonIsTapped(Ref*) {
    Sounds::itemOtherButtonTapped();
    if (++helpPageNumber > 4) helpPageNumber = 1;
    pageSelection();
}

void SurvivalHelp::changeSceneWhenCloseButtonIsTapped(Ref*) {
    leavePageFor(&SurvivalSelection::scene);
}

bool SurvivalHelp::touchBegan(Touch* touch) {
    touchStartPoint = touch->getLocation();
    return true;
}

void SurvivalHelp::touchEnded(Touch* touch) {
    const Vec2 end = touch->getLocation();
    const Size win = winSize();
    const float s = static_cast<float>(scaleForRetinaDevice);
    const float top = win.height * 900 / (s * 480) * newScaleMultiplier;
    if (!(touchStartPoint.y > 0 && touchStartPoint.y < top)) return;
    const float t = win.width * 40 / (s * 320) * newScaleMultiplier;
    if (!(std::fabs(std::trunc(end.x - touchStartPoint.x)) > t)) return;
    if (end.x > touchStartPoint.x + t) {
        changeHelpPageWhenPreviousButtonIsTapped();
    } else if (end.x < touchStartPoint.x - t) {
        changeHelpPageWhenNextButtonIsTapped();
    }
}
