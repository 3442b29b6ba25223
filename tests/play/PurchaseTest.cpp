/*
 * Buys from a simulated store and checks that paid goods arrive exactly once, whatever interrupts
 * the purchase. The store keeps its record in store.json, where a purchase stays listed as
 * unfinished until the game has dealt with it. The tests delay the store's answer, kill or restart
 * the game, or edit that file, then compare the player's goods with the purchases reported.
 */
#include <filesystem>

#include "event/ChristmasEventManager.h"
#include "progression/cards/CardManager.h"
#include "progression/research/ResearchManager.h"
#include "shop/MyIAPManager.h"
#include "support/ShopTest.h"

namespace velliora {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class PurchaseTest : public ShopTest {
protected:
    // Reads the file anew at each call, so it tells what a restarted game would find and not what
    // the running one remembers.
    bool IsAnythingUnfinished() const { return Data::Parse(ReadFile("store.json"), "store")["unfinished"].Size() > 0; }
};

TEST_F(PurchaseTest, CancellingGrantsNothing) {
    Enter();
    OpenShop();
    Tap("Gem1/buyButton");
    Tap("btnCancelPurchase");
    EXPECT_FALSE(IsShown("PanelRewardItem"));
    Return();
    EXPECT_EQ(Player().GetGem(), 0);
    EXPECT_EQ(TimesReported("gem1"), 0);
}

TEST_F(PurchaseTest, AKillOnAnyFrameLeavesTheGoodsThereOnce) {
    Enter();
    int paid = 0;
    for (int frames = 0; frames < 6; ++frames) {
        SCOPED_TRACE(frames);
        OpenShop();
        Tap("tabGems");
        Tap("Gem1/buyButton");
        // The answer takes three frames, so kills after 0 to 5 frames fall on both sides of the
        // delivery. The two ASSERTs on the first and last round guard that spread.
        Platform().GetStore().delaySeconds = 3.0f / Driver::kFramesPerSecond;
        Run("tap btnConfirmPurchase");
        if (frames == 0) {
            ASSERT_EQ(Player().GetGem(), 0) << "the first kill must come before the delivery";
        }
        for (int i = 0; i < frames; ++i) driver->Frame();
        // Counts the confirmation, not the delivery: the player has paid even if the kill comes
        // first, and the restart has to make up for it. After the third round that means 300 gems
        // and three reports.
        ++paid;
        if (frames == 5) {
            ASSERT_EQ(Player().GetGem(), 100 * paid) << "the last kill must come after it";
        }
        Restart();
        EXPECT_EQ(Player().GetGem(), 100 * paid);
        EXPECT_EQ(TimesReported("gem1"), paid);
        EXPECT_FALSE(IsAnythingUnfinished());
    }
}

TEST_F(PurchaseTest, AKillWithTheSheetOpenCostsAndGrantsNothing) {
    Enter();
    OpenShop();
    Tap("Gem1/buyButton");
    Restart();
    EXPECT_EQ(Player().GetGem(), 0);
}

TEST_F(PurchaseTest, APurchaseDeliveredAgainAfterItWasSavedIsNotGrantedTwice) {
    Enter();
    OpenShop();
    Tap("Gem1/buyButton");
    Platform().GetStore().delaySeconds = 0.2f;
    Run("tap btnConfirmPurchase");
    ASSERT_TRUE(IsAnythingUnfinished());
    // Keeps the store's record from the moment when the purchase was paid but not finished.
    const std::string beforeTheAnswer = ReadFile("store.json");
    ASSERT_TRUE(WaitUntil([] { return Player().GetGem() == 100; }, 1));
    Kill();
    // Put back after the kill, so that the running game cannot overwrite it. The next run finds
    // the purchase unfinished although its gems are already saved, and has to finish it without
    // paying again.
    WriteFile("store.json", beforeTheAnswer);

    Restart();
    EXPECT_EQ(Player().GetGem(), 100);
    EXPECT_EQ(TimesReported("gem1"), 1);
    EXPECT_FALSE(IsAnythingUnfinished());
}

TEST_F(PurchaseTest, PurchasesFromAnEarlierRunWaitForAWorldAndNeedNoPanel) {
    WriteFile("store.json", R"({"unfinished": ["christmas_pack1", "christmas_customer_pack1",
                                               "christmas_customer_pack2", "research_customer_pack2", "gem6"]})");
    Launch(kNoWorld);
    EXPECT_EQ(Player().GetGem(), 0);
    // Without a world the purchases must neither be granted nor dropped, but stay listed.
    EXPECT_TRUE(IsAnythingUnfinished());

    EnterWorld(*driver, 1);
    Wait(0.1);
    EXPECT_FALSE(IsAnythingUnfinished());
    // The totals are read after a restart, so they also prove that the grants were saved before
    // the purchases were finished.
    Restart();
    EXPECT_EQ(Player().GetGem(), 1500);
    EXPECT_TRUE(Player().christmasEventManager->eventPassKeyUnlock);
    EXPECT_EQ(Player().christmasEventManager->totalCustomer, 680);
    EXPECT_EQ(Player().GetResearchValue(), 900);
}

TEST_F(PurchaseTest, OvertakenPurchaseIsGrantedButRunsNoOtherPurchasesCallback) {
    Enter();
    std::vector<std::string> heard;
    const auto buy = [&](const std::string& id) {
        // Each purchase notes its own id on success and "no" with the id on failure, so the list
        // shows whose callback ran.
        MyIAPManager::instance->Buy(
            id, [&heard, id] { heard.push_back(id); }, [&heard, id] { heard.push_back("no " + id); });
    };
    buy("gem1");
    Wait(0.5);
    // The delay lets the second purchase start before the first is delivered.
    Platform().GetStore().delaySeconds = 0.2f;
    Run("tap btnConfirmPurchase");
    buy("gem2");
    Wait(1);
    EXPECT_EQ(Player().GetGem(), 100);
    Tap("btnCancelPurchase");
    // Only the cancelled purchase is heard. The first one gave its 100 gems, but its callback had
    // been replaced and must not run, nor may it set off the second one's.
    EXPECT_THAT(heard, ElementsAre("no gem2"));
}

TEST_F(PurchaseTest, NonConsumablesComeBackOnceEachAfterAWipedSave) {
    Enter();
    OpenShop();
    Buy("NoAds2/btnBuy");
    CloseRewards();
    Buy("Gem1/buyButton");
    CloseRewards();
    Buy("OFFLINE_TIME_2/buyButton");
    Buy("FINANCIAL_MANAGER_50/buyButton");
    Quit();
    // SQLite may keep recent changes in the two companion files, so all three have to go for the
    // save to be truly empty. The game must have quit first.
    for (const char* file : {"save.db", "save.db-wal", "save.db-shm"}) std::filesystem::remove(folder.File(file));

    Enter();
    Return();
    EXPECT_THAT(Player().cardManager->ownerCardIAP_ID, UnorderedElementsAre(1, 4));
    EXPECT_FLOAT_EQ(Director().financeRate, 1.5f);
    EXPECT_TRUE(Resources().activeRemoveAds);
    EXPECT_EQ(Player().researchManager->maxResearchCount, 3);
    // Gems are used up when bought, so unlike the lasting goods they do not come back.
    EXPECT_EQ(Player().GetGem(), 0);
}

TEST_F(PurchaseTest, RemoveAdsTakesTheBannerAwayAndPaysWatchButtonsAtOnce) {
    WriteFile("remote_config.json", R"({"active_banner_ads": true})");
    Enter();
    ASSERT_TRUE(WaitUntil([] { return IsShown("AdBanner"); }, 15));
    OpenShop();
    Buy("NoAds/btnBuy");
    CloseRewards();
    EXPECT_FALSE(IsShown("AdBanner"));
    EXPECT_FALSE(IsShown("NoAds"));
    EXPECT_FALSE(IsShown("NoAds2"));

    // The ticket is there to show that it is not spent: the button pays 30 gems and the count
    // stays at 1.
    Resources().AddADTicket(1);
    Tap("GemAds/buyButton");
    EXPECT_EQ(Player().GetGem(), 30);
    EXPECT_EQ(Resources().adTicket, 1);
}

TEST_F(PurchaseTest, AnIPhoneUsesApplesIdsAndRestoresWithoutPayingTwice) {
    // Set before entering, as the platform is chosen at launch.
    options.platform = DevicePlatform::IPhone;
    Enter();
    OpenShop();
    Buy("NoAds/btnBuy");
    CloseRewards();
    Buy("OFFLINE_TIME_1/buyButton");
    EXPECT_EQ(MyIAPManager::instance->GetProductPriceFromStore("offline1"), "");

    // Cleared by hand so that restoring has something to bring back. The reports below must stay
    // at one each, since a restored purchase is no new sale.
    Resources().activeRemoveAds = false;
    Tap("btnRestorePurchase");
    EXPECT_TRUE(Resources().activeRemoveAds);
    EXPECT_THAT(Player().cardManager->ownerCardIAP_ID, ElementsAre(0));
    EXPECT_EQ(TimesReported("offline1_f"), 1);
    EXPECT_EQ(TimesReported("remove_ads"), 1);
}

TEST_F(PurchaseTest, AStoreThatIsDownShowsNoPricesAndSellsNothing) {
    // A file that cannot be parsed stands for a store that cannot be reached. The game must still
    // start and open its shop.
    WriteFile("store.json", "not a record");
    Enter();
    OpenShop();
    EXPECT_EQ(TextOf("Gem1/priceText"), "");
    Tap("Gem1/buyButton");
    EXPECT_FALSE(IsShown("btnConfirmPurchase"));
}

}  // namespace
}  // namespace velliora
