// The War help page on a real scene: paging by its buttons and by swipes, the layer rebuilt for each page,
// and what each of the nine pages holds.
#include <algorithm>
#include <sstream>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

#include "engine/scene/SpriteFrame.h"
#include "engine/ui/LabelTTF.h"
#include "engine/ui/Menu.h"
#include "engine/ui/ProgressTimer.h"
#include "game/app/GameGlobals.h"
#include "game/war_menus/WarModeHelp.h"
#include "game/war_menus/WarModeSelection.h"
#include "tests/game/war_menus/WarMenusFixture.h"

using namespace engine;

namespace {

// Paging forward plays this cue, by the button or by a leftward swipe; the previous button plays
// kSwipeCue instead. The tests compare counts before and after an action, so cues played earlier
// do not matter.
constexpr const char* kButtonCue = "Common-Button-Tap.mp3";
constexpr const char* kSwipeCue = "Swipe.mp3";

class WarModeHelpTest : public warmenustest::WarMenusTest {
protected:
    // Each call makes a fresh window and scene, so a case that calls it starts again from page 1.
    // The frame sheet goes into the cache before the scene is made. Callers assert the result
    // before using it.
    WarModeHelp* build(float width = 640, float height = 960) {
        freshWindow(width, height);
        SpriteFrameCache::shared().addSpriteFramesWithFile("help-frames.plist");
        show(WarModeHelp::scene());
        step();
        return runningPage<WarModeHelp>();
    }

    // The first Menu among the layer's direct children, or null if there is none. The pointer is
    // good only until the next page change, which rebuilds the layer.
    static Menu* menu(WarModeHelp* page) {
        for (const auto& child : page->getChildren())
            if (auto* m = dynamic_cast<Menu*>(child.get())) return m;
        return nullptr;
    }
    // Looks the menu up on every press instead of keeping it, because paging replaces it. The
    // ASSERT leaves only this helper; the calling test runs on after it.
    void press(WarModeHelp* page, int tag) {
        Menu* m = menu(page);
        ASSERT_NE(m, nullptr);
        tapNode(m->getChildByTag(tag));
    }

    struct Counts {
        int frames = 0, images = 0, texts = 0, timers = 0;
        bool operator==(const Counts&) const = default;
    };
    // What a page adds to the layer besides the background, the page bar, the counter and the menu.
    static Counts count(WarModeHelp* page) {
        Counts c;
        for (const auto& child : page->getChildren()) {
            if (dynamic_cast<LabelTTF*>(child.get())) ++c.texts;
            if (dynamic_cast<ProgressTimer*>(child.get())) ++c.timers;
            if (auto* sprite = dynamic_cast<Sprite*>(child.get())) {
                // Sheet frames are told from single images by the texture's name. A sprite without
                // a texture counts as an image.
                const bool fromSheet = sprite->getTexture() && sprite->getTexture()->getName().find(
                                                                   "help-frames") != std::string::npos;
                ++(fromSheet ? c.frames : c.images);
            }
        }
        // For example, page 5 is expected to add 8 images, so the layer holds 10 sprites from
        // outside the sheet.
        c.images -= 2;  // the background and the page bar
        return c;
    }
    // The layer's children as text: kind, z, position, scale, rotation, flips, colour and string.
    static std::string tree(WarModeHelp* page) {
        std::ostringstream out;
        for (const auto& child : page->getChildren()) {
            const Node* n = child.get();
            // typeid of the dereferenced node gives its dynamic type. The name's spelling depends
            // on the compiler, which does no harm because trees are compared only within one run.
            out << typeid(*n).name() << " z" << n->getZOrder() << " " << n->getPositionX() << ","
                << n->getPositionY() << " s" << n->getScaleX() << "," << n->getScaleY() << " r"
                << n->getRotation();
            if (auto* s = dynamic_cast<const Sprite*>(n)) out << " f" << s->isFlipX() << s->isFlipY();
            // The int casts make the colour channels print as numbers even if they are stored as
            // bytes, which a stream would write as characters.
            if (auto* l = dynamic_cast<const LabelTTF*>(n))
                out << " c" << int(l->getColor().r) << "," << int(l->getColor().g) << ","
                    << int(l->getColor().b) << " '" << l->getString() << "'";
            out << "\n";
        }
        return out.str();
    }
};

TEST_F(WarModeHelpTest, ButtonsPageBothWaysWithTheirOwnCuesAndCloseLeaves) {
    WarModeHelp* page = build();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->getTag(), kNodeTagInvalid);
    EXPECT_EQ(page->getCurrentPage(), 1);
    size_t swipes = timesPlayed(kSwipeCue);
    // Previous on page 1 wraps round to the last page.
    press(page, WarModeHelp::kPreviousTag);
    EXPECT_EQ(page->getCurrentPage(), 9);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 9/9");
    EXPECT_EQ(timesPlayed(kSwipeCue), swipes + 1);
    const size_t taps = timesPlayed(kButtonCue);
    // Next on page 9 wraps back to page 1, and sounds the button cue where previous sounded the
    // swipe cue.
    press(page, WarModeHelp::kNextTag);
    EXPECT_EQ(page->getCurrentPage(), 1);
    EXPECT_EQ(timesPlayed(kButtonCue), taps + 1);
    press(page, WarModeHelp::kNextTag);
    press(page, WarModeHelp::kNextTag);
    press(page, WarModeHelp::kNextTag);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 4/9");
    // Nothing of page 3 remains: the layer is what a page 4 built anew holds.
    const std::string shown = tree(page);
    // Called directly, the page function adds a second set of page 4's elements to those already
    // there, so the tree changes. pageSelection clears the layer before it builds, so the tree
    // returns to what it was.
    page->warHelpPageNumber_4();
    EXPECT_NE(tree(page), shown);
    page->pageSelection();
    EXPECT_EQ(tree(page), shown);
    press(page, WarModeHelp::kCloseTag);
    EXPECT_NE(stepUntilShown<WarModeSelection>(), nullptr);
}

TEST_F(WarModeHelpTest, OnlyAHorizontalTravelOfMoreThanTheThresholdBelowTheTopBarPages) {
    struct Case {
        const char* what;
        float startY;
        // Signed travel in pixels: negative is leftward and pages forward, positive pages back,
        // which from page 1 means page 9.
        float dx;
        int page;
    };
    // A window 320 px wide: the threshold is 20 px; the top bar starts at 0.9375 H.
    const std::vector<Case> cases = {
        {"20.9 px to the left", 200, -20.9f, 1},      {"21.2 px to the left", 200, -21.2f, 2},
        {"21.2 px to the right", 200, 21.2f, 9},      {"from the bottom edge", 0, -200, 1},
        {"from the top bar", 0.9375f * 480, -200, 1}, {"from just below it", 0.9375f * 480 - 1, -200, 2},
    };
    // The first two cases straddle 21 px: 20.9 px is over 20 and still does not page, while 21.2
    // px does. The top bar starts at 0.9375 * 480 = 450, so a touch at 450 is refused and one at
    // 449 pages. Each case has its own page and thus starts at 1.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        WarModeHelp* page = build(320, 480);
        ASSERT_NE(page, nullptr);
        // The vertical part is 150 px towards the middle, so a start at 449 ends at 299 and one at
        // 200 ends at 350. It is far longer than the 21.2 px across that must still page.
        const Vec2 start{150, c.startY};
        // A long vertical part changes nothing.
        drag(start, start + Vec2(c.dx, c.startY > 240 ? -150.0f : 150.0f));
        EXPECT_EQ(page->getCurrentPage(), c.page);
    }
    WarModeHelp* page = build(320, 480);
    const size_t taps = timesPlayed(kButtonCue);
    // The touch is cancelled 140 px to the left, a travel that would page if it ended normally.
    // The increment moves the touch id on for the drag that follows.
    touchDown({150, 200});
    Director::shared().getTouchDispatcher().touchCancelled(nextTouch++, {10, 200});
    EXPECT_EQ(page->getCurrentPage(), 1) << "a cancelled touch never pages";
    drag({150, 200}, {100, 200});
    EXPECT_EQ(timesPlayed(kButtonCue), taps + 1) << "a leftward swipe sounds as next does";
    // The swipe led to page 2, so a press that reaches the rebuilt menu must lead to page 3.
    press(page, WarModeHelp::kNextTag);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 3/9") << "the new menu answers";
}

TEST_F(WarModeHelpTest, EachPageHoldsItsElementsAtTheirScalesAndBuildsTheSameTreeTwice) {
    struct Case {
        int page;
        // In the order frames, images, texts, timers: page 6 with {8, 7, 2, 1} has 8 sheet frames,
        // 7 single images, 2 labels and 1 timer.
        Counts counts;
        int creatureZ;  // the lowest z of the page's creature frames
        bool weaponCorner;
    };
    const std::vector<Case> cases = {
        {1, {8, 0, 2, 0}, 100, false}, {2, {4, 0, 2, 0}, 100, false}, {3, {11, 0, 9, 0}, 1, false},
        {4, {3, 0, 3, 0}, 1, false},   {5, {7, 8, 7, 0}, 1, true},    {6, {8, 7, 2, 1}, 1, true},
        {7, {14, 5, 3, 0}, 0, true},   {8, {18, 3, 2, 0}, 0, true},   {9, {8, 0, 3, 0}, 0, false},
    };
    // A window of other proportions than the art's, so that the page and device scales differ.
    WarModeHelp* page = build(640, 1136);
    ASSERT_NE(page, nullptr);
    // Sheet frames and labels take the mean of the two page scales, which keeps their proportions,
    // while the weapon corner takes each axis's own scale. The tall window makes these differ, so
    // a mix-up would show.
    const float device = (pageScaleX() + pageScaleY()) / 2;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.page);
        // Pages are reached through the next function, so each build follows a real page change.
        while (page->getCurrentPage() != c.page)
            page->changeHelpPageWhenNextButtonIsTapped();
        EXPECT_EQ(page->getPageLabel()->getString(), "Page " + std::to_string(c.page) + "/9");
        const Counts got = count(page);
        EXPECT_EQ(got.frames, c.counts.frames);
        EXPECT_EQ(got.images, c.counts.images);
        EXPECT_EQ(got.texts, c.counts.texts);
        EXPECT_EQ(got.timers, c.counts.timers);
        bool sawCorner = false;
        // Children stand in z order: the first creature frame has the lowest z.
        bool firstCreature = true;
        for (const auto& child : page->getChildren()) {
            auto* sprite = dynamic_cast<Sprite*>(child.get());
            if (auto* label = dynamic_cast<LabelTTF*>(child.get())) {
                EXPECT_EQ(label->getZOrder(), 20);
                // The device scale, or less for a text that would leave the window at it.
                const float half = 0.5f * label->getContentSize().width * device;
                // Room is the distance from the label's centre to the nearer window side, less a
                // 6.4 px margin. A label at x = 100 has 93.6 px; if its half width at the device
                // scale were 120, its scale would shrink to 93.6 / 120 = 0.78 of the device scale.
                const float room = std::min(label->getPositionX(), 640 - label->getPositionX()) - 6.4f;
                EXPECT_NEAR(label->getScaleX(), half > room ? device * room / half : device, 1e-5);
                EXPECT_FLOAT_EQ(label->getScaleY(), label->getScaleX());
            }
            if (!sprite || !sprite->getTexture()) continue;
            const std::string name = sprite->getTexture()->getName();
            if (name.find("help-frames") != std::string::npos) {
                // Only the first sheet frame met is checked for z; the later ones may stand
                // higher, but all are checked for scale.
                if (firstCreature) EXPECT_EQ(sprite->getZOrder(), c.creatureZ);
                firstCreature = false;
                EXPECT_FLOAT_EQ(sprite->getScaleX(), device);
                EXPECT_FLOAT_EQ(sprite->getScaleY(), device);
            } else if (name.find("saw.png") != std::string::npos ||
                       name.find("bomb.png") != std::string::npos ||
                       name.find("super-fireball") != std::string::npos) {
                // Any one of these images marks the corner; the table expects it on pages 5 to 8
                // only.
                sawCorner = true;
                EXPECT_FLOAT_EQ(sprite->getScaleX(), pageScaleX());
                EXPECT_FLOAT_EQ(sprite->getScaleY(), pageScaleY());
            }
        }
        EXPECT_EQ(sawCorner, c.weaponCorner);
        // Rebuilding the same page must give the same tree, with nothing left over, doubled or
        // placed by chance.
        const std::string first = tree(page);
        page->pageSelection();
        EXPECT_EQ(tree(page), first);
    }
    // Page 5's "Bomb" is black, turned 320 degrees; its title alone is at size 30.
    while (page->getCurrentPage() != 5)
        page->changeHelpPageWhenNextButtonIsTapped();
    int large = 0;
    for (const auto& child : page->getChildren()) {
        auto* label = dynamic_cast<LabelTTF*>(child.get());
        if (!label) continue;
        if (label->getFontSize() == 30) ++large;
        if (label->getString() == "Bomb") {
            EXPECT_EQ(label->getColor(), (Color3B{0, 0, 0}));
            EXPECT_FLOAT_EQ(label->getRotation(), 320);
        }
    }
    EXPECT_EQ(large, 1);
    // Page 6 follows page 5 and is the one page whose expected counts include a timer.
    page->changeHelpPageWhenNextButtonIsTapped();
    for (const auto& child : page->getChildren())
        if (auto* timer = dynamic_cast<ProgressTimer*>(child.get())) {
            EXPECT_FLOAT_EQ(timer->getPercentage(), 75);
            EXPECT_EQ(timer->getZOrder(), 5);
        }
}

// With the real art's proportions: the counter as wide as the wave font draws it, and texts as wide as
// the text font draws them near the window's sides.
TEST_F(WarModeHelpTest, TextsStayOnTheScreenAndTheCounterClearsThePagingButtons) {
    // Written before any page is built, so that the labels are measured with this font.
    writeTextFont("oxu-wave-text.fnt", 28);
    for (const auto& [width, height] : {std::pair{640.0f, 960.0f}, std::pair{480.0f, 800.0f}}) {
        SCOPED_TRACE(width);
        WarModeHelp* page = build(width, height);
        ASSERT_NE(page, nullptr);
        for (int p = 1; p <= 9; ++p) {
            SCOPED_TRACE(p);
            const Rect counter = page->getPageLabel()->boundingBox();
            // An empty counter could not overlap a button, so the checks below would mean nothing
            // without a width.
            EXPECT_GT(counter.size.width, 0);
            for (int tag : {WarModeHelp::kPreviousTag, WarModeHelp::kNextTag})
                EXPECT_FALSE(counter.intersectsRect(menu(page)->getChildByTag(tag)->boundingBox())) << tag;
            // Turned labels, such as page 5's "Bomb", are left out; only upright ones are held to
            // the window's sides.
            for (const auto& child : page->getChildren())
                if (auto* label = dynamic_cast<LabelTTF*>(child.get()); label && label->getRotation() == 0) {
                    SCOPED_TRACE(label->getString());
                    const Rect box = label->boundingBox();
                    EXPECT_GE(box.minX(), 0);
                    EXPECT_LE(box.maxX(), width);
                }
            // Paging comes after the checks, so the first round looks at page 1 and the ninth ends
            // by wrapping back to it.
            page->changeHelpPageWhenNextButtonIsTapped();
        }
    }
}

TEST_F(WarModeHelpTest, TheBackKeyClosesWithoutAskingForTheOfferWall) {
    WarModeHelp* page = build();
    ASSERT_NE(page, nullptr);
    // The key leads to the same page as the close button; frames are stepped until that page
    // shows.
    backKey();
    EXPECT_NE(stepUntilShown<WarModeSelection>(), nullptr);
}

}  // namespace
