/*
 * Draws the four help pages of Survival as lists of pictures and texts. init gives the page count,
 * the background and the selection page's scene function to the shared help base; buildPage turns
 * a page number into one of the four builders. Each builder sets the page label and hands its
 * elements to addElements. The figures shown are plain text, not read from the game classes, so a
 * change of the rules has to be repeated here by hand.
 */
#include "game/survival_menus/SurvivalHelp.h"

#include "engine/base/Color.h"
#include "game/survival_menus/SurvivalSelection.h"

using namespace engine;

namespace {

constexpr Color3B kOrange{255, 100, 0};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kRed{255, 0, 0};
constexpr const char* kPlate = "zenqo-v2-o-com-plate.png";

using HelpElement = HelpPage::HelpElement;
using S = HelpElement::Scale;

}  // namespace

Scene* SurvivalHelp::scene() {
    return sceneWithPage<SurvivalHelp>("SurvivalHelp");
}

SurvivalHelp* SurvivalHelp::create() {
    return createWithInit<SurvivalHelp>();
}

bool SurvivalHelp::init() {
    // The 4 has to agree with the cases in buildPage and with the "Page n/4" strings, which are
    // written out in each builder.
    return initHelpPage({4, "sur-bg-1.png", &SurvivalSelection::scene});
}

void SurvivalHelp::buildPage(int page) {
    switch (page) {
        case 1:
            survivalHelpPageNumber_1();
            break;
        case 2:
            survivalHelpPageNumber_2();
            break;
        case 3:
            survivalHelpPageNumber_3();
            break;
        // Page 4 is also the answer to any number other than 1 to 3, so a fifth page needs a case
        // of its own or it would show page 4 again.
        default:
            survivalHelpPageNumber_4();
            break;
    }
}

void SurvivalHelp::survivalHelpPageNumber_1() {
    if (pageLabel) pageLabel->setString("Page 1/4");
    // Each lives text belongs to the food nearest to it: food1 at (0.2, 0.13) has "5 Lives" at
    // (0.35, 0.18), food2 has 7, food3 has 9, food4 has 11 and food5 in the middle has 15. Moving
    // a food means moving its plate, which has the same coordinates and scale, and its text.
    addElements(this, {
                          image(kPlate, 0.2f, 0.13f).scaled(S::Half),
                          image(kPlate, 0.8f, 0.13f).scaled(S::Half),
                          image(kPlate, 0.5f, 0.5f),
                          image(kPlate, 0.2f, 0.85f).scaled(S::Half),
                          image(kPlate, 0.8f, 0.85f).scaled(S::Half),
                          frame("zenqo-v2-o-com-food1-1.png", 0.2f, 0.13f).scaled(S::Half),
                          frame("zenqo-v2-o-com-food2-1.png", 0.8f, 0.13f).scaled(S::Half),
                          frame("zenqo-v2-o-com-food3-1.png", 0.8f, 0.85f).scaled(S::Half),
                          frame("zenqo-v2-o-com-food4-1.png", 0.2f, 0.85f).scaled(S::Half),
                          frame("zenqo-v2-o-com-food5-1.png", 0.5f, 0.5f),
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
    // Three groups stand around the food, each with a text close by: the hole and two sprinters at
    // the lower left, the brute at the upper left, and the red and blue warriors mostly on the
    // right. A picture moved to another group would be described by the wrong text.
    addElements(this, {
                          image(kPlate, 0.5f, 0.5f),
                          frame("zenqo-v2-o-com-food5-3.png", 0.5f, 0.5f),
                          frame("hole5.png", 0.18f, 0.17f),
                          frame("sprint-walk2.png", 0.22f, 0.22f).rotated(210),
                          frame("sprint-walk3.png", 0.33f, 0.33f).rotated(210),
                          frame("brute-ant-fh-walk1.png", 0.25f, 0.65f).rotated(320),
                          frame("warant-walk2.png", 0.65f, 0.4f).rotated(140),
                          frame("warant-walk1.png", 0.65f, 0.8f).rotated(30),
                          frame("bluewar-ant-walk1.png", 0.75f, 0.6f).rotated(50),
                          frame("bluewar-ant-walk1.png", 0.5f, 0.63f),
                          text("These guys are hungry\nbut easy to kill.", kOrange, 0.75f, 0.67f),
                          text("These are tough and eat\nmore food than others.", kOrange, 0.27f, 0.75f),
                          text("These guys only come\nout of holes and try\nto sneak up on you.", kOrange,
                               0.5f, 0.2f),
                      });
}

void SurvivalHelp::survivalHelpPageNumber_3() {
    if (pageLabel) pageLabel->setString("Page 3/4");
    // Several x values are left as products that space a row evenly. The flies come to 0.5 * 2.3 *
    // 0.35 = 0.4025 and 0.5 * 3.3 * 0.35 = 0.5775; the three ladybugs come to 0.33, 0.495 and
    // 0.66. The coin picture at (0.65, 0.725) sits beside the "+1" line of the yellow text, so
    // those two have to move together.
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
            frame("bonus-fly1.png", 0.5f * 2.3f * 0.35f, 0.75f, 1),
            frame("colorful-bonus-fly1.png", 0.5f * 3.3f * 0.35f, 0.75f, 1),
            frame("red-ladybug-walk1.png", 0.5f * 2 * 0.33f, 0.5f, 1),
            frame("colorful-ladybug-walk1.png", 0.5f * 3 * 0.33f, 0.5f, 1),
            frame("orange-ladybug-walk1.png", 0.5f * 4 * 0.33f, 0.5f, 1),
            frame("food-insect-walk1.png", 0.5f, 0.2f, 1).flippedY(),
            frame("zenqo-v2-0-ui-coin-idle-1.png", 0.65f, 0.725f).scaled(S::Half),
        });
}

void SurvivalHelp::survivalHelpPageNumber_4() {
    if (pageLabel) pageLabel->setString("Page 4/4");
    // This is the one page here that shows the weapon corner, because its texts speak of the
    // shield button and the weapons.
    addWeaponCorner(this, "zenqo-v2-0-ui-food-sheild-full-1.png");
    // The plate, the food and the shield share the point (0.5, 0.5), so they read as one protected
    // dish and must be moved together. The 10000 points are part of the text and do not follow the
    // controller's shieldThreshold.
    addElements(this,
                {
                    image(kPlate, 0.5f, 0.5f),
                    frame("zenqo-v2-o-com-food5-3.png", 0.5f, 0.5f),
                    image("zenqo-v2-o-com-foodshield.png", 0.5f, 0.5f, 5),
                    text("The Food Shield becomes active\nwhen you score 10000 points.\nTap the button "
                         "when it glows !",
                         kOrange, 0.5f, 0.75f),
                    text("You have your weapons\nto help you out. Check out\nWar mode's help to learn more.",
                         kOrange, 0.5f, 0.25f),
                });
}
