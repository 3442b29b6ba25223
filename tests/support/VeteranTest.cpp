/*
 * Builds a save that has been played for some days by driving the managers themselves, then opens
 * the panels that read such a save. MakeSave furnishes a world, starts the timers, grants and
 * claims across the managers, and quits. OpenEveryPanel and ExpectClockRuns work on whatever world
 * is running, so they can follow once the game is open again. The amounts come from the constants
 * in the header, where derived tests can compare against them.
 */
#include "support/VeteranTest.h"

#include "engine/storage/Settings.h"
#include "event/ChristmasEventManager.h"
#include "foundation/rewards/ItemType.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/outfits/SkinManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "progression/rewards/RewardRoomManager.h"
#include "shop/Ledger.h"
#include "ui/TutorialHints.h"
#include "ui/UIManager.h"
#include "warehouse/WareHouseManager.h"

namespace velliora {
namespace {

// Holds the panels whose methods take no argument; those that need a room or a staff member are
// opened separately in OpenEveryPanel. A failure names the position in this table, counted from 0,
// so "panel 3" is the marketing campaign.
constexpr void (UIManager::*kPanels[])() = {
    &UIManager::ShowPanelTipProfit,   &UIManager::ShowPanelDailyReward,
    &UIManager::ShowPanelAdBoost,     &UIManager::ShowPanelMarketingCampaign,
    &UIManager::ShowPanelQuest,       &UIManager::ShowPanelManagerStaff,
    &UIManager::ShowPanelShop,        &UIManager::ShowPanelCardCollection,
    &UIManager::ShowPanelStatistic,   &UIManager::ShowPanelNegotiationBook,
    &UIManager::ShowPanelSetting,     &UIManager::ShowPanelAdBoostX2Speed,
    &UIManager::ShowPanelWorldSelect, &UIManager::ShowPanelFreeCashAds,
    &UIManager::ShowPanelTech,        &UIManager::ShowPanelViewProcess,
    &UIManager::ShowEventPanel,       &UIManager::ShowPanelWareHouse,
};

void StartTimers(PlayerData& player) {
    player.adBoostManager->AddMoreTime();
    player.adBoostManager->AddMoreTime_Reputation();
    player.marketingManager->AddAdsCampaignTime();
    player.boxManager->ClaimFreeChest();
    player.researchManager->Research(
        *ProfileManager::Config().researchDataConfig->GetResearch(ResearchName::RoastBeef));
    player.GetNegotiationManager().ActiveNegotiation(*player.GetNegotiationManager().GetRandom());
    player.wareHouseManager->UsingEnergy();
    // Takes the whole batch of Melon away first, so that its cooldown is set with nothing left to
    // create.
    player.wareHouseManager->ChangeCountCreate(WareHouseMaterialType::Melon, -WareHouseManager::countCreateMax);
    player.wareHouseManager->SetTargetTime(WareHouseMaterialType::Melon);
    player.christmasEventManager->strStartDate = (DateTime::Now() - TimeSpan::FromHours(2)).ToString();
}

}  // namespace

// EnterFurnished has to come first, since it launches the game whose player the other calls
// change, and Quit last.
void VeteranTest::MakeSave(int world) {
    EnterFurnished(world, 2);
    PlayerData& player = Player();
    StartTimers(player);
    // The day is written straight into the clock; the days before it are not played.
    Clock().dayInGame = kGameDay;
    player.AddGem(kGems);
    player.AddTipWaiter(40);
    player.cardManager->AddCard(kCard, 3);
    player.cardManager->AddCharacter(11, 1);
    player.cardManager->AddCardIAP(0);
    player.skinManager->UpdateSkin(kOutfit, 0);
    player.skinManager->WatchedAdsToGetSkin(24);
    player.GetQuestManager().ClaimQuest({.questID = kQuest});
    player.researchManager->UpgradeResearch(ResearchName::Hamburger);
    player._RewardRoomManager->CollectReward(RoomID::Lobby, RewardRoomType::Stage_1);
    player.wareHouseManager->AddWareHouseMaterialSaves(WareHouseMaterialType::Candy, 3);
    player.wareHouseManager->ChangeWareHouseChest(kWarehouseChests);
    player.christmasEventManager->IncreaseCustomerServe(kEventGuests);
    player.christmasEventManager->OnClaimEvent(1);
    player.dailyRewardManager->CollectNow();
    kPurchaseLedger.Add(kPayment);
    ProfileManager::ChangeMusicState(false);
    ProfileManager::ChangeSoundState(false);
    // What only a boot, an hour of trade, many ads or the rating prompt would leave.
    for (const char* key : {"SessionStart", "IncomePerHour1", "RateGame", "FirstTimeShowInterstitial",
                            "ad_rewarded_count", "ad_inters_count", "ad_rewarded_revenue", "ad_inters_revenue"}) {
        Settings::SetInt(key, 1);
    }
    Wait(1.5);
    Quit();
}

void VeteranTest::OpenEveryPanel() {
    UIManager& ui = *UIManager::instance;
    // Frames have to run for a panel to draw itself. Closing everything afterwards keeps one panel
    // from satisfying the check of the next.
    const auto look = [&] {
        Wait(0.05);
        ui.CloseAllPopup();
    };
    // Clears what was already open, which could otherwise pass for the first panel.
    look();
    for (const auto& show : kPanels) {
        (ui.*show)();
        // A tutorial hint in place of the panel counts as well. The subtraction gives the index
        // only because `show` is a reference into the table; a copy would break it.
        EXPECT_TRUE(TutorialHints::IsShown() || !ui.ShownPanels().empty()) << "panel " << &show - kPanels;
        look();
    }
    for (const RoomID room : {RoomID::Lobby, RoomID::Kitchen, RoomID::Table1}) {
        if (!Director().IsOpen(room)) continue;
        ui.ShowPanelRoomInfo(&Room(room));
        look();
    }
    ui.ShowPanelRoomInfo_Staff(&Room(RoomID::Kitchen));
    ui.ShowPanelSkin(StaffID::Chef);
    look();
}

void VeteranTest::ExpectClockRuns() {
    const int before = Clock().minutes;
    EXPECT_GT(before, -60);
    // One second is enough: a game hour lasts 40 s by day, so a minute passes in two thirds of a
    // second.
    EXPECT_TRUE(WaitUntil([&] { return Clock().minutes != before; }, 1));
    // The pattern has to match the whole text, so "24:00", "07:60" and "7:05" all fail.
    EXPECT_THAT(Clock().ToString(), testing::MatchesRegex("([01][0-9]|2[0-3]):[0-5][0-9]"));
}

}  // namespace velliora
