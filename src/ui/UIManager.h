#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "ui/UIPanelType.h"
#include "ui/effects/EffectTweener.h"

namespace velliora {

class Animator;
class Button;
class IRoomController;
class PanelResourceGem;
class Rect;
class Text;
struct ItemReward;
struct TimeSpan;
enum class ItemType;
enum class OfferID;
enum class RoomID;
enum class StaffID;
enum class TabName;

/// A world scene's interface: the registry through which every panel opens and closes, and the HUD.
class UIManager : public Behaviour {
public:
    static inline Ref<UIManager> instance;

    Ref<Node> mainCanvas;  ///< Holds the HUD and the panels.
    /// Some panel is open: the camera does not drag, and tutorials and negotiations wait.
    bool isHasPopupOnScene = false;
    bool IsHideUI = false;
    EffectTweener effectTweener;

    // What tutorials point at, and rewards fly to.
    Ref<Button> btnMission, btnAdBoost, btnMarketingCampaign, btnWorldSelect, btnTech;
    Ref<Node> gemRewardPos, cashRewardPos;
    Ref<PanelResourceGem> _UIPanelResourceGem;

    // The registry (UIManager.cpp).
    void RegisterPanel(UIPanelType type, Node* obj);
    /// A kind's panel as it is or, the first time, freshly loaded and shown. Null for a kind with no template.
    Node* GetPanel(UIPanelType type);
    void CheckHasPopupOnSceneWhenClosePopup(UIPanelType current);
    void CloseAllPopup();
    void OnShowMainCanvas(bool isShow);
    bool IsMainCanvasShown() const;
    bool IsPanelSkinActive() const;
    /// The kinds that are on screen.
    std::vector<UIPanelType> ShownPanels() const;
    static std::string FormatTimeToString(TimeSpan timeSpan);
    void ShowAppReview();
    void RequestAppReview();

    // Opening (UIManagerPanels.cpp). A tutorial on screen refuses most of these, and then nothing at all happens.
    void ShowPanelRoomInfo(IRoomController* roomManager);
    void ShowPanelRoomInfo_Staff(IRoomController* roomManager);
    void ShowConfirmPanel();
    void ShowPanelFreeCashAds();
    void ShowPanelTipProfit();
    void ShowPanelDailyReward();
    void ShowPanelAdBoost();
    void ShowPanelMarketingCampaign();
    void ShowPanelManagerStaff();
    void ShowPanelManagerBuild(RoomID target, int GroupID);
    void ShowPanelQuest();
    void ShowPanelBalanceOffline();
    void ShowPanelCardCollection();
    void ShowPanelShop();
    void GotoShopPage(TabName shopName);
    void ShowPanelReward(ItemType type);
    void ShowPanelNegotiation();
    void ShowPanelNegotiationBook();
    void ShowPanelFreeGemAds();
    void ShowPanelStatistic();
    void ShowPanelAdBoostX2Speed();
    void ShowPanelSetting();
    void ShowPanelWorldSelect();
    void ShowPanelIAPPackage(OfferID offerID);
    void ShowPanelTech();
    /// Shows rewards that have been granted already.
    void ShowUIPanelReward(const std::vector<ItemReward>& list, bool skin);
    void ShowEventPanel();
    void ShowPanelRate();
    void ShowPanelViewProcess();
    /// False when a tutorial refused it.
    bool ShowPanelSkin(StaffID charaterType);
    void ShowConfirmGachaPanel();
    void ShowPanelSkipSleepAds();
    void ShowPanelChristmasPack();
    void ShowPanelWareHouse();
    void ShowPanelPremiumResearcherPack();

    // Closing.
    void ClosePanelRoomInfo() { Close(UIPanelType::PanelRoomInfo); }
    void CloseConfirmPanel() { Close(UIPanelType::PanelConfirmOpenChest); }
    void ClosePanelFreeCashAds() { CloseFreeOffer(UIPanelType::PanelFreeCashAds); }
    void ClosePanelTipProfit() { Close(UIPanelType::PanelTipProfit); }
    void ClosePanelDailyReward() { Close(UIPanelType::PanelDailyReward); }
    void ClosePanelAdBoost() { Close(UIPanelType::PanelAdBoost); }
    void ClosePanelMarketingCampaign() { Close(UIPanelType::PanelMarketingCampaign); }
    void ClosePanelManagerStaff() { Close(UIPanelType::PanelManagerStaff); }
    void ClosePanelManagerBuild() { Close(UIPanelType::PanelManagerBuild); }
    void ClosePanelQuest() { Close(UIPanelType::PanelQuest); }
    void ClosePanelBalanceOffline() { Close(UIPanelType::PanelBalanceOffline); }
    void ClosePanelCard() { Close(UIPanelType::PanelCard); }
    void ClosePanelShop() { Close(UIPanelType::PanelShop); }
    void ClosePanelReward() { Close(UIPanelType::PanelReward); }
    void ClosePanelNegotiation() { Close(UIPanelType::PanelNegotiation); }
    void CloseNegotiationBook() { Close(UIPanelType::PanelNegotiationBook); }
    void ClosePanelFreeGemAds() { CloseFreeOffer(UIPanelType::PanelFreeGemAds); }
    void ClosePanelStatistic() { Close(UIPanelType::PanelStatistic); }
    void ClosePanelAdBoostX2Speed() { Close(UIPanelType::PanelAdBoostSpeed); }
    void ClosePanelSetting() { CloseAndClearFlag(UIPanelType::PanelSetting); }
    void ClosePanelWorldSelect() { Close(UIPanelType::PanelWorldSelect); }
    void ClosePanelIAPPackage() { Close(UIPanelType::PanelIAPPackage); }
    void ClosePanelTech() { Close(UIPanelType::PanelTechnology); }
    void CloseUIPanelReward() { Close(UIPanelType::PanelRewardItem); }
    void CloseEventPanel() { Close(UIPanelType::PanelEvent); }
    void ClosePanelRate() { Close(UIPanelType::PanelRate); }
    void ClosePanelViewProcess() { Close(UIPanelType::PanelViewProcessEvent); }
    void ClosePanelSkin() { Close(UIPanelType::PanelSkin); }
    void CloseConfirmGachaPanel() { Close(UIPanelType::PanelConfirmGacha); }
    void ClosePanelSkipSleepAds() { CloseAndClearFlag(UIPanelType::PanelSkipSleepAds); }
    void ClosePanelChristmasPack() { Close(UIPanelType::PanelChristmasPack); }
    void ClosePanelWareHouse() { Close(UIPanelType::PanelWareHouse); }
    void ClosePanelPremiumResearcherPack() { Close(UIPanelType::PanelPremiumResearcherPack); }

    // The HUD (UIManagerHud.cpp).
    void HideOrShowUI(bool isShow);
    /// The buttons down both sides make way while the player looks at a room.
    void ShowSideButtons(bool isShow);
    void UpdateSceneRatio();
    /// Makes room for the banner at the bottom of the screen, or takes the room back.
    void ActiveBannerAds(bool isActive);
    void UpdateBannerAdsStatus();
    /// Stretches a rectangle that fills the content area over the banner's strip as well.
    void CoverBanner(Rect& rect) const;
    void CheckShowButtonSkipNight();
    void OnFastSkipNight();
    void CheckWarningMoreStaff();
    void ShowPanelWarningCleaner(bool isActive);
    /// An amount that rises over somebody who pays.
    void CreatUIMoneyEff(float value, Node* trans);
    void ShowUIMoneyCost(float cost);
    void ShowUIMoneyProfit(float profit);

    // The floating offers (UIManagerOffers.cpp).
    void ShowButtonFreeCashAds() { ShowOffer(*btnFreeCashAds); }
    void ShowButtonFreeGemAds() { ShowOffer(*btnFreeGemAds); }
    void CloseButtonFreeCashAds() { DismissOffer(*btnFreeCashAds); }
    void CloseButtonFreeGemAds() { DismissOffer(*btnFreeGemAds); }

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;
    /// The sale countdowns run in the background, as they do while the game is closed.
    void OnPause(bool paused) override;

private:
    /// A pack on sale: its HUD button and the countdown under it.
    struct SaleButton {
        Ref<Button> button;
        Ref<Text> countdown;
        /// Keeps the countdown current even while the HUD is hidden, so that it is right when the button comes back.
        void Show(bool isOnSale, bool isHudShown, double secondsLeft) const;
    };

    bool HasPanel(UIPanelType type) const;
    /// The steps that every opening shares, short of showing the panel. Null when it is refused, or has no template.
    Node* Admit(UIPanelType type);
    /// Admits and shows it.
    template <class Panel = Behaviour>
    Panel* Open(UIPanelType type);
    void Close(UIPanelType type);
    void CloseAndClearFlag(UIPanelType type);
    void CloseFreeOffer(UIPanelType type);
    void OpenFreeOffer(UIPanelType type, Animator& offer);

    void BindOffers(FieldReader& field);
    void WireButtons();
    void CheckMarketingCampaignNotify();
    void CheckQuestNotify();
    void CheckNegotiationNotify();
    void CheckFreeShopNotify();
    void CheckResearchNotify();
    void CheckWareHouseNotify();
    void CheckWarningEmployeeSleep();
    void CheckPackButtons();
    void CheckKeys();

    void LoadTimeFreeAdsServer();
    void CheckAdsFreeResourceNotify();
    void UpdateTimeShowButtonFreeResource();
    void ShowOffer(Animator& offer);
    void DismissOffer(Animator& offer);
    void OnLoadUIButtonIAPPackage();
    void LoadTimeSalePack();
    void UpdateTimeShowSaleButtons();
    void ShowSaleButtons() const;

    std::map<UIPanelType, Ref<Node>> listPanel;
    Ref<Node> m_ButtonShowReview;

    Ref<Rect> m_PanelContent, m_PanelBannerAds, m_PanelTutorial;
    Ref<Node> TopContent, bottomContent, sideButtons, cheatgr, uiMoneyNotiRoot;
    Ref<Button> btnManagerStaff, btnShop, btnCardCollection, btnX2SpeedAds, btnNegotiationBook, btnSetting;
    Ref<Button> btnStatistic, btnDailyReward, btnWareHouse, btnEventChristmas;
    Ref<Button> btnIAPChristmasPack, btnIAPResearcherPack;
    Ref<Animator> btnFreeCashAds, btnFreeGemAds, btnSkipNight;
    Ref<Button> btnDismissFreeCash, btnDismissFreeGem;
    Ref<Node> questNotify, marketingCampaignNotify, negotiationNotify, shopNotify, cardNotify, researchNotify;
    Ref<Node> _WareHouseNotify, _FreeGemAdsNotify, marketingTime;
    Ref<Text> txtMarketingTime;
    Ref<Node> panelWarningChef, panelWarningWaiter, panelWarningCleaner, panelWarningEmployeeSleep;
    SaleButton vip2Pack, vip3Pack, advancedChestPack;

    float timeFreeResourceAds = 20;        ///< Seconds between two floating offers.
    float deltaTimeFreeResourceAds = 0;    ///< Seconds since the last one left.
    float timeShowButtonFreeResource = 0;  ///< Seconds that the present one still stays.
    bool isShowingFreeAds = false;         ///< One is on screen, or its panel is.
    int countFreeResourceAds = 0;
    // Seconds into each sale's two-day cycle: more than a float could add one frame to.
    double timeShowBtnSaleVipPack = 0;
    double timeShowBtnSaleChestPack = 0;
};

}  // namespace velliora
