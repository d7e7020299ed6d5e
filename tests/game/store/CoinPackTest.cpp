// Coin packs: the store asks the host for a pack, and the application credits the host's report once
// for each request it made, whatever page is up and across launches; the store shows the new balance.
#include <climits>
#include <string>
#include <vector>

#include "game/app/NativeCallbacks.h"
#include "game/app/PlatformCalls.h"
#include "game/pages/HomePage.h"
#include "tests/game/store/StoreFixture.h"

using namespace engine;
using storetest::StoreTest;

namespace {

class CoinPackTest : public StoreTest {
protected:
    // The host's purchase callback: it credits at once and queues the notification for the next frame.
    static void hostReports(int result) { nativeInAppPurchaseCompleted(result); }
    static int requests() { return SettingsStore::shared().getInt("COINPACKREQUESTS", 0); }
};

TEST_F(CoinPackTest, EachRequestIsCreditedOnceByItsReportAndNothingElseCredits) {
    struct Case {
        const char* what;
        std::vector<const char*> asked;  // product identifiers asked for
        std::vector<int> reports;
        int coinsAfter;  // from 100
        int requestsAfter;
    };
    const std::vector<Case> cases = {
        {"a request, then pack 0 reported twice", {kSmallCoinPackId}, {0, 0}, 2100, 0},
        {"a report without a request", {}, {0}, 100, 0},
        {"failures and unknown packs", {kSmallCoinPackId}, {-1, 4, INT_MAX, INT_MIN}, 100, 1},
        {"a request outlives a failure", {kLargeCoinPackId}, {-1, 2}, 7100, 0},
        {"two requests, two results", {kSmallCoinPackId, kStockpileOfCoinsId}, {3, 0}, 12100, 0},
        {"the result decides the pack", {kSmallCoinPackId}, {1}, 4600, 0},
        {"an unknown identifier asks for -1 and counts nothing", {"org.other.smallcoinpack"}, {0}, 100, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SettingsStore::shared().clearForTesting();
        firstRun(100);
        for (const char* id : c.asked)
            PlatformCalls::purchaseInAppProductWithId(id);
        EXPECT_FALSE(SettingsStore::shared().hasPendingChanges()) << "each request is flushed";
        for (int r : c.reports)
            hostReports(r);
        EXPECT_EQ(coins(), c.coinsAfter);
        EXPECT_EQ(requests(), c.requestsAfter);
        EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    }
    EXPECT_TRUE(logged("no purchase is outstanding"));
}

TEST_F(CoinPackTest, ABalanceNearTheTopStopsThere) {
    firstRun(INT_MAX - 10);
    PlatformCalls::purchaseInAppProductWithId(kMediumCoinPackId);
    hostReports(1);
    EXPECT_EQ(coins(), INT_MAX);
    EXPECT_EQ(requests(), 0);
    EXPECT_TRUE(logged("stops at"));
}

TEST_F(CoinPackTest, ARequestSurvivesARelaunchAndIsCreditedWhileTheHomePageRuns) {
    firstRun(100);
    PlatformCalls::purchaseInAppProductWithId(kSmallCoinPackId);
    reopenSettings();
    EXPECT_EQ(requests(), 1);
    show(HomePage::scene());
    step(2);
    hostReports(0);
    EXPECT_EQ(coins(), 2100);
    EXPECT_EQ(requests(), 0);
}

TEST_F(CoinPackTest, BuyInTheStoreAsksTheHostAndTheLabelShowsTheCreditWhenItComes) {
    firstRun(100);
    StorePage* page = build();
    ASSERT_NE(page, nullptr);
    page->changeSlidesWhenCoinButtonIsTapped();
    tapRow(page, 0);
    EXPECT_EQ(popUpText(page), "A pack of 2000 coins.");
    EXPECT_FALSE(page->isTouchEnabled());
    pressPopUp(page, 1);
    EXPECT_EQ(popUp(page), nullptr) << "Buy closes the pop-up at once";
    EXPECT_TRUE(page->isTouchEnabled());
    EXPECT_EQ(requests(), 1);
    EXPECT_EQ(coins(), 100) << "nothing is paid before the host reports";

    // Leaving the store and coming back: the report still reaches the balance and the new page's label.
    Director::shared().replaceScene(StorePage::scene());
    step(2);
    page = runningPage<StorePage>();
    ASSERT_NE(page, nullptr);
    hostReports(0);
    EXPECT_EQ(coins(), 2100) << "credited before the callback returns";
    EXPECT_FALSE(SettingsStore::shared().hasPendingChanges());
    EXPECT_EQ(page->getCoinLabel()->getString(), "100");
    step(1);
    EXPECT_EQ(page->getCoinLabel()->getString(), "2100") << "the notification follows at the next frame";

    // Cancel asks for nothing.
    page->changeSlidesWhenCoinButtonIsTapped();
    tapRow(page, 3);
    EXPECT_EQ(popUpText(page), "A pack of 10000 coins.");
    pressPopUp(page, 0);
    EXPECT_EQ(requests(), 0);
    EXPECT_TRUE(page->isTouchEnabled());
}

}  // namespace
