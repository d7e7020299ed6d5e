// Buying for coins in the store, through its rows and pop-ups: what each item gives, costs and reports,
// the not-enough-coins pop-up, and the three shopping sub-medals with their banners.
#include <string>
#include <vector>

#include "engine/media/AudioEngine.h"
#include "tests/game/store/StoreFixture.h"

using namespace engine;
using storetest::StoreTest;

namespace {

// Drives coin purchases on a real store page from tap to result. fresh() resets the settings, log
// and sound record and builds a page, tapItem() walks to an item through the page's own handlers,
// and buyItem() also confirms in the pop-up. The tests then read the settings, the page's nodes,
// the log and the cues. All of these are shared singletons, so a test with several scenarios calls
// fresh() before each and goes on with the page it returns. In a pop-up with two buttons, button 0
// cancels and button 1 buys; a lone OK is button 0.
constexpr const char* kSelectedKeys[4] = {"NORMALBOMBANDSAWSELECTED", "SMILEYFACEBOMBANDSAWSELECTED",
                                          "CANDYBOMBANDSAWSELECTED", "CHAINSAWANDSPIKYBOMBSELECTED"};

class PurchaseTest : public StoreTest {
protected:
    // A fresh page on a first run with this balance (and any keys set before it is built).
    StorePage* fresh(int balance, const std::vector<const char*>& trueKeys = {}) {
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        SettingsStore::shared().clearForTesting();
        // Has to follow the clearing, which would wipe the balance. The extra keys come next and
        // before build(), so the page is built with those items already owned.
        firstRun(balance);
        for (const char* key : trueKeys)
            SettingsStore::shared().setBool(key, true);
        // Leaves nothing pending from the setup, so a later hasPendingChanges() speaks only of
        // what the purchase wrote.
        SettingsStore::shared().flush();
        logLines.clear();
        AudioEngine::shared().clearRecord();
        return build();
    }

    // Shows the item's tab and page and taps its row.
    void tapItem(StorePage* page, StoreTab tab, int index) {
        // The handlers are called directly. The coin offer test relies on this: changing to
        // Survival and turning its page must add no tap cue to its count.
        switch (tab) {
            case StoreTab::War:
                page->changeSlidesWhenBackgroundButtonIsTapped();
                break;
            case StoreTab::Survival:
                page->changeSlidesWhenMusicButtonIsTapped();
                break;
            case StoreTab::Common:
                page->changeSlidesWhenFoodButtonIsTapped();
                break;
            case StoreTab::Coins:
                page->changeSlidesWhenCoinButtonIsTapped();
                break;
        }
        // The tab may be showing a later page from an earlier tap. The number of turns below is
        // only right when counted from the first page.
        while (page->firstIndex(tab) > 0)
            page->changeSlidesWhenPreviousButtonIsTapped();
        // A page holds four rows: item 9 takes 9 / 4 = 2 turns and then row 9 % 4 = 1, item 4
        // takes one turn and row 0.
        for (int k = 0; k < index / 4; ++k)
            page->changeSlidesWhenNextButtonIsTapped();
        tapRow(page, index % 4);
    }

    // Only for an item that is affordable and not yet owned. With too few coins, button 1 leads to
    // the coin packs instead, and an owned item's pop-up has no button 1.
    void buyItem(StorePage* page, StoreTab tab, int index) {
        tapItem(page, tab, index);
        pressPopUp(page, 1);
    }

    // A missing key reads as false here and as 0 in number(), so a purchase that wrote nothing
    // fails the checks.
    static bool key(const char* k) { return SettingsStore::shared().getBool(k, false); }
    static int number(const char* k) { return SettingsStore::shared().getInt(k, 0); }
};

TEST_F(PurchaseTest, EachItemBoughtForCoinsGivesItselfReportsItsIdAndPaysItsSubMedal) {
    struct Case {
        StoreTab tab;
        int index;
        const char* key;  // null: a stock
        int bombs, saws;  // after, from 5 and 5
        const char* id;
        const char* medal;  // the banner shown, or ""
        int balance;        // after, from 20000
    };
    using T = StoreTab;
    // The balance is 20000 less the price, plus 50 when a sub-medal is reached: item 49 costs 3000
    // and leaves 20000 - 3000 + 50 = 17050. Item 52 costs 1950, just under what Big Spender asks,
    // so it leaves 18050 with no reward in it. Item 60 adds 40 of each stock to the first run's 5,
    // and its 850 less the reward leaves 19200. Item 61 adds 70 of each but earns no banner:
    // Shopaholic belongs to the small stockpile.
    const std::vector<Case> cases = {
        {T::War, 0, "HOTSTUFF", 5, 5, "47", "", 19500},
        {T::War, 1, "HOTTERSTUFF", 5, 5, "48", "", 18500},
        {T::War, 2, "DEATHDENIED", 5, 5, "49", "BIG SPENDER", 17050},
        {T::War, 3, "BLUESTEROIDS", 5, 5, "50", "BIG SPENDER", 15050},
        {T::War, 4, "FIREBALLBECOMESFS", 5, 5, "51", "", 18500},
        {T::Survival, 0, "GRUBDEFENDER", 5, 5, "40", "", 19500},
        {T::Survival, 1, "GRUBDEFENDERPLUS", 5, 5, "41", "", 18500},
        {T::Survival, 2, "GETGRUB", 5, 5, "42", "", 19000},
        {T::Survival, 3, "GETMOREGRUB", 5, 5, "43", "BIG SPENDER", 18050},
        {T::Survival, 4, "GETLUCKY", 5, 5, "44", "", 18500},
        {T::Survival, 5, "GETLUCKIER", 5, 5, "45", "BIG SPENDER", 17550},
        {T::Survival, 6, "POSITIVEATTITUDE", 5, 5, "46", "BIG SPENDER", 15050},
        {T::Survival, 7, "SHEILDTIME", 5, 5, "62", "", 19500},
        {T::Survival, 8, "SHEILDTIMEPLUS", 5, 5, "63", "", 18500},
        {T::Common, 1, "SMILEYFACEBOMBANDSAW", 5, 5, "52", "", 18050},
        {T::Common, 2, "CANDYBOMBANDSAW", 5, 5, "53", "", 19000},
        {T::Common, 3, "CHAINSAWANDSPIKYBOMB", 5, 5, "54", "", 19500},
        {T::Common, 4, "DOUBLEIT", 5, 5, "55", "BIG SPENDER", 10050},
        {T::Common, 5, nullptr, 5, 35, "56", "", 19500},
        {T::Common, 6, nullptr, 5, 65, "57", "", 19000},
        {T::Common, 7, nullptr, 35, 5, "58", "", 19500},
        {T::Common, 8, nullptr, 65, 5, "59", "", 19000},
        {T::Common, 9, nullptr, 45, 45, "60", "SHOPAHOLIC", 19200},
        {T::Common, 10, nullptr, 75, 75, "61", "", 18150},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("item ") + c.id);
        StorePage* page = fresh(20000);
        ASSERT_NE(page, nullptr);
        tapItem(page, c.tab, c.index);
        ASSERT_NE(popUp(page), nullptr);
        // The page takes no touches while a pop-up is open, so a second row cannot be tapped under
        // it; closing the pop-up has to turn them on again.
        EXPECT_FALSE(page->isTouchEnabled());
        pressPopUp(page, 1);
        EXPECT_EQ(popUp(page), nullptr);
        EXPECT_TRUE(page->isTouchEnabled());
        if (c.key) EXPECT_TRUE(key(c.key));
        EXPECT_EQ(number("Bomb"), c.bombs);
        EXPECT_EQ(number("Saw"), c.saws);
        EXPECT_EQ(coins(), c.balance);
        // The label must include the sub-medal's 50 too, so a refresh made between the payment and
        // the reward would fail here.
        EXPECT_EQ(page->getCoinLabel()->getString(), std::to_string(c.balance));
        EXPECT_TRUE(logged(std::string("In-game product ") + c.id + " bought"));
        EXPECT_FALSE(SettingsStore::shared().hasPendingChanges()) << "everything flushed";
        const std::vector<std::string> banners = bannerNames(page);
        if (*c.medal) {
            EXPECT_EQ(banners, std::vector<std::string>{c.medal});
        } else {
            EXPECT_TRUE(banners.empty());
        }
        if (c.tab == T::Common && c.index <= 3) {
            // All four flags are read, because a bought skin must clear the one used before as
            // well as set its own. Slot 0 is the normal skin, which has no row in the table.
            for (int k = 0; k < 4; ++k)
                EXPECT_EQ(key(kSelectedKeys[k]), k == c.index) << "a bought skin is the one in use";
            EXPECT_TRUE(page->getRowSelectMark(c.index)->isVisible());
        }
        // Rows are numbered within the page shown, hence the remainder; the page is still the one
        // tapItem() turned to.
        if (c.key && c.tab != T::Common) {
            EXPECT_FALSE(page->getRowCoin(c.index % 4)->isVisible()) << "its row shows it owned";
        }
        EXPECT_FALSE(key("MEDALOFWEALTH"));
    }
}

TEST_F(PurchaseTest, ABalanceEqualToThePriceBuysAndBigSpenderCountsAPriceOfExactly2000) {
    // Price and balance are both 500, so a test for strictly more coins than the price would
    // refuse this.
    StorePage* page = fresh(500);
    buyItem(page, StoreTab::War, 0);
    EXPECT_TRUE(key("HOTSTUFF"));
    EXPECT_EQ(coins(), 0);

    // The 2000 coins are all spent and the reward alone makes up the 50 left.
    page = fresh(2000);
    buyItem(page, StoreTab::Survival, 3);
    EXPECT_TRUE(key("GETMOREGRUB"));
    EXPECT_TRUE(key("BIGSPENDER"));
    EXPECT_EQ(coins(), 50);
    EXPECT_EQ(page->getCoinLabel()->getString(), "50");
}

TEST_F(PurchaseTest, SubMedalsArePaidOnceAndTheLastOneCompletesWealthWithoutPay) {
    // Big Spender already held: no second reward.
    StorePage* page = fresh(5000, {"BIGSPENDER"});
    // 5000 - 3000 = 2000; a reward paid again would leave 2050.
    buyItem(page, StoreTab::War, 2);
    EXPECT_EQ(coins(), 2000);
    EXPECT_TRUE(bannerNames(page).empty());

    // A second small stockpile: its bombs and saws again, no second Shopaholic.
    page = fresh(2000);
    buyItem(page, StoreTab::Common, 9);
    buyItem(page, StoreTab::Common, 9);
    // The first purchase leaves 2000 - 850 + 50 = 1200 and the second 1200 - 850 = 350. The bombs
    // go 5, 45, 85: a stock can be bought again and again, unlike an item kept as a key.
    EXPECT_EQ(coins(), 2000 - 850 + 50 - 850);
    EXPECT_EQ(number("Bomb"), 85);
    EXPECT_EQ(bannerNames(page).size(), 1u);

    // The last of the three paid skins: Skin Deep.
    page = fresh(1000, {"SMILEYFACEBOMBANDSAW", "CANDYBOMBANDSAW"});
    buyItem(page, StoreTab::Common, 3);
    EXPECT_TRUE(key("SKINDEEP"));
    EXPECT_EQ(coins(), 1000 - 500 + 50);
    EXPECT_EQ(bannerNames(page), std::vector<std::string>{"SKIN DEEP"});
    EXPECT_FALSE(key("MEDALOFWEALTH"));

    // With Ka-Ching held, the last store sub-medal completes the Medal of Wealth, which pays nothing.
    page = fresh(2000, {"SHOPAHOLIC", "SKINDEEP", "KACHING"});
    // The price of 2000 and Big Spender's 50 explain the whole balance, so any pay for the Medal
    // of Wealth would show as more than 50.
    buyItem(page, StoreTab::Survival, 3);
    EXPECT_TRUE(key("BIGSPENDER"));
    EXPECT_TRUE(key("MEDALOFWEALTH"));
    EXPECT_EQ(coins(), 50);
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
}

TEST_F(PurchaseTest, TheShopaholicBannerArrivesIn02sAndTheOthersIn03s) {
    struct Case {
        StoreTab tab;
        int index;
        float arrival;
    };
    for (const Case& c : {Case{StoreTab::Common, 9, 0.2f}, Case{StoreTab::Survival, 3, 0.3f}}) {
        StorePage* page = fresh(2000);
        buyItem(page, c.tab, c.index);
        Node* banner = nullptr;
        // Banners are recognised by their z-order of 100. Each of these purchases earns a single
        // one, so it does not matter that the loop keeps the last match.
        for (const auto& child : page->getChildren())
            if (child->getZOrder() == 100) banner = child.get();
        ASSERT_NE(banner, nullptr);
        // One frame before its time the banner is still above its resting height of 768, and the
        // next frame must put it exactly there, so arriving early fails as surely as arriving
        // late.
        step(framesFor(c.arrival) - 1);
        EXPECT_GT(banner->getPositionY(), 0.8f * 960) << c.arrival;
        step(1);
        EXPECT_FLOAT_EQ(banner->getPositionY(), 0.8f * 960) << c.arrival;
    }
}

TEST_F(PurchaseTest, OwnedItemsShowOkAndTooLittleCoinsOpensTheCoinOfferWithItsCues) {
    // Both owned items cost far more than 100 coins (3000 and 10000). Ownership therefore has to
    // be looked at before the balance, or the coin offer would open for them.
    StorePage* page = fresh(100, {"DEATHDENIED", "DOUBLEIT"});
    tapItem(page, StoreTab::War, 2);
    EXPECT_EQ(popUpMenu(page)->getChildren().size(), 1u) << "OK only";
    EXPECT_EQ(popUpText(page), "Great news, Ladybugs will\nno longer break your combo!");
    pressPopUp(page, 0);
    EXPECT_EQ(popUp(page), nullptr);
    EXPECT_TRUE(page->isTouchEnabled());
    tapItem(page, StoreTab::Common, 4);
    EXPECT_EQ(popUpMenu(page)->getChildren().size(), 1u) << "the owned doubler: OK only";
    pressPopUp(page, 0);

    // War: the tap cue, then the unavailable cue.
    AudioEngine::shared().clearRecord();
    tapItem(page, StoreTab::War, 3);
    EXPECT_EQ(popUpText(page), "YOU DON'T HAVE ENOUGH\nCOINS TO BUY THIS ITEM.\nDO YOU WANT TO BUY COINS");
    std::vector<std::string> cues;
    for (const auto& e : AudioEngine::shared().record().effects)
        cues.push_back(e.file);
    // Comparing the whole list checks the order and also that no further cue was played.
    EXPECT_EQ(cues, (std::vector<std::string>{"Common-Button-Tap.mp3", "Item-Unavailable.mp3"}));
    pressPopUp(page, 0);
    EXPECT_EQ(page->activeTab(), StoreTab::War) << "Cancel returns to the tab shown";
    EXPECT_TRUE(page->isTouchEnabled());

    // Survival: only the unavailable cue; Buy leads to the coin packs.
    AudioEngine::shared().clearRecord();
    tapItem(page, StoreTab::Survival, 6);
    EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 0u);
    EXPECT_EQ(timesPlayed("Item-Unavailable.mp3"), 1u);
    pressPopUp(page, 1);
    EXPECT_EQ(page->activeTab(), StoreTab::Coins);
    EXPECT_EQ(page->getPageLabel()->getString(), "Page 1/1");
    EXPECT_EQ(timesPlayed("Common-Button-Tap.mp3"), 1u) << "no second tab cue";
    EXPECT_TRUE(page->isTouchEnabled());
    EXPECT_EQ(coins(), 100);
}

// Every pop-up's text stays inside the box's inner area (0.08 to 0.92 of its width), the widest scaled
// down: at its full size "The Coin Beetles, Leprechaun Beetles" ran out of the box.
TEST_F(PurchaseTest, EveryPopUpTextFitsInsideItsBox) {
    // The balance covers the dearest coin item here, the doubler at 10000, so the item's own
    // pop-up opens and not the coin offer. Each one is cancelled, which keeps the balance for the
    // next.
    StorePage* page = fresh(20000);
    const std::pair<StoreTab, int> items[] = {{StoreTab::War, 4},     {StoreTab::Survival, 6},
                                              {StoreTab::Common, 1},  {StoreTab::Common, 4},
                                              {StoreTab::Common, 10}, {StoreTab::Coins, 3}};
    for (const auto& [tab, index] : items) {
        tapItem(page, tab, index);
        step(framesFor(0.2));
        Node* box = popUp(page);
        ASSERT_NE(box, nullptr);
        for (const auto& child : box->getChildren()) {
            auto* label = dynamic_cast<LabelTTF*>(child.get());
            if (!label) continue;
            SCOPED_TRACE(label->getString());
            const float w = box->getContentSize().width;
            // The label's bounds and the content width are both in the box's own coordinates, so
            // the limits do not depend on where the box stands.
            EXPECT_GE(label->boundingBox().minX(), 0.08f * w);
            EXPECT_LE(label->boundingBox().maxX(), 0.92f * w);
            if (tab == StoreTab::Common && index == 4) EXPECT_LT(label->getScale(), 1.0f);
        }
        pressPopUp(page, 0);
    }
}

TEST_F(PurchaseTest, CancelAndOkChangeNothing) {
    // Owning HOTSTUFF gives the second pop-up its lone OK, while the stockpile gets Cancel and
    // Buy; button 0 closes either.
    StorePage* page = fresh(20000, {"HOTSTUFF"});
    tapItem(page, StoreTab::Common, 9);
    EXPECT_EQ(popUpMenu(page)->getChildren().size(), 2u);
    EXPECT_EQ(popUpText(page), "Get 40 bombs & 40 saws");
    pressPopUp(page, 0);
    tapItem(page, StoreTab::War, 0);
    pressPopUp(page, 0);
    EXPECT_EQ(coins(), 20000);
    EXPECT_EQ(number("Bomb"), 5);
    EXPECT_FALSE(key("SHOPAHOLIC"));
    EXPECT_FALSE(page->getCommonItems()[9].isBought);
    EXPECT_TRUE(page->getWarItems()[0].isBought);
    EXPECT_TRUE(page->isTouchEnabled());
    // This is the shared beginning of the purchase lines, so a purchase of any item would be
    // caught.
    EXPECT_FALSE(logged("In-game product"));
}

TEST_F(PurchaseTest, APopUpThatCannotBeBuiltIsNotOpenedAndTheTouchesStayOn) {
    // Removed before the page is built, and the balance covers the item, so the pop-up asked for
    // is one that needs the Buy button. Were the touches turned off for a pop-up that never came,
    // nothing would be left to turn them on again.
    std::filesystem::remove(assets() / "zenqo-v2-0-ui-buy-btn.png");
    StorePage* page = fresh(20000);
    tapItem(page, StoreTab::War, 0);
    EXPECT_EQ(popUp(page), nullptr);
    EXPECT_TRUE(page->isTouchEnabled());
    EXPECT_TRUE(page->getSelectionMenu()->isEnabled());
    EXPECT_EQ(coins(), 20000);
}

}  // namespace
