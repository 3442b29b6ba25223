#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "progression/tutorials/Tutorials.h"
#include "progression/worlds/WorldDataAsset.h"
#include "shop/OfferID.h"
#include "support/InterfaceTest.h"

namespace velliora {
namespace {

using testing::IsEmpty;

class Hud : public InterfaceTest {
protected:
    static bool IsOffered(const std::string& name) {
        return Hand::FindShown(name).at(0)->Get<Animator>()->GetBool("IsShow");
    }
};

TEST_F(Hud, ThePopupFlagFollowsThePanels) {
    UI().ShowConfirmGachaPanel();
    EXPECT_EQ(UI().GetPanel(UIPanelType::PanelStarReward), nullptr);
    UI().ClosePanelTipProfit();
    EXPECT_THAT(UI().ShownPanels(), IsEmpty());
    EXPECT_FALSE(UI().isHasPopupOnScene);

    UI().ShowPanelStatistic();
    UI().ShowPanelTipProfit();
    UI().ClosePanelTipProfit();
    EXPECT_TRUE(UI().isHasPopupOnScene);
    UI().CloseAllPopup();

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
    const Node* outfits = UI().GetPanel(UIPanelType::PanelSkin);
    const Node* room = UI().GetPanel(UIPanelType::PanelRoomInfo);
    EXPECT_LT(room->SiblingIndex(), outfits->SiblingIndex());
}

TEST_F(Hud, EveryFourthFloatingOfferIsForGems) {
    for (const bool isGems : {false, false, false, true}) {
        Wait(29);
        EXPECT_FALSE(IsOffered("btnFreeCashAds") || IsOffered("btnFreeGemAds"));
        Wait(2);
        EXPECT_EQ(IsOffered("btnFreeGemAds"), isGems);
        EXPECT_EQ(IsOffered("btnFreeCashAds"), !isGems);
        Wait(19);
    }
    Wait(31);
    Tap("btnDismissFreeCash");
    EXPECT_FALSE(IsOffered("btnFreeCashAds"));
    EXPECT_THAT(UI().ShownPanels(), IsEmpty());
}

TEST_F(Hud, ThePacksTakeTurnsByTheDay) {
    struct Case {
        float hours;
        std::optional<OfferID> buys;
        bool vip2, vip3, chests;
    };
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
        for (const char* key : {"TimeVipPackSale", "TimeChestPackSale"}) Settings::SetFloat(key, each.hours * 3600);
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
    UI().HideOrShowUI(true);
    EXPECT_FALSE(IsOnScreen("btnIapPackage_Vip2Pack")) << "it is bought";
    EXPECT_EQ(TextOf("txtIapPackage_Vip3Pack"), "23h 59m");
}

TEST_F(Hud, TheNightCanBeSkipped) {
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
    EXPECT_FALSE(Settings::HasKey("MusicOn"));
    Tap("toggleMusic");
    EXPECT_EQ(Settings::GetInt("MusicOn"), 1);
    EXPECT_TRUE(ProfileManager::IsSoundOn());

    Tap("giftCodeInput");
    Run("type ABCDEFG");
    Wait(0.1);
    EXPECT_FALSE(IsEnabled("redeemBtn"));
    Run("type H");
    Wait(0.1);
    EXPECT_TRUE(IsEnabled("redeemBtn"));

    Tap("btnActivate");
    Tap("option1");
    EXPECT_EQ(Settings::GetString("LanguageID"), "FR");
}

TEST_F(Hud, TheRatePromptIsRememberedOnlyWhenThePlayerRates) {
    UI().ShowPanelRate();
    Wait(0.4);
    Tap("closeBtn");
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

    Player().SaveUpgradeProcess(100 * ProfileManager::Config().worldDataAsset->GetDataByLevel(2)->starNeededToUnlock);
    Wait(0.1);
    const Node* open = Hand::FindReachable("ableToOpenBtn");
    ASSERT_NE(open, nullptr);
    open->Get<Button>()->clicked.Emit();
    EXPECT_EQ(Player().unlockedWorld, 2);
    EXPECT_EQ(Player().selectedWorld, 2);
}

}  // namespace
}  // namespace velliora
