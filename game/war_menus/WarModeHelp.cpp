/*
 * Builds the nine illustrated War help pages out of fixed lists of pictures and captions. The base
 * class HelpPage gets the page count, the background and the scene to return to in init, and asks
 * for a page by number through buildPage, which hands over to one builder per page. A builder
 * writes the counter text and then adds its elements to this layer. Positions are fractions of the
 * screen's width and height, and the last number of a picture is its z order. The pages hold no
 * state of their own, so a builder's result depends only on its code.
 */
#include "game/war_menus/WarModeHelp.h"

#include <cmath>
#include <vector>

#include "engine/base/Color.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/ProgressTimer.h"
#include "game/app/GameGlobals.h"
#include "game/war_menus/WarModeSelection.h"

using namespace engine;

namespace {

constexpr Color3B kWhite{255, 255, 255};
constexpr Color3B kYellow{255, 255, 0};
constexpr Color3B kRed{255, 0, 0};
constexpr Color3B kBlack{0, 0, 0};

// The four-column row: x_i = W/2 0.33 (i + 0.5).
constexpr float column(int i) {
    // Gives 0.2475, 0.4125, 0.5775 and 0.7425 for i = 1 to 4, a step of 0.165 of the width.
    // Columns are counted from 1; 0 would land at 0.0825, near the left edge.
    return 0.5f * 0.33f * (static_cast<float>(i) + 0.5f);
}

// For i = 1 to 4: a blue ant at (x_i, 0.1 H), then a fireball over it at 0.175 H where `fireballOver`
// admits i.
template <class Admits>
void addBlueAntRow(Node* layer, int z, Admits fireballOver) {
    // The predicate gets the same 1-based number as column, so a page that admits only i == 1 puts
    // its fireball over the leftmost ant.
    for (int i = 1; i <= 4; ++i) {
        HelpPage::addElement(layer, HelpPage::frame("blue-fh-idle-1.png", column(i), 0.1f, z));
        if (fireballOver(i))
            HelpPage::addElement(layer,
                                 HelpPage::frame("zenqo-v2-0-char-fireball4.png", column(i), 0.175f, z));
    }
}

}  // namespace

Scene* WarModeHelp::scene() {
    return sceneWithPage<WarModeHelp>("WarModeHelp");
}

WarModeHelp* WarModeHelp::create() {
    return createWithInit<WarModeHelp>();
}

bool WarModeHelp::init() {
    // The 9 has to agree with the cases of buildPage and with the "n/9" text that each builder
    // writes out by hand. Adding a page means changing all three.
    return initHelpPage({9, "war-bg-2.png", &WarModeSelection::scene});
}

// The builders only add elements and clear nothing, so the elements of the page shown before must
// be gone by the time this is called.
void WarModeHelp::buildPage(int page) {
    switch (page) {
        case 1:
            warHelpPageNumber_1();
            break;
        case 2:
            warHelpPageNumber_2();
            break;
        case 3:
            warHelpPageNumber_3();
            break;
        case 4:
            warHelpPageNumber_4();
            break;
        case 5:
            warHelpPageNumber_5();
            break;
        case 6:
            warHelpPageNumber_6();
            break;
        case 7:
            warHelpPageNumber_7();
            break;
        case 8:
            warHelpPageNumber_8();
            break;
        // Page 9 shares its branch with any number outside 1 to 8, so an unexpected number still
        // shows a page and not an empty layer.
        default:
            warHelpPageNumber_9();
            break;
    }
}

// --- the nine pages ---------------------------------------------------------------------------------

void WarModeHelp::warHelpPageNumber_1() {
    // Each builder tests the label first, because a page without its counter is still worth
    // showing.
    if (pageLabel) pageLabel->setString("Page 1/9");
    // Every ant gets its fireball here. The row is given z 100 on this page, where the later pages
    // that use it pass 1.
    addBlueAntRow(this, 100, [](int) { return true; });
    addElements(
        this, {
                  text("Meet your Blue Fireball Ants.\n You need them to reach the Queen\n and gain victory "
                       "by slaying her.",
                       kWhite, 0.5f, 0.7f),
                  text("They also represent your life,\nYou can upgrade your total life\nfrom the store.",
                       kWhite, 0.5f, 0.55f),
              });
}

void WarModeHelp::warHelpPageNumber_2() {
    if (pageLabel) pageLabel->setString("Page 2/9");
    // The four red ants stand in the same columns as the blue ants of page 1, at 0.65 of the
    // height, so both armies line up from one page to the next.
    addElements(this,
                {
                    frame("sprint-walk1.png", column(1), 0.65f, 100),
                    frame("spikey-ant-attack1.png", column(2), 0.65f, 100),
                    frame("brute-ant-fh-attack2.png", column(3), 0.65f, 100),
                    frame("warant-walk3.png", column(4), 0.65f, 100),
                    text("This is the red army - they will try to stop \nyou from getting to the Queen.",
                         kWhite, 0.5f, 0.5f),
                    text("You need to kill them by tapping\nor using weapons.", kWhite, 0.5f, 0.4f),
                });
}

void WarModeHelp::warHelpPageNumber_3() {
    if (pageLabel) pageLabel->setString("Page 3/9");
    // Two pictures side by side about the middle: pair(1) is 0.175 x 2.3 = 0.4025 and pair(2) is
    // 0.175 x 3.3 = 0.5775.
    constexpr auto pair = [](int i) { return 0.5f * 0.35f * (static_cast<float>(i) + 1.3f); };
    // Three pictures, shifted a little left of centre: 0.3135, 0.4785 and 0.6435 for i = 1 to 3.
    // The "DONT TAP" caption at 0.2 fits to the left of the first.
    constexpr auto spiky = [](int i) { return 0.5f * 0.33f * (static_cast<float>(i) + 0.9f); };
    // Each kind has a heading with its row of pictures 0.07 to 0.08 of the height below it: 0.85
    // and 0.78 for the Warrior, 0.4 and 0.32 for the Spiky. The "Tap" captions stand to the right
    // of their row's last picture, such as 0.82 beside column(4) at 0.7425. Moving a row means
    // moving its heading and its caption with it.
    addElements(this, {
                          text("Some of them are just Ants - Warrior", kWhite, 0.5f, 0.85f),
                          text("Some of them are fast - Sprinter", kWhite, 0.5f, 0.7f),
                          text("Some of them are tough - Brute", kWhite, 0.5f, 0.55f),
                          text("Some of them are armored - Spiky", kWhite, 0.5f, 0.4f),
                          text("Only weapons can destroy armor", kYellow, 0.5f, 0.2f),
                          text("Tap", kYellow, 0.65f, 0.78f),
                          text("Tap", kYellow, 0.66f, 0.62f),
                          text("Tap", kYellow, 0.82f, 0.5f),
                          text("DONT\nTAP", kRed, 0.2f, 0.33f),
                          frame("warant-walk3.png", pair(1), 0.78f, 1),
                          frame("warant-dead.png", pair(2), 0.78f, 1),
                          frame("sprint-walk1.png", pair(1), 0.62f, 1),
                          frame("sprint-death.png", pair(2), 0.62f, 1),
                          frame("brute-ant-fh-attack2.png", column(1), 0.47f, 1),
                          frame("brute-ant-mh-walk1.png", column(2), 0.47f, 1),
                          frame("brute-ant-lh-walk1.png", column(3), 0.47f, 1),
                          frame("brute-death.png", column(4), 0.47f, 1),
                          frame("spikey-ant-attack1.png", spiky(1), 0.32f, 1),
                          frame("armor-falling-saw3.png", spiky(2), 0.32f, 1),
                          frame("warant-walk3.png", spiky(3), 0.32f, 1),
                      });
}

void WarModeHelp::warHelpPageNumber_4() {
    if (pageLabel) pageLabel->setString("Page 4/9");
    // Places the two helpful bugs at 0.175 x 2.5 = 0.4375 and 0.175 x 3.5 = 0.6125 of the width.
    constexpr auto bug = [](int i) { return 0.5f * 0.35f * (static_cast<float>(i) + 1.5f); };
    // All three bugs are mirrored top to bottom, unlike the ants of the pages before. The helpful
    // pair stands above its caption and the ladybug between the two texts, so the white text
    // belongs to the pair and the yellow one to the ladybug.
    addElements(this, {
                          frame("coin-beetle-walk1.png", bug(1), 0.7f, 1).flippedY(),
                          frame("laprechone-walk1.png", bug(2), 0.7f, 1).flippedY(),
                          frame("colorful-ladybug-walk1.png", 0.5f, 0.5f, 1).flippedY(),
                          text("In the battlefield you will see\nsome helpful bugs.", kWhite, 0.5f, 0.6f),
                          text("You will also encounter some not so\nhelpful bugs. Avoid tapping them!",
                               kYellow, 0.5f, 0.4f),
                          text("All of these bugs are IMMUNE to weapons.\nDon't waste your weapons on them.",
                               kYellow, 0.5f, 0.3f),
                      });
}

void WarModeHelp::warHelpPageNumber_5() {
    if (pageLabel) pageLabel->setString("Page 5/9");
    addElements(
        this,
        {
            text("These are your weapons", kWhite, 0.5f, 0.7f).sized(30),
            text("Useful to kill red ants, destroy armor\nand a source of fun !", kWhite, 0.5f, 0.6f),
            text("Bombs & saws run out when you\nuse them. Buy more from\nthe store.", kWhite, 0.5f, 0.45f),
            text("Saw", kWhite, 0.15f, 0.25f).rotated(20),
            text("Fireballs", kYellow, 0.5f, 0.28f),
            text("Bomb", kBlack, 0.75f, 0.22f).rotated(320),
            text("Super\nFireball", kYellow, 0.9f, 0.36f).rotated(10),
        });
    // The first ant goes without a fireball, which leaves that part of the row free for the "Saw"
    // caption and its arrow near the left edge.
    addBlueAntRow(this, 1, [](int i) { return i != 1; });
    addWeaponCorner(this, "super-fireball.png");
    // All five arrows use one picture. The three on the right are mirrored to point the other way,
    // and the one at 0.8 is also turned by 340 degrees, that is 20 degrees back, to follow the
    // tilt of its caption.
    addElements(this, {
                          image("aarrow-1.png", 0.12f, 0.2f, 1),
                          image("aarrow-1.png", 0.43f, 0.22f, 1),
                          image("aarrow-1.png", 0.55f, 0.22f, 1).flippedX(),
                          image("aarrow-1.png", 0.8f, 0.18f, 1).flippedX().rotated(340),
                          image("aarrow-1.png", 0.93f, 0.28f, 1).flippedX(),
                      });
}

void WarModeHelp::warHelpPageNumber_6() {
    if (pageLabel) pageLabel->setString("Page 6/9");
    // A full row of fireballs, as on page 1, but at z 1 like the other pictures of this page.
    addBlueAntRow(this, 1, [](int) { return true; });
    addElements(this,
                {
                    text("Drag your Saw around to kill\nred ants in the given time. Some\nneed more swipes "
                         "than others.",
                         kWhite, 0.5f * 0.85f, 0.8f),
                    text("Drag and drop your\nbomb to burn ants\nin a large area.", kWhite, 0.7f, 0.63f),
                    image("zenqo-v2-0-ui-timeline-bar-1.png", 0.5f, 0.9f, 1),
                });
    // The saw's time bar, three quarters filled from the left.
    if (ProgressTimer* timer = ProgressTimer::create(Sprite::create("zenqo-v2-0-ui-timeline-bar-2.png"))) {
        timer->setType(ProgressTimer::Type::Bar);
        // The midpoint at x = 0 holds the left edge still, and the change rate of 1 across and 0
        // up makes the percentage cut the width while the height stays whole. Both are needed for
        // a bar that empties towards the left.
        timer->setMidpoint({0, 0.5f});
        timer->setBarChangeRate({1, 0});
        timer->setPercentage(75);
        // The timer is added by hand and not through addElements, so it has to set its own scale
        // and position.
        timer->setScale(creatureScale());
        timer->setPosition(at(0.5f, 0.9f));
        // Stands at the same point as the bar-1 picture added above with z 1; the higher z keeps
        // the filled part in front of it.
        addChild(timer, 5);
    }
    addWeaponCorner(this, "super-fireball.png");
    addElements(this, {
                          image("saw-slice.png", 0.25f, 0.425f, 1),
                          image("arrow-2.png", 0.75f, 0.225f, 1),
                          image("bomb-blast.png", 0.58f, 0.425f, 1),
                      });
}

void WarModeHelp::warHelpPageNumber_7() {
    if (pageLabel) pageLabel->setString("Page 7/9");
    addElements(
        this, {
                  text("Swipe fireballs in the direction\nrequired. It will kill upto\n3 red ants in a line.",
                       kWhite, 0.5f, 0.85f),
                  text("With every fireball kill,\nyour Super Fireball\ngets charged.", kWhite, 0.75f, 0.53f),
                  text("Charging", kWhite, 0.9f, 0.27f),
              });
    // Only the first ant still has its fireball; the others appear further up the page on their
    // way to the red ants.
    addBlueAntRow(this, 1, [](int i) { return i == 1; });
    // The half picture goes with the "Charging" caption beside it; pages 5, 6 and 8 pass the full
    // one.
    addWeaponCorner(this, "super-fireballhalf.png");
    // The three flying fireballs have z 1 and the ants they strike z 0, so the fire is drawn in
    // front: the one at (0.5, 0.64) covers part of the brute at (0.5, 0.68). The armour piece at
    // 0.85 shares z 1 with its fireball.
    addElements(this, {
                          image("arrow-2.png", 0.375f, 0.28f, 1).rotated(320).flippedX(),
                          image("arrow-2.png", 0.72f, 0.28f, 1).rotated(320).flippedX(),
                          frame("zenqo-v2-0-char-burndeath1.png", 0.2f, 0.73f, 0),
                          frame("zenqo-v2-0-char-burndeath1.png", 0.3f, 0.55f, 0),
                          frame("brute-ant-mh-walk1.png", 0.5f, 0.68f, 0),
                          frame("armor-falling-saw2.png", 0.85f, 0.73f, 1).rotated(30),
                          frame("zenqo-v2-0-char-fireball4.png", 0.18f, 0.73f, 1),
                          frame("zenqo-v2-0-char-fireball4.png", 0.5f, 0.64f, 1),
                          frame("zenqo-v2-0-char-fireball4.png", 0.85f, 0.7f, 1),
                          frame("zenqo-v2-0-char-burndeath7.png", 0.6f, 0.45f, 0).rotated(30),
                          frame("zenqo-v2-0-char-burndeath7.png", 0.4f, 0.32f, 0).rotated(30),
                      });
}

void WarModeHelp::warHelpPageNumber_8() {
    if (pageLabel) pageLabel->setString("Page 8/9");
    addBlueAntRow(this, 1, [](int) { return true; });
    addWeaponCorner(this, "super-fireball.png");
    // The large fireball in the middle is the only picture here with z 1, so it lies in front of
    // the burning ants around it. Burning ants stand in the row near 0.6 and burnt ones below,
    // from 0.48 down to 0.28.
    addElements(this,
                {
                    frame("zenqo-v2-0-char-srfireball3.png", 0.5f, 0.58f, 1),
                    frame("zenqo-v2-0-char-burndeath1.png", 0.15f, 0.61f, 0).rotated(20),
                    frame("zenqo-v2-0-char-burndeath5.png", 0.5f * 0.93f, 0.63f, 0),
                    frame("zenqo-v2-0-char-burndeath4.png", 0.75f, 0.61f, 0),
                    frame("zenqo-v2-0-char-burndeath2.png", 0.9f, 0.6f, 0),
                    frame("zenqo-v2-0-char-burndeath7.png", 0.17f, 0.45f, 0),
                    frame("zenqo-v2-0-char-burndeath7.png", 0.5f, 0.48f, 0),
                    frame("zenqo-v2-0-char-burndeath7.png", 0.9f, 0.45f, 0),
                    frame("zenqo-v2-0-char-burndeath7.png", 0.75f, 0.4f, 0),
                    frame("zenqo-v2-0-char-burndeath7.png", 0.5f * 0.9f, 0.28f, 0).rotated(30),
                    text("Once fully charged, TAP the\nSuper Fireball button to deal\nmassive fire damage !",
                         kWhite, 0.5f, 0.85f),
                    text("Fully\nCharged", kWhite, 0.9f, 0.3f),
                });
}

void WarModeHelp::warHelpPageNumber_9() {
    if (pageLabel) pageLabel->setString("Page 9/9");
    // The Queen on the right has z 0, and the two ants with z 5 stand in front of her, while the
    // two at 0.7 and 0.72 share her z. The shockwave is made of two pictures at one point, (0.5,
    // 0.3), with the queen-wave one in front through its z of 1. They must be moved together.
    addElements(
        this,
        {
            frame("queen-walk-fh2.png", 0.15f, 0.8f, 0),
            frame("sprint-walk1.png", 0.72f, 0.53f, 0).rotated(25),
            frame("spikey-ant-attack1.png", 0.7f, 0.63f, 0).rotated(25),
            frame("spikey-ant-attack1.png", 0.9f, 0.53f, 5).rotated(335),
            frame("warant-walk3.png", 0.9f, 0.6f, 5).rotated(335),
            frame("queen-walk-mh2.png", 0.8f, 0.6f, 0),
            frame("wave1.png", 0.5f, 0.3f, 0),
            frame("queen-wave-mh3.png", 0.5f, 0.3f, 1),
            text("This is the Queen ! She is\nheavily armored and puts\nup a tough fight.", kWhite, 0.65f,
                 0.85f),
            text("When she takes damage\nshe gets angry and calls\nupon her army !", kWhite, 0.35f, 0.57f),
            text("If she reaches the mid point\nshe unleashes a deadly shockwave.\nTry to kill her "
                 "before that happens !",
                 kWhite, 0.5f, 0.1f),
        });
}
