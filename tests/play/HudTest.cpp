/*
 * Plays the main screen and compares what it shows with the state behind it: counters, dock,
 * panels, timed offers, settings and the notice about failed saves. Most tests change the state
 * through the game's own objects or by tapping, let some time pass, then look widgets up by name.
 * The length of a wait is often part of the test, since offers and notices come and go by the
 * second. Several tests loop over rows within a single game, so a later row starts from what the
 * earlier ones left behind.
 */
#include "engine/animation/Animator.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widgets.h"
#include "foundation/numbers/BigNumber.h"
#include "foundation/rewards/ItemReward.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "progression/tutorials/Tutorials.h"
#include "progression/worlds/WorldDataAsset.h"
#include "progression_ui/chests/PanelConfirmOpenChest.h"
#include "shop/GiftCodeManager.h"
#include "shop/OfferID.h"
#include "shop/store/Products.h"
#include "support/InterfaceTest.h"
#include "support/SaveTrouble.h"
#include "warehouse/WareHouseChests.h"
#include "warehouse/WareHouseManager.h"

namespace velliora {
namespace {

using testing::IsEmpty;

class Hud : public InterfaceTest {
protected:
    static bool IsOffered(const std::string& name) {
        // Asks the animator's flag instead of the screen, so the answer does not depend on how far
        // the button has slid. The node itself must be found even while the offer is withdrawn.
        return Hand::FindShown(name).at(0)->Get<Animator>()->GetBool("IsShow");
    }
};

TEST_F(Hud, EveryGrantReachesItsCounter) {
    // What the counters say, and what they should say.
    const auto shown = [] {
        return std::vector{TextOf("cashCounter/txtMoney"), TextOf("txtGem"), TextOf("reputation/txtTicket"),
                           TextOf("tickets/txtTicket"), TextOf("btnGoRoom/txtEnergy")};
    };
    // Lists the same five values as `shown`, in the same order, worked out from the state. Spare
    // energy stops at zero: with 20 made and 25 used the text is 0<color=yellow>/20</color>.
    const auto figures = [] {
        const int power = Director().GetPowerRoomEnergy();
        return std::vector{
            BigNumber(Player().GetCash()).ToString(), ToText(Player().GetGem()), ToText(Player().GetResearchValue()),
            ToText(Player().ResourceSave.adTicket),
            FormatText("{0}<color=yellow>/{1}</color>", std::max(0, power - Director().GetTotalEnergyUsed()), power)};
    };
    // Confirms through the panel's own method, without a tap. The gift code row before it grants
    // 50 gems, which covers the price of 30.
    const auto chestBoughtWithGems = [] {
        auto& chest = *UI().GetPanel(UIPanelType::PanelConfirmOpenChest)->Get<PanelConfirmOpenChest>();
        chest.LoadConfirm("icon chest", "Chest", 30, ItemType::NormalChest);
        chest.Confirm();
    };
    WriteFile("database.json", R"({"GiftCode": {"Welcome1": {"rewards": [{"type": 0, "amount": 50},
                                                                       {"type": 14, "amount": 3}]}}})");
    FurnishAt(1);
    struct Case {
        const char* source;
        std::function<void()> grant;
    };
    // All rows run in one game, so their order matters where one pays for another.
    const Case cases[] = {
        {"gift code", [] { GiftCodeManager::Instance->ClaimGiftCode("Welcome1", [](RequestStatus) {}); }},
        {"store pack", [] { Products::Grant(Products::product_Gem1, Director()); }},
        {"ticket pack", [] { Products::Grant(Products::product_adsTicket1, Director()); }},
        {"chest", chestBoughtWithGems},
        {"warehouse chest",
         [] {
             Player().wareHouseManager->ChangeWareHouseChest(3);
             OpenWareHouseChests(3);
         }},
        {"event row", [] { Director().OnCollectReward({.type = ItemType::Reputation, .amount = 40}, false); }},
        {"daily reward", [] { Player().dailyRewardManager->CollectNow(); }},
        // Through the room itself, as the driver's furnishing does, which tells the HUD nothing.
        {"a room that makes more power", [] { Room(RoomID::Power).OnUpgradeItem(0); }},
        {"offline pay",
         [this] {
             Run("away 3600");
             Wait(2.5);
             Tap("bntContinueGame");
         }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.source);
        const auto before = figures();
        each.grant();
        Wait(0.5);
        // Without this, a grant that did nothing would pass, because counters that never moved
        // still agree with the state.
        ASSERT_NE(figures(), before) << "the grant gave nothing";
        EXPECT_EQ(shown(), figures());
        // Clears whatever the grant opened before the next row, one of which has to tap a button.
        UI().CloseAllPopup();
    }
}

TEST_F(Hud, TheDockMakesRoomForTheBannerWheneverItComesOrGoes) {
    const auto isDockReachable = [] {
        const char* const dock[] = {"btnShop", "btnCardCollection", "btnManagerStaff",
                                    "btnTech", "btnMission",        "btnAdBoost"};
        return std::ranges::all_of(dock, [](const char* name) { return Hand::FindReachable(name) != nullptr; });
    };
    // The remote values come after the scene has laid itself out, as on a slow network.
    WriteFile("remote_config.json", R"({"active_banner_ads": true})");
    Start("");
    FurnishAt(0);
    // Waits for the banner itself, since its arrival depends on the remote values and not on a
    // fixed time.
    ASSERT_TRUE(WaitUntil([] { return IsOnScreen("AdBanner"); }, 10));
    Wait(0.5);
    EXPECT_TRUE(isDockReachable());
    EXPECT_TRUE(IsOnScreen("m_PanelBannerAds"));

    // The other direction: the banner goes away during play, and the dock has to settle again
    // without a reload.
    Player().ResourceSave.SetRemoveAds(true);
    Wait(0.5);
    EXPECT_FALSE(IsOnScreen("AdBanner") || IsOnScreen("m_PanelBannerAds"));
    EXPECT_TRUE(isDockReachable());
}

TEST_F(Hud, MoneyNoticesPassUnderAnOpenPanel) {
    UI().ShowPanelStatistic();
    Wait(0.5);
    // The amount is what finds the notice again, as the text -65.
    UI().ShowUIMoneyCost(65);
    // Kept short, so that the notice is still on its way when the widgets are collected.
    Wait(0.1);
    const Node* panel = UI().GetPanel(UIPanelType::PanelStatistic);
    // Collected in drawing order, so a widget that comes earlier in the list is painted
    // underneath.
    const std::vector<PlacedWidget> widgets = Widgets::Collect(/*forDrawing=*/true);
    const auto firstOf = [&](auto isIt) {
        return std::ranges::find_if(widgets, [&](const PlacedWidget& widget) { return isIt(*widget.rect->node); });
    };
    const auto notice = firstOf([](const Node& node) {
        const Text* text = node.Get<Text>();
        return text && text->GetText() == "-65";
    });
    const auto panelBack = firstOf([&](const Node& node) { return &node == panel; });
    ASSERT_NE(notice, widgets.end());
    // Both have to be found first: a panel that was not in the list would give the end iterator,
    // and any notice would compare as less than that.
    ASSERT_NE(panelBack, widgets.end());
    EXPECT_LT(notice, panelBack) << "the notice is drawn over the panel";
}

TEST_F(Hud, ThePopupFlagFollowsThePanels) {
    // The flag must stay down after a request for a panel that does not exist and after closing
    // one that was not open.
    UI().ShowConfirmGachaPanel();
    EXPECT_EQ(UI().GetPanel(UIPanelType::PanelStarReward), nullptr);
    UI().ClosePanelTipProfit();
    EXPECT_THAT(UI().ShownPanels(), IsEmpty());
    EXPECT_FALSE(UI().isHasPopupOnScene);

    UI().ShowPanelStatistic();
    UI().ShowPanelTipProfit();
    // Closes one of two panels; the flag has to stay up for the other.
    UI().ClosePanelTipProfit();
    EXPECT_TRUE(UI().isHasPopupOnScene);
    UI().CloseAllPopup();

    // While a tutorial is showing, neither of the two buttons may open its panel or raise the
    // flag.
    Tutorials::instance->IsShow = true;
    Tap("btnSetting");
    Tap("btnWorldSelect");
    EXPECT_THAT(UI().ShownPanels(), IsEmpty());
    EXPECT_FALSE(UI().isHasPopupOnScene);
}

TEST_F(Hud, APanelAskedForWhileTheInterfaceStepsAsideBringsItBack) {
    // As it does while the first assistant walks in.
    UI().OnShowMainCanvas(false);
    UI().ShowPanelStatistic();
    EXPECT_TRUE(UI().IsMainCanvasShown());
    EXPECT_THAT(UI().ShownPanels(), testing::ElementsAre(UIPanelType::PanelStatistic));
}

TEST_F(Hud, APanelThatOpensOverOthersStaysInFrontOfThoseLoadedLater) {
    // The order of these two calls is the test: if each panel were simply added at the end, the
    // room's would come out in front of the outfits.
    const Node* outfits = UI().GetPanel(UIPanelType::PanelSkin);
    const Node* room = UI().GetPanel(UIPanelType::PanelRoomInfo);
    EXPECT_LT(room->SiblingIndex(), outfits->SiblingIndex());
}

TEST_F(Hud, EveryFourthFloatingOfferIsForGems) {
    // Each round lasts 29 + 2 + 19 = 50 seconds, and its offer appears between the 29th and the
    // 31st. The offer must be gone again by the 29th second of the next round.
    for (const bool isGems : {false, false, false, true}) {
        Wait(29);
        EXPECT_FALSE(IsOffered("btnFreeCashAds") || IsOffered("btnFreeGemAds"));
        Wait(2);
        EXPECT_EQ(IsOffered("btnFreeGemAds"), isGems);
        EXPECT_EQ(IsOffered("btnFreeCashAds"), !isGems);
        Wait(19);
    }
    // Reaches the fifth offer, which is for cash again, so the count of four starts over after the
    // gems.
    Wait(31);
    Tap("btnDismissFreeCash");
    EXPECT_FALSE(IsOffered("btnFreeCashAds"));
    EXPECT_THAT(UI().ShownPanels(), IsEmpty());
}

TEST_F(Hud, ThePacksTakeTurnsByTheDay) {
    struct Case {
        // The age of the sale. The turn changes with each full day: 1 hour falls in the first, 25
        // in the second and 49 in the third.
        float hours;
        // Bought before the row is checked, and still owned in the rows after it.
        std::optional<OfferID> buys;
        bool vip2, vip3, chests;
    };
    // While nothing is bought, the first and third days show Vip2 with the chests, and the second
    // shows Vip3 alone. Once Vip3 is bought, Vip2 takes its day as well. In the last row both are
    // bought, so only the chests are left.
    const Case cases[] = {
        {1, {}, true, false, true},
        {25, {}, false, true, false},
        {49, {}, true, false, true},
        {25, OfferID::Vip3Pack, true, false, false},
        {1, OfferID::Vip2Pack, false, false, true},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.hours);
        if (each.buys) Player().OnSaveBoughtIAPPackage(*each.buys);
        UI().HideOrShowUI(false);  // Or this scene would store its own timers once more.
        // The timers are stored in seconds, so 25 hours are written as 90000.
        for (const char* key : {"TimeVipPackSale", "TimeChestPackSale"}) Settings::SetFloat(key, each.hours * 3600);
        // Enters the world again, so that a new scene starts from the timers just written.
        EnterWorld(*driver, 1);
        Wait(0.1);
        EXPECT_EQ(IsOnScreen("btnIapPackage_Vip2Pack"), each.vip2);
        EXPECT_EQ(IsOnScreen("btnIapPackage_Vip3Pack"), each.vip3);
        EXPECT_EQ(IsOnScreen("btnIapPackage_AdvancedChestPack"), each.chests);
    }
}

TEST_F(Hud, TheSaleButtonsAreRightFromTheFirstFrameInWhichTheyAreSeen) {
    UI().HideOrShowUI(false);
    Player().OnSaveBoughtIAPPackage(OfferID::Vip2Pack);
    Wait(0.5);
    // No frame is played between this call and the checks, so the buttons must be brought up to
    // date by the time it returns.
    UI().HideOrShowUI(true);
    EXPECT_FALSE(IsOnScreen("btnIapPackage_Vip2Pack")) << "it is bought";
    // Vip2 is already owned, so Vip3 stands in its place with just under a full day to run.
    EXPECT_EQ(TextOf("txtIapPackage_Vip3Pack"), "23h 59m");
}

TEST_F(Hud, TheNightCanBeSkipped) {
    // One o'clock at night, when there is a night to skip.
    SetClock(1, 0);
    Clock().IsFastNight = false;
    Wait(1.5);
    EXPECT_TRUE(IsOnScreen("iconMoon"));
    Tap("btnSkipNight");
    Wait(1.5);
    EXPECT_TRUE(Clock().IsFastNight);
    EXPECT_FALSE(IsOffered("btnSkipNight"));
}

TEST_F(Hud, SettingsAreStoredAsTheyChange) {
    Tap("btnSetting");
    // Nothing is stored until the player changes something, so the 1 read below was written by the
    // tap and is not a default.
    EXPECT_FALSE(Settings::HasKey("MusicOn"));
    Tap("toggleMusic");
    EXPECT_EQ(Settings::GetInt("MusicOn"), 1);
    EXPECT_TRUE(ProfileManager::IsSoundOn());

    Tap("giftCodeInput");
    Run("type ABCDEFG");
    Wait(0.1);
    EXPECT_FALSE(IsEnabled("redeemBtn"));
    // Adds to the seven letters already in the field; the button comes alive at the eighth.
    Run("type H");
    Wait(0.1);
    EXPECT_TRUE(IsEnabled("redeemBtn"));

    Tap("btnActivate");
    Tap("option1");
    EXPECT_EQ(Settings::GetString("LanguageID"), "FR");
}

// The failed save is tried again every second meanwhile, and the first one that goes through takes the notice away.
TEST_F(Hud, ASaveThatFailsIsToldFromTheFirstFailureUntilOneSucceeds) {
    struct Case {
        const char* trouble;
        // May return null where the trouble cannot be made, and that row is then left out.
        std::unique_ptr<Trouble> (*make)(const std::string& save);
        const char* why;
        /// Made before the game starts, since what has the file open can still write to it: it then stays unable to,
        /// even after the trouble lets go.
        bool isBeforeStart;
    };
    // The row made before the start has to come last. Its game cannot save even after the trouble
    // is gone, while each row begins by expecting no notice.
    const Case cases[] = {
        {"another program holds it",
         [](const std::string& save) -> std::unique_ptr<Trouble> { return std::make_unique<OtherProgram>(save); },
         "Another app is holding the save file", false},
        {"it is immutable", Immutable::Make, "The save file cannot be written", true},
    };
    // What the player reads, once the commit on its own thread has ended and a frame has shown its outcome: nothing
    // covers it, not even a panel.
    const auto notice = [this] {
        Settings::WaitForDisk(std::chrono::seconds(3));
        Wait(0.1);
        return SaveNoticeText();
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.trouble);
        EXPECT_EQ(notice(), "");
        // Closes the game before the trouble is made, so that no file it already has open can get
        // round it.
        if (each.isBeforeStart) Quit();
        const auto trouble = each.make(folder.File("save.db"));
        if (!trouble) {
            // Leaves a note in the test report instead of failing on a machine where this trouble
            // cannot be made.
            RecordProperty("unmade", each.trouble);
            continue;
        }
        if (each.isBeforeStart) Enter();
        Tap("btnSetting");
        // The change of a setting is the write that fails.
        Tap("toggleMusic");
        EXPECT_EQ(notice(), "Progress is not being saved / " + std::string(each.why)) << "in front of the panel";
        for (const char* needed : {"PanelSetting/frame", "PanelSetting/btnClose"}) {
            EXPECT_TRUE(IsClearOfSaveNotice(needed)) << needed << " is left to the panel";
        }
        Tap("PanelSetting/btnClose");
        EXPECT_EQ(notice(), "Progress is not being saved / " + std::string(each.why));
        // Long enough for about three more attempts, each of which fails and must leave the notice
        // up.
        Wait(3);
        EXPECT_EQ(notice(), "Progress is not being saved / " + std::string(each.why)) << "it stays while saves fail";
        if (each.isBeforeStart) continue;
        trouble->LetGo();
        EXPECT_EQ(notice(), "") << "the retry went through";
    }
}

TEST_F(Hud, TheRatePromptIsRememberedOnlyWhenThePlayerRates) {
    UI().ShowPanelRate();
    Wait(0.4);
    Tap("closeBtn");
    // Closing the prompt must not count as rating, so it can be shown a second time.
    EXPECT_FALSE(Director().IsRateGame());
    UI().ShowPanelRate();
    Wait(0.4);
    Tap("btnRate");
    EXPECT_TRUE(Director().IsRateGame());
}

TEST_F(Hud, StarsOpenTheNextWorld) {
    Tap("btnWorldSelect");
    EXPECT_TRUE(IsOnScreen("alreadyHereAlert"));
    EXPECT_FALSE(IsOnScreen("ableToOpenBtn"));

    // A hundred times the stars needed, so the button opens whatever the exact cost is.
    Player().SaveUpgradeProcess(100 * ProfileManager::Config().worldDataAsset->GetDataByLevel(2)->starNeededToUnlock);
    Wait(0.1);
    const Node* open = Hand::FindReachable("ableToOpenBtn");
    ASSERT_NE(open, nullptr);
    // Fires the click directly, after the line above has shown that a finger could reach the
    // button. No frame follows, so the world must be unlocked and selected by the time the
    // handlers return.
    open->Get<Button>()->clicked.Emit();
    EXPECT_EQ(Player().unlockedWorld, 2);
    EXPECT_EQ(Player().selectedWorld, 2);
}

}  // namespace
}  // namespace velliora
