/*
 * Opens the panels. Nearly every Show method names a kind, and Admit looks up that kind's row in
 * kOpenings to decide whether a tutorial refuses it and whether an ad, a sound or the popup flag
 * goes with it. Open then shows the panel and returns its component for the method to fill, or
 * null when nothing opened. GotoShopPage alone goes around the table.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "progression_ui/cards/PanelCard.h"
#include "progression_ui/chests/PanelReward.h"
#include "progression_ui/daily/PanelDailyReward.h"
#include "progression_ui/outfits/PanelSkin.h"
#include "progression_ui/research/PanelResearch.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "shop/offers/PanelIAPPackage.h"
#include "shop/panels/UIShopManager.h"
#include "shop/panels/UIShopTabButton.h"
#include "shop/panels/UIShopTabGroup.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "ui/panels/PanelBalanceOffline.h"
#include "ui/panels/PanelManagerBuild.h"
#include "ui/panels/PanelManagerStaff.h"
#include "ui/panels/PanelRewardItem.h"
#include "ui/room/PanelRoomInfo.h"
#include "warehouse/panels/PanelWareHouse.h"

namespace velliora {

namespace {

using Kind = UIPanelType;
using StepID = TutorialStepID;

constexpr float kShopTabDelay = 0.2f;

// Bits that are combined in a row of kOpenings; Admit tests them one by one.
enum Rules : unsigned {
    kGated = 1,       ///< Refused while a tutorial is on screen, unless that is at the panel's own step.
    kNeedsInput = 2,  ///< Refused while the tutorial blocks input.
    kAd = 4,          ///< Asks for an interstitial, and opens without waiting for it.
    // Raises isHasPopupOnScene.
    kFlag = 8,
    kSound = 16,
    kPopup = kFlag | kSound,
};

struct Opening {
    Kind kind;
    unsigned rules;
    // With None, no tutorial step lets the panel through its gate.
    StepID ownStep = StepID::None;
};

// Every kind that is passed to Admit needs a row here, because the lookup result is used without a
// check. A kind with no rules still has one, with 0.
constexpr Opening kOpenings[] = {
    {Kind::PanelRoomInfo, kPopup},
    {Kind::PanelConfirmOpenChest, kSound},
    {Kind::PanelFreeCashAds, kGated | kPopup},
    {Kind::PanelTipProfit, kGated | kAd | kPopup},
    {Kind::PanelDailyReward, kFlag},
    {Kind::PanelAdBoost, kGated | kNeedsInput | kAd | kPopup, StepID::AdBoost},
    {Kind::PanelMarketingCampaign, kGated | kNeedsInput | kAd | kPopup, StepID::ActiveMarketingCampaign},
    {Kind::PanelManagerStaff, kGated | kAd | kPopup},
    {Kind::PanelManagerBuild, kPopup},
    {Kind::PanelQuest, kGated | kAd | kPopup, StepID::ClaimQuest},
    {Kind::PanelBalanceOffline, kGated | kPopup},
    {Kind::PanelCard, kGated | kAd | kPopup},
    {Kind::PanelShop, kGated | kAd | kPopup},
    {Kind::PanelReward, 0},
    {Kind::PanelNegotiation, kPopup},
    {Kind::PanelNegotiationBook, kGated | kPopup},
    {Kind::PanelFreeGemAds, kGated | kPopup},
    {Kind::PanelStatistic, kGated | kAd | kPopup},
    {Kind::PanelAdBoostSpeed, kGated | kPopup},
    {Kind::PanelSetting, kGated | kAd | kPopup},
    {Kind::PanelWorldSelect, kGated | kNeedsInput | kAd | kPopup, StepID::SelectNewWorld},
    {Kind::PanelIAPPackage, kGated | kPopup},
    {Kind::PanelTechnology, kGated | kPopup, StepID::Research},
    {Kind::PanelRewardItem, kFlag},
    {Kind::PanelEvent, kFlag},
    {Kind::PanelRate, kGated | kPopup},
    {Kind::PanelViewProcessEvent, kFlag},
    {Kind::PanelSkin, kGated | kAd | kPopup, StepID::HireStaff},
    {Kind::PanelConfirmGacha, kSound},
    {Kind::PanelSkipSleepAds, kGated | kPopup},
    {Kind::PanelChristmasPack, kGated | kPopup},
    {Kind::PanelWareHouse, kGated | kAd | kPopup},
    {Kind::PanelPremiumResearcherPack, kGated | kPopup},
};

// Blocked input refuses even the panel's own step. With input free and the tutorial at AdBoost,
// PanelAdBoost opens and PanelShop is refused, while PanelNegotiation, which is not gated, opens
// at any step.
bool IsRefused(const Opening& opening) {
    if ((opening.rules & kNeedsInput) && TutorialHints::IsBlockingInput()) return true;
    const bool isAskedFor = opening.ownStep != StepID::None && TutorialHints::IsAt(opening.ownStep);
    return (opening.rules & kGated) && TutorialHints::IsShown() && !isAskedFor;
}

}  // namespace

Node* UIManager::Admit(Kind type) {
    const Opening& opening = *std::ranges::find(kOpenings, type, &Opening::kind);
    // Both tests come before the first side effect, so a refused opening plays no sound, asks for
    // no ad and leaves the popup flag alone.
    if (IsRefused(opening) || !HasPanel(type)) return nullptr;
    if (opening.rules & kAd) AdPayment::ShowInterstitial();
    if (opening.rules & kFlag) isHasPopupOnScene = true;
    if (opening.rules & kSound) PlayEffect(SoundID::POPUP_SHOW);
    // The interface steps aside while the first assistant walks in, yet a tap in the restaurant can still ask for a
    // panel. Opened out of sight, it could be neither seen nor closed, and the assistant would wait for it for good.
    OnShowMainCanvas(true);
    return GetPanel(type);
}

// The panel is already active when the caller receives it and fills it. The template's body is in
// this file, so new callers belong here too.
template <class Panel>
Panel* UIManager::Open(Kind type) {
    Node* panel = Admit(type);
    SetShown(panel, true);
    return panel ? panel->Get<Panel>() : nullptr;
}

void UIManager::ShowPanelRoomInfo(IRoomController* roomManager) {
    // Tested before Open, which would otherwise raise the popup flag and show a panel with no room
    // to describe.
    if (!roomManager) return;
    if (auto* panel = Open<PanelRoomInfo>(Kind::PanelRoomInfo)) panel->Setup(roomManager, true);
}

void UIManager::ShowPanelRoomInfo_Staff(IRoomController* roomManager) {
    if (!roomManager) return;
    if (auto* panel = Open<PanelRoomInfo>(Kind::PanelRoomInfo)) panel->Setup(roomManager, false);
}

void UIManager::ShowPanelManagerStaff() {
    if (auto* panel = Open<PanelManagerStaff>(Kind::PanelManagerStaff)) panel->OnShow();
}

void UIManager::ShowPanelManagerBuild(RoomID target, int /*GroupID*/) {
    if (auto* panel = Open<PanelManagerBuild>(Kind::PanelManagerBuild)) panel->Show(target, 0);
}

void UIManager::ShowPanelBalanceOffline() {
    if (auto* panel = Open<PanelBalanceOffline>(Kind::PanelBalanceOffline)) panel->Setup();
}

// The caller can use the result to tell whether the choice of skin is really on screen. It is also
// false when there is no such panel.
bool UIManager::ShowPanelSkin(StaffID charaterType) {
    auto* panel = Open<PanelSkin>(Kind::PanelSkin);
    if (panel) panel->LoadListSkin(charaterType);
    return panel != nullptr;
}

void UIManager::ShowUIPanelReward(const std::vector<ItemReward>& list, bool skin) {
    if (auto* panel = Open<PanelRewardItem>(Kind::PanelRewardItem)) panel->ShowItem(list, skin);
}

void UIManager::ShowPanelDailyReward() {
    if (auto* panel = Open<PanelDailyReward>(Kind::PanelDailyReward)) panel->InitUI();
}

void UIManager::ShowPanelCardCollection() {
    auto* panel = Open<PanelCard>(Kind::PanelCard);
    // Without card items there is nothing to reload, and the panel stays open as it is.
    if (panel && panel->HasCardItems()) panel->ReloadAllCard();
}

void UIManager::ShowPanelReward(ItemType type) {
    if (auto* panel = Open<PanelReward>(Kind::PanelReward)) panel->ShowBoxReward(type);
}

void UIManager::ShowPanelTech() {
    auto* panel = Open<PanelResearch>(Kind::PanelTechnology);
    // A refused opening ends here, so that the analytics count only real visits. The same holds
    // for the warehouse below.
    if (!panel) return;
    panel->OnOpen();
    TovelAnalyticsManager::instance->TrackEventResearch(ResearchAction::CheckIn);
}

void UIManager::ShowPanelWareHouse() {
    auto* panel = Open<PanelWareHouse>(Kind::PanelWareHouse);
    if (!panel) return;
    panel->OnOpen();
    TovelAnalyticsManager::instance->TrackEventWareHouse(WareHouseAction::CheckIn);
}

void UIManager::ShowPanelIAPPackage(OfferID offerID) {
    // Uses Admit rather than Open, so that a panel that exists already gets its new offer before
    // it is shown and does not flash the previous one. On its first load GetPanel has shown it by
    // then.
    Node* panel = Admit(Kind::PanelIAPPackage);
    if (!panel) return;
    panel->Get<PanelIAPPackage>()->SetupIAPPackge(offerID);
    panel->SetActive(true);
}

// Does not pass through Admit: a tutorial does not refuse it, no interstitial is asked for and no
// sound plays. It therefore raises the popup flag itself.
void UIManager::GotoShopPage(TabName shopName) {
    Node* panel = GetPanel(Kind::PanelShop);
    if (!panel) return;
    isHasPopupOnScene = true;
    panel->SetActive(true);
    const Ref<UIShopTabGroup> tabs = panel->Get<UIShopManager>()->tabGroup;
    const Ref<UIShopTabButton> tab = tabs->GetTabButton(shopName);
    // The tab is selected a moment after the shop opens, so the lambda holds its own copies of
    // both references. If the tab is missing or hidden, the shop stays on the page it has.
    if (tab && tab->node->IsShown()) After(kShopTabDelay, [tabs, tab] { tabs->OnSelected(tab, true); });
}

void UIManager::OpenFreeOffer(Kind type, Animator& offer) {
    // When refused, the floating button stays out and keeps its remaining time, so the player can
    // tap it again.
    if (!Open(type)) return;
    DismissOffer(offer);
    // DismissOffer has just cleared this flag. Setting it again, in this order, keeps the interval
    // from starting while the panel has only just opened.
    isShowingFreeAds = true;
}

void UIManager::ShowPanelFreeCashAds() {
    OpenFreeOffer(Kind::PanelFreeCashAds, *btnFreeCashAds);
}
void UIManager::ShowPanelFreeGemAds() {
    OpenFreeOffer(Kind::PanelFreeGemAds, *btnFreeGemAds);
}
void UIManager::ShowConfirmPanel() {
    Open(Kind::PanelConfirmOpenChest);
}
void UIManager::ShowPanelTipProfit() {
    Open(Kind::PanelTipProfit);
}
void UIManager::ShowPanelAdBoost() {
    Open(Kind::PanelAdBoost);
}
void UIManager::ShowPanelMarketingCampaign() {
    Open(Kind::PanelMarketingCampaign);
}
// Also opens during a tutorial that stands at ClaimQuest.
void UIManager::ShowPanelQuest() {
    Open(Kind::PanelQuest);
}
void UIManager::ShowPanelShop() {
    Open(Kind::PanelShop);
}
void UIManager::ShowPanelNegotiation() {
    Open(Kind::PanelNegotiation);
}
void UIManager::ShowPanelNegotiationBook() {
    Open(Kind::PanelNegotiationBook);
}
void UIManager::ShowPanelStatistic() {
    Open(Kind::PanelStatistic);
}
// Asks for no interstitial, unlike ShowPanelAdBoost.
void UIManager::ShowPanelAdBoostX2Speed() {
    Open(Kind::PanelAdBoostSpeed);
}
void UIManager::ShowPanelSetting() {
    Open(Kind::PanelSetting);
}
void UIManager::ShowPanelWorldSelect() {
    Open(Kind::PanelWorldSelect);
}
// Not gated, so it opens over a tutorial too, and without a sound.
void UIManager::ShowEventPanel() {
    Open(Kind::PanelEvent);
}
void UIManager::ShowPanelRate() {
    Open(Kind::PanelRate);
}
void UIManager::ShowPanelViewProcess() {
    Open(Kind::PanelViewProcessEvent);
}
// Leaves isHasPopupOnScene as it is, like the chest confirmation.
void UIManager::ShowConfirmGachaPanel() {
    Open(Kind::PanelConfirmGacha);
}
void UIManager::ShowPanelSkipSleepAds() {
    Open(Kind::PanelSkipSleepAds);
}
void UIManager::ShowPanelChristmasPack() {
    Open(Kind::PanelChristmasPack);
}
void UIManager::ShowPanelPremiumResearcherPack() {
    Open(Kind::PanelPremiumResearcherPack);
}

}  // namespace velliora
