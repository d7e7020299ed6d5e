// The store's catalogue as a new store page holds it: the 29 records with their exact texts and prices,
// and what is owned and selected for a few states of the settings.
#include <string>
#include <vector>

#include "tests/game/store/StoreFixture.h"

using namespace engine;
using storetest::StoreTest;

namespace {

// One expected item. index is the item's place in its tab's whole list, not its row on a page:
// Survival 8 stands on the third page in row 0.
struct Record {
    StoreTab tab;
    int index;
    const char* name;
    // The price as a number is checked apart from the text the row shows. The two agree for what
    // coins buy (500 and "500"), while a coin pack has the number 0 beside a money text such as
    // "$0.99", and the default skin has 0 and an empty text.
    int price;
    const char* priceText;
    const char* description;
};

const std::vector<Record>& records() {
    // Built on the first call and kept for the whole run, so the reference handed out stays valid
    // in both tests. The texts are compared character by character: the line breaks, the space at
    // the end of "Smiley Skin Pack " and the curly apostrophe all count. Neighbouring literals, as
    // in the smiley skin's description, are joined into one string.
    static const std::vector<Record> all = {
        {StoreTab::War, 0, "Hot Stuff!", 500, "500",
         "Your Super Fireball charge meter\nwill start off with 25% stored\ncharges, every time!"},
        {StoreTab::War, 1, "Hotter Stuff!", 1500, "1500",
         "Your Super Fireball charge meter\nwill start off with 50% stored\ncharges, every time!"},
        {StoreTab::War, 2, "Combo Saver", 3000, "3000",
         "Great news, Ladybugs will\nno longer break your combo!"},
        {StoreTab::War, 3, "Blue Steroids", 5000, "5000",
         "Your Blue Fireball Ants get\nbeefier and start off\nwith 1 extra life, each!"},
        {StoreTab::War, 4, "Blazing Skulls", 1500, "1500",
         "Your Fireballs and Super Fireballs\nwill now look like Flaming Skulls.\nHow cool is that?"},
        {StoreTab::Survival, 0, "Grub Defender", 500, "500",
         "The food shield protects\nyou for 15 seconds now."},
        {StoreTab::Survival, 1, "Grub Defender+", 1500, "1500",
         "The food shield protects\nyou for 20 seconds now!"},
        {StoreTab::Survival, 2, "Get Grub", 1000, "1000", "The Snails give\nyou 2 food now."},
        {StoreTab::Survival, 3, "Get More Grub", 2000, "2000", "The Snails give\nyou 3 food now!"},
        {StoreTab::Survival, 4, "Get Lucky!", 1500, "1500",
         "The Bonus Flies now have\n25% chance of giving you\na coin when you tap it."},
        {StoreTab::Survival, 5, "Get Luckier!", 2500, "2500",
         "The Bonus Flies now have\n35% chance of giving you\na coin when you tap it!"},
        {StoreTab::Survival, 6, "Positive Attitude", 5000, "5000",
         "Ladybugs have changed sides and\nnow tapping them will give\nyou positive points!"},
        {StoreTab::Survival, 7, "Quick Defender", 500, "500",
         "Your food shield will\nnow be active at\n7500 points"},
        {StoreTab::Survival, 8, "Quick Defender+", 1500, "1500",
         "Your food shield will\nnow be active at\n5000 point"},
        {StoreTab::Common, 0, "Default Bomb\nand Saw", 0, "", ""},
        {StoreTab::Common, 1, "Smiley Skin Pack ", 1950, "1950",
         "Let\u2019s put a smile on that\nface! Your bomb and saw will\nnow turn into smiley faces \nwhen "
         "decimating "
         "ants."},
        {StoreTab::Common, 2, "Candy Skin Pack", 1000, "1000",
         "Prepare your sweet tooth.\nYour bomb and saw will now\nturn into candy when\nkilling ants."},
        {StoreTab::Common, 3, "Spiky Skin Pack", 500, "500",
         "Pointy edges poke more!\nYour bomb and saw get\nspecial pointy edges for more \npointy ant killing "
         "fun!"},
        {StoreTab::Common, 4, "Double It!", 10000, "10000",
         "The Coin Beetles, Leprechaun Beetles\nand Bonus Flies give you\ndouble value coins."},
        {StoreTab::Common, 5, "Small Stash of\nSaws", 500, "500", "Get 30 saws"},
        {StoreTab::Common, 6, "Large Stash of\nSaws", 1000, "1000", "Get 60 saws"},
        {StoreTab::Common, 7, "Small Stash of\nBombs", 500, "500", "Get 30 bombs"},
        {StoreTab::Common, 8, "Large Stash of\nBombs", 1000, "1000", "Get 60 bombs"},
        {StoreTab::Common, 9, "Small Stockpile of\nBombs and Saws", 850, "850", "Get 40 bombs & 40 saws"},
        {StoreTab::Common, 10, "Large Stockpile of\nBombs and Saws", 1850, "1850", "Get 70 bombs & 70 saws"},
        {StoreTab::Coins, 0, "Small Coin Pack", 0, "$0.99", "A pack of 2000 coins."},
        {StoreTab::Coins, 1, "Medium Coin Pack", 0, "$1.99", "A pack of 4500 coins."},
        {StoreTab::Coins, 2, "Large Coin Pack", 0, "$2.99", "A pack of 7000 coins."},
        {StoreTab::Coins, 3, "Stockpile of Coins", 0, "$4.99", "A pack of 10000 coins."},
    };
    return all;
}

// Finds the page's item for a record by choosing the list of its tab. The index is passed on
// unchecked, so a record must not name a place beyond the end of its list.
const StoreItem& recordOf(StorePage* page, StoreTab tab, int index) {
    switch (tab) {
        case StoreTab::War:
            return page->getWarItems()[index];
        case StoreTab::Survival:
            return page->getSurvivalItems()[index];
        case StoreTab::Common:
            return page->getCommonItems()[index];
        // Coins leaves the switch for the return below it, which gives the function a value on the
        // path past the switch too. With no default label, a compiler can still warn when a new
        // tab is not handled here.
        case StoreTab::Coins:
            break;
    }
    return page->getCoinPacks()[index];
}

TEST_F(StoreTest, TheCatalogueHoldsTheTwentyNineItemsWithTheirExactTexts) {
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    // Counts the expected table itself, so that a record lost in an edit does not quietly shrink
    // the check: 5 War, 9 Survival, 11 Common and 4 Coins make 29.
    EXPECT_EQ(records().size(), 29u);
    for (const Record& r : records()) {
        const StoreItem& item = recordOf(page, r.tab, r.index);
        SCOPED_TRACE(r.name);
        EXPECT_EQ(item.name, r.name);
        EXPECT_EQ(item.price, r.price);
        EXPECT_EQ(item.priceText, r.priceText);
        EXPECT_EQ(item.description, r.description);
    }
    // No tab has been tapped or page turned yet, so this is the state a new page starts in: the
    // War tab, with each tab at its first item.
    EXPECT_EQ(page->activeTab(), StoreTab::War);
    for (StoreTab tab : {StoreTab::War, StoreTab::Survival, StoreTab::Common, StoreTab::Coins})
        EXPECT_EQ(page->firstIndex(tab), 0);
}

TEST_F(StoreTest, OwnedAndSelectedFlagsComeFromTheKeysAndStocksAndPacksAreNeverOwned) {
    // One state of the settings: the keys set to true before the page is built, and the items that
    // must then be owned. An item that is not listed must not be owned, which is how the stocks
    // and coin packs are checked in each case.
    struct Case {
        const char* what;
        std::vector<const char*> trueKeys;
        std::vector<std::pair<StoreTab, int>> owned;
        int selectedSkin;  // -1: none
    };
    // The second case sets both keys of each pair, and both items must be owned, the lesser one
    // too. Survival 6 is left out of its list because it belongs to no pair and its key is not
    // set. In the third case owning and selecting are separate keys: the default skin is owned but
    // only the candy skin, Common 2, is selected.
    const std::vector<Case> cases = {
        {"an empty store", {}, {}, -1},
        {"both items of every pair",
         {"HOTSTUFF", "HOTTERSTUFF", "GRUBDEFENDER", "GRUBDEFENDERPLUS", "GETGRUB", "GETMOREGRUB", "GETLUCKY",
          "GETLUCKIER", "SHEILDTIME", "SHEILDTIMEPLUS"},
         {{StoreTab::War, 0},
          {StoreTab::War, 1},
          {StoreTab::Survival, 0},
          {StoreTab::Survival, 1},
          {StoreTab::Survival, 2},
          {StoreTab::Survival, 3},
          {StoreTab::Survival, 4},
          {StoreTab::Survival, 5},
          {StoreTab::Survival, 7},
          {StoreTab::Survival, 8}},
         -1},
        {"the candy skin owned and selected, the doubler owned",
         {"NORMALBOMBANDSAW", "CANDYBOMBANDSAW", "CANDYBOMBANDSAWSELECTED", "DOUBLEIT"},
         {{StoreTab::Common, 0}, {StoreTab::Common, 2}, {StoreTab::Common, 4}},
         2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The settings are shared by the whole process, so the keys of the case before would still
        // be true without this. Clearing, setting the keys and building must keep this order,
        // since the flags are read from the page built last.
        SettingsStore::shared().clearForTesting();
        for (const char* key : c.trueKeys)
            SettingsStore::shared().setBool(key, true);
        Director::shared().reset();
        Director::shared().setDrawingEnabled(false);
        StorePage* page = build();
        ASSERT_NE(page, nullptr);
        for (const Record& r : records()) {
            const StoreItem& item = recordOf(page, r.tab, r.index);
            // Starts as false and turns true at the first pair that matches. For Common 2 in the
            // third case the pairs give false, true, false, and the "or" keeps the true.
            bool expectOwned = false;
            for (auto [tab, index] : c.owned)
                expectOwned = expectOwned || (tab == r.tab && index == r.index);
            EXPECT_EQ(item.isBought, expectOwned) << r.name;
            // The tab must be compared as well as the index, because the other tabs also have an
            // item 2. With selectedSkin at -1 no index matches, so nothing may be selected.
            EXPECT_EQ(item.isSelected, r.tab == StoreTab::Common && r.index == c.selectedSkin) << r.name;
        }
    }
}

}  // namespace
