// Menus and their items, dispatched together with layer delegates.
#include <gtest/gtest.h>

#include "EngineFixture.h"
#include "engine/scene/Sprite.h"
#include "engine/ui/Menu.h"

using namespace engine;

namespace {

// Sends touches through the shared dispatcher and checks whether a menu item, the menu or the
// layer beneath takes them. The fixture puts a Page in the scene and a Menu on that page. The
// page's touch handler and the buttons' callback write to the same log, so one comparison shows
// who received a tap and in what order. The base SetUp has to run first, because the scene it
// prepares is where the page goes.
Image solid(int w, int h) {
    Image img;
    img.width = w;
    img.height = h;
    img.rgba.assign(static_cast<size_t>(w) * h * 4, 255);
    return img;
}

class Page : public Layer {
public:
    static Page* make(std::vector<std::string>* log) {
        auto* p = makeAutoreleased<Page>();
        // The qualified call runs Layer's own init without virtual dispatch. The log is set before
        // touches are enabled, because touchBegan uses it without a null check.
        p->Layer::init();
        p->log = log;
        p->setTouchEnabled(true);
        return p;
    }
    // Returning true claims the touch. A "page.began" entry therefore means that the menu let the
    // touch through.
    bool touchBegan(Touch*) override {
        log->push_back("page.began");
        return true;
    }
    // The sender is cast unchecked, so this callback may only be given to nodes. The tag tells
    // buttons apart: tag 5 logs "pressed5". The entry is written before onPressed runs, as that
    // hook may remove this page.
    void pressed(Ref* sender) {
        log->push_back("pressed" + std::to_string(static_cast<Node*>(sender)->getTag()));
        if (onPressed) onPressed();
    }
    std::vector<std::string>* log = nullptr;
    std::function<void()> onPressed;
};

class MenuTest : public enginetest::EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        texture = TextureCache::shared().addImage("menu-test-square", solid(40, 20));
        page = Page::make(&log);
        scene->addChild(page);
        menu = Menu::create();
        page->addChild(menu, 1);
    }
    void TearDown() override {
        // The cache is shared between tests, so it is emptied here and the next SetUp adds its
        // image afresh.
        TextureCache::shared().removeAll();
        EngineTest::TearDown();
    }
    // A 40 x 20 button centred at (x, y).
    MenuItemSprite* button(int tag, float x, float y) {
        Sprite* pressedLook = Sprite::createWithTexture(texture);
        pressedLook->setOpacity(160);
        auto* item =
            MenuItemSprite::create(Sprite::createWithTexture(texture), pressedLook, page, &Page::pressed);
        item->setTag(tag);
        item->setPosition(x, y);
        menu->addChild(item);
        return item;
    }
    // Lifts the finger exactly where the move ended.
    void tap(Vec2 at, Vec2 end) { tap(at, end, end); }
    // Down at one point, a move to another, up at a third.
    void tap(Vec2 at, Vec2 movedTo, Vec2 liftedAt) {
        // The same id, 1, in all three calls makes them one finger's gesture.
        auto& t = Director::shared().getTouchDispatcher();
        t.touchBegan(1, at);
        t.touchMoved(1, movedTo);
        t.touchEnded(1, liftedAt);
    }

    Texture2D* texture = nullptr;
    Page* page = nullptr;
    Menu* menu = nullptr;
    std::vector<std::string> log;
};

TEST_F(MenuTest, TapOnAnItemActivatesItAndTheMenuSwallowsTheTouch) {
    button(5, 100, 100);
    // The button covers x 80 to 120 and y 90 to 110, so (110, 105) is inside but off centre. The
    // absence of "page.began" from the log is what proves the swallowing.
    tap({110, 105}, {110, 105});
    EXPECT_EQ(log, std::vector<std::string>{"pressed5"});
}

TEST_F(MenuTest, TouchOffTheItemsGoesToTheLayer) {
    button(5, 100, 100);
    tap({300, 300}, {300, 300});
    EXPECT_EQ(log, std::vector<std::string>{"page.began"});
}

TEST_F(MenuTest, ItemActivatesOnlyWhenTheFingerEndsOverIt) {
    // Each row begins on item 5. In the last row the move to (105, 100) is still inside x 80 to
    // 120, so only the lift at x 300 can cancel the press.
    struct Case {
        Vec2 begin, moved, lifted;
        std::vector<std::string> expected;
    } cases[] = {
        {{100, 100}, {100, 100}, {100, 100}, {"pressed5"}},
        {{100, 100}, {200, 100}, {200, 100}, {}},            // slid off
        {{100, 100}, {200, 200}, {200, 200}, {"pressed6"}},  // slid onto another item
        {{100, 100}, {105, 100}, {300, 100}, {}},            // lifted off it, with no move there first
    };
    button(5, 100, 100);
    button(6, 200, 200);
    for (const auto& c : cases) {
        // The buttons stay from row to row, but the log must start empty for each comparison.
        log.clear();
        tap(c.begin, c.moved, c.lifted);
        EXPECT_EQ(log, c.expected) << c.lifted.x << "," << c.lifted.y;
    }
}

TEST_F(MenuTest, SelectedLookWhilePressed) {
    MenuItemSprite* item = button(5, 100, 100);
    auto& t = Director::shared().getTouchDispatcher();
    t.touchBegan(1, {100, 100});
    EXPECT_TRUE(item->isSelected());
    EXPECT_TRUE(item->getSelectedImage()->isVisible());
    EXPECT_FALSE(item->getNormalImage()->isVisible());
    // Sliding off must drop the selection at the move, before the finger is lifted.
    t.touchMoved(1, {300, 300});
    EXPECT_FALSE(item->isSelected());
    t.touchEnded(1, {300, 300});
    EXPECT_TRUE(item->getNormalImage()->isVisible());
}

TEST_F(MenuTest, DisabledMenuHiddenOrDisabledItemClaimsNothing) {
    MenuItemSprite* item = button(5, 100, 100);
    menu->setEnabled(false);
    tap({100, 100}, {100, 100});
    menu->setEnabled(true);
    item->setVisible(false);
    tap({100, 100}, {100, 100});
    item->setVisible(true);
    item->setEnabled(false);
    tap({100, 100}, {100, 100});
    item->setEnabled(true);
    // Hiding the page stops its menu from claiming the tap, yet the page's own handler is still
    // expected to log it.
    page->setVisible(false);
    tap({100, 100}, {100, 100});
    // The extra parentheses keep the macro from splitting its argument at the commas inside the
    // braces.
    EXPECT_EQ(log, (std::vector<std::string>{"page.began", "page.began", "page.began", "page.began"}));
}

TEST_F(MenuTest, ScaledItemIsHitOnItsDrawnArea) {
    MenuItemSprite* item = button(5, 100, 100);
    item->setScale(2);  // 80 x 40
    // Unscaled, the item ends at x 120 and y 110 and this point would miss. Doubled, it covers x
    // 60 to 140 and y 80 to 120.
    tap({135, 115}, {135, 115});
    EXPECT_EQ(log, std::vector<std::string>{"pressed5"});
}

TEST_F(MenuTest, CallBackMayRemoveItsMenuOrTheWholePage) {
    button(5, 100, 100);
    // A weak pointer reports the page's end without keeping it alive.
    WeakPtr<Page> weakPage(page);
    // The page goes away while its own callback, called from the touch dispatch, is still running.
    page->onPressed = [&] { page->removeFromParent(); };
    tap({100, 100}, {100, 100});
    // Expiry is checked only after a frame, which leaves room for the page to outlive the dispatch
    // that removed it. After that the fixture's page pointer must not be used.
    step();
    EXPECT_TRUE(weakPage.expired());
    EXPECT_EQ(log, std::vector<std::string>{"pressed5"});
}

TEST_F(MenuTest, ToggleAdvancesThenCallsBackAndIndexSetFromCodeIsSilent) {
    auto* on = MenuItemSprite::create(Sprite::createWithTexture(texture), nullptr, MenuItem::Callback{});
    auto* off = MenuItemSprite::create(Sprite::createWithTexture(texture), nullptr, MenuItem::Callback{});
    // 99 is neither of the two valid indices, so finding it unchanged shows that the callback did
    // not run.
    size_t seenIndex = 99;
    auto* toggle = MenuItemToggle::create({on, off}, [&](Ref* sender) {
        seenIndex = static_cast<MenuItemToggle*>(sender)->getSelectedIndex();
    });
    toggle->setPosition(300, 300);
    menu->addChild(toggle);
    // The toggle starts at index 0. The first tap moves it to 1 before calling back, and the
    // second wraps it to 0.
    tap({300, 300}, {300, 300});
    EXPECT_EQ(seenIndex, 1u);
    tap({300, 300}, {300, 300});
    EXPECT_EQ(seenIndex, 0u) << "wraps";
    seenIndex = 99;
    toggle->setSelectedIndex(1);
    EXPECT_EQ(seenIndex, 99u);
    EXPECT_EQ(toggle->selectedItem(), off);
}

TEST_F(MenuTest, MissingImageMakesNoItem) {
    EXPECT_EQ(MenuItemImage::create("no-such-button.png", "", MenuItem::Callback{}), nullptr);
    EXPECT_TRUE(logged("no-such-button.png"));
}

}  // namespace
