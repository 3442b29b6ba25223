/*
 * Plays the shop and the offer panels by tapping them, and checks the goods received along with
 * the text on the slots. Most tests enter a world, open the shop and buy, and rewards that a
 * purchase shows are closed before the next tap. Free goods, owned goods and goods for gems are
 * followed to the point where nothing more is given, so the order of steps within a test matters.
 */
#include "event/ChristmasEventManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/research/ResearchManager.h"
#include "shop/OfferData.h"
#include "shop/panels/UIShopManager.h"
#include "shop/panels/UIShopTabButton.h"
#include "shop/panels/UIShopTabGroup.h"
#include "support/ShopTest.h"

namespace velliora {
namespace {

class ShopPagesTest : public ShopTest {
protected:
    static std::string SelectedTab() { return EnumName(UIShopManager::instance->tabGroup->selectedTab->tabName); }

    // Closing every popup takes the shop away too, so it is opened again for the caller to go on
    // tapping its slots. A missing reward panel is reported but doesn't stop the test.
    void CloseChest() {
        EXPECT_THAT(UIManager::instance->ShownPanels(), testing::Contains(UIPanelType::PanelReward));
        UIManager::instance->CloseAllPopup();
        OpenShop();
    }
};

TEST_F(ShopPagesTest, TabsAndScrollingAgreeOnEveryScreen) {
    // Pairs each tab, in the order of the scroll, with a slot on its page. Reaching the slot
    // proves that the page itself came into view, and not just that the tab lit up.
    const std::pair<std::string, std::string> pages[] = {{"Chest", "FreeChest"},
                                                         {"Sale", "Vip1Pack"},
                                                         {"Gems", "GemAds"},
                                                         {"OfflineTime", "OFFLINE_TIME_1"},
                                                         {"Financial", "FINANCIAL_MANAGER_50"},
                                                         {"Tickets", "ADTicket1"},
                                                         {"TimeTravel", "TimeTrave_1H"}};
    for (const int height : {960, 1260}) {
        SCOPED_TRACE(height);
        // The height is an option of the start, so it is set before Enter.
        options.height = height;
        Enter();
        OpenShop();
        EXPECT_FALSE(IsShown("btnRestorePurchase"));
        for (const auto& [page, slot] : pages) {
            Tap("tab" + page);
            EXPECT_EQ(SelectedTab(), page);
            EXPECT_TRUE(Hand::FindReachable(slot + (page == "Sale" ? "/btnBuy" : "/buyButton"))) << page;
        }

        Tap("PanelShop/btnClose");
        OpenShop();
        // The reopened shop is back at its first tab, and a tab is noted only when the selection
        // changes. Forty drags of 120 pixels must pass all seven in order; a selection that
        // flickered back would add an entry and fail.
        std::vector<std::string> passed{SelectedTab()};
        for (int i = 0; i < 40; ++i) {
            Run("drag 270 700 270 580");
            if (SelectedTab() != passed.back()) passed.push_back(SelectedTab());
        }
        EXPECT_THAT(passed,
                    testing::ElementsAre("Chest", "Sale", "Gems", "OfflineTime", "Financial", "Tickets", "TimeTravel"));
    }
}

TEST_F(ShopPagesTest, AnotherPanelCanOpenItAtAPage) {
    Enter();
    UIManager::instance->GotoShopPage(TabName::Financial);
    Wait(1);
    EXPECT_EQ(SelectedTab(), "Financial");
    EXPECT_TRUE(Hand::FindReachable("FINANCIAL_MANAGER_100/buyButton"));
}

TEST_F(ShopPagesTest, EverySlotOfTheStoreSellsItsGoods) {
    Enter();
    OpenShop();
    EXPECT_EQ(TextOf("Gem3/priceText"), "$9.99");
    for (const char* slot : {"Gem1", "Gem2", "Gem3", "Gem4", "Gem5"}) {
        Buy(std::string(slot) + "/buyButton");
        CloseRewards();
    }
    EXPECT_EQ(Player().GetGem(), 15500);

    for (const char* card : {"OFFLINE_TIME_1", "OFFLINE_TIME_2", "OFFLINE_TIME_3", "OFFLINE_TIME_4",
                             "FINANCIAL_MANAGER_50", "FINANCIAL_MANAGER_100"}) {
        Buy(std::string(card) + "/buyButton");
        // A card is bought once for good, so its price gives way to a word, and there are no
        // rewards to close.
        EXPECT_EQ(TextOf(std::string(card) + "/priceText"), "Owned");
    }
    EXPECT_EQ(TextOf("pageOfflineTime/txtTotalBuff"), "Total offline time: 24H");
    EXPECT_EQ(TextOf("pageFinancial/txtTotalBuff"), "Total income: 250%");
    // The page shows this rate as a percentage: 2.5 reads 250%.
    EXPECT_FLOAT_EQ(Director().financeRate, 2.5f);

    for (const char* slot : {"ADTicket1", "ADTicket2", "ADTicket3"}) {
        Buy(std::string(slot) + "/buyButton");
        CloseRewards();
    }
    EXPECT_EQ(Resources().adTicket, 115);
}

TEST_F(ShopPagesTest, PackagesSellAndLeaveWhenTheyAreNoLongerOnOffer) {
    Enter();
    OpenShop();
    for (const char* slot : {"Vip1Pack", "TimeSkipPack", "WareHouse_DeliciousPackage", "WareHouse_YummyPackage",
                             "WareHouse_SuperTastyPackage"}) {
        Buy(std::string(slot) + "/btnBuy");
        CloseRewards();
    }
    EXPECT_EQ(Player().GetGem(), 2000);
    EXPECT_TRUE(Resources().activePremiumSuit);
    EXPECT_EQ(Resources().timeSkipTicket_24H, 9);
    EXPECT_EQ(TimesReported("warehouse_pack1") + TimesReported("warehouse_pack2"), 2);
    EXPECT_FALSE(IsShown("Vip1Pack"));
    EXPECT_TRUE(IsShown("WareHouse_SuperTastyPackage"));

    // One second past midnight the day's package must go, though it stayed on show after its sale.
    driver->SetClock(*DateTime::Parse("2030-01-08T00:00:01"));
    Wait(0.1);
    EXPECT_FALSE(IsShown("WareHouse_SuperTastyPackage"));
}

TEST_F(ShopPagesTest, TheDaysPackageCountsToTheGamesNewDayAfterAClockSetBack) {
    Enter();
    // Back to the 6th at 11:00, where the game has seen noon of the 7th: the package of odd days stays, and leaves at
    // the midnight that brings the game a new day.
    driver->SetClock(*DateTime::Parse("2030-01-06T11:00:00"));
    OpenShop();
    ASSERT_TRUE(IsShown("WareHouse_SuperTastyPackage"));
    // The time left is counted from the noon already seen: 12 hours less the moments since then
    // reads 11h, where counting from 11:00 would give 12h.
    EXPECT_THAT(TextOf("WareHouse_SuperTastyPackage/txtTimeSale"), testing::StartsWith("11h: "));
}

TEST_F(ShopPagesTest, FreeGemsCostAnAdOrATicketOnceADay) {
    Enter();
    OpenShop();
    Tap("GemAds/buyButton");
    // The tap only starts the ad; the 30 gems come when it ends, which must be within eight
    // seconds.
    EXPECT_EQ(Player().GetGem(), 0);
    ASSERT_TRUE(WaitUntil([] { return Player().GetGem() == 30; }, 8));
    CloseRewards();
    // With the day's gems taken, a ticket buys nothing and is kept. After the reset it pays at
    // once in place of an ad, which is why no wait follows that tap.
    Resources().AddADTicket(1);
    Tap("GemAds/buyButton");
    EXPECT_EQ(Player().GetGem(), 30);

    Resources().ResetFreeGemAds();
    Tap("GemAds/buyButton");
    EXPECT_EQ(Player().GetGem(), 60);
    EXPECT_EQ(Resources().adTicket, 0);
}

TEST_F(ShopPagesTest, TheFreeChestLocksUntilAnAdOrATicketOpensIt) {
    Enter();
    OpenShop();
    BoxManager& boxes = *Player().boxManager;
    Tap("FreeChest/buyButton");
    CloseChest();
    EXPECT_EQ(TextOf("FreeChest/txtChestCount"), "9");
    EXPECT_FALSE(IsShown("btnSkipBlockTicket"));
    // Tapping the locked chest starts an ad instead of opening it, and the lock goes once the ad
    // is over.
    Tap("FreeChest/buyButton");
    EXPECT_FALSE(boxes.IsHasFreeChest());
    ASSERT_TRUE(WaitUntil([&] { return boxes.IsHasFreeChest(); }, 8));

    Wait(0.5);
    Tap("FreeChest/buyButton");
    // Opening the chest locks it again. With tickets in hand the reopened shop offers to skip the
    // lock, for one of the two.
    Resources().AddADTicket(2);
    CloseChest();
    Tap("btnSkipBlockTicket");
    EXPECT_TRUE(boxes.IsHasFreeChest());
    EXPECT_EQ(Resources().adTicket, 1);

    // With no free chests left the tap opens nothing, so the shop must be the only panel on
    // screen.
    boxes.freeChestAvaible = 0;
    Tap("FreeChest/buyButton");
    EXPECT_TRUE(IsShown("btnOutOfBox"));
    EXPECT_THAT(UIManager::instance->ShownPanels(), testing::ElementsAre(UIPanelType::PanelShop));
}

TEST_F(ShopPagesTest, AnOwnedChestOpensBeforeGemsAreAskedFor) {
    Enter();
    Player().AddGem(500);
    Resources().AddAdvancedChest(1);
    OpenShop();
    Tap("AdvancedChest/buyButton");
    CloseChest();
    EXPECT_EQ(Resources().advancedChest, 0);
    EXPECT_EQ(Player().GetGem(), 500);

    // The owned chest is spent, so the same button now asks first and then takes 500 gems.
    Tap("AdvancedChest/buyButton");
    Tap("confirmButton");
    CloseChest();
    EXPECT_EQ(Player().GetGem(), 0);
}

TEST_F(ShopPagesTest, TimeTravelTakesATicketThenGemsThenNothing) {
    EnterFurnished(1, 1);
    Player().AddGem(250);
    Resources().AddTimeSkipTicket_4H(1);
    OpenShop();
    Tap("tabTimeTravel");
    Director().IsPauseGame = true;
    const float reward = static_cast<float>(Director().GetCashProfit(4 * 60));
    ASSERT_GT(reward, 0);
    // Each round gives the gems left and whether it pays: the ticket leaves all 250, the second
    // trip costs 200 gems, and the remaining 50 can't pay for a third.
    for (const auto& [gemsLeft, pays] : {std::pair{250, true}, {50, true}, {50, false}}) {
        const float cash = Player().GetCash();
        Run("tap TimeTrave_4H/buyButton");
        EXPECT_NEAR(Player().GetCash() - cash, pays ? reward : 0, 1);
        EXPECT_EQ(Player().GetGem(), gemsLeft);
        if (pays) CloseRewards();
    }
}

TEST_F(ShopPagesTest, TimeTravelInAVeryRichWorldPaysTheMostCashThatCanBeCounted) {
    EnterFurnished(1, 1);
    Player().AddGem(300);
    Director().financeRate = 1e12f;
    OpenShop();
    Tap("tabTimeTravel");
    Director().IsPauseGame = true;
    const float cash = Player().GetCash();
    Run("tap TimeTrave_24H/buyButton");
    // The raised rate makes the profit larger than an int can hold, so the payment stops at
    // 2147483647. As a float that is 2147483648, hence a comparison that allows for rounding.
    EXPECT_FLOAT_EQ(Player().GetCash() - cash, static_cast<float>(std::numeric_limits<int>::max()));
}

TEST_F(ShopPagesTest, TheOfferPanelsSellTheirPacksAndClose) {
    Enter();
    // The researcher pack is listed twice because it sells twice. After that its panel no longer
    // opens, even when asked for directly.
    for (const char* button : {"btnIapPackage_Vip2Pack", "btnIapPackage_Vip3Pack", "btnIapPackage_AdvancedChestPack",
                               "btnIAPResearcherPack", "btnIAPResearcherPack"}) {
        Tap(button);
        Buy("btnBuy");
        CloseRewards();
        EXPECT_FALSE(UIManager::instance->isHasPopupOnScene) << button;
    }
    EXPECT_EQ(Player().GetGem(), 16000);
    EXPECT_EQ(Resources().advancedChest, 15);
    EXPECT_EQ(Player().researchManager->maxResearchCount, 3);
    UIManager::instance->ShowPanelPremiumResearcherPack();
    EXPECT_FALSE(UIManager::instance->isHasPopupOnScene);

    UIManager::instance->ShowPanelChristmasPack();
    Wait(0.5);
    Buy("btnBuy");
    // This purchase closes its own panel and leaves no rewards to dismiss. Its share of the gems
    // below is 17500 - 16000 = 1500.
    EXPECT_THAT(UIManager::instance->ShownPanels(), testing::IsEmpty());
    EXPECT_TRUE(Player().christmasEventManager->eventPassKeyUnlock);
    EXPECT_EQ(Player().GetGem(), 17500);
    EXPECT_EQ(Resources().advancedSkinBox, 3);
    EXPECT_EQ(Resources().expertSkinBox, 1);
}

}  // namespace
}  // namespace velliora
