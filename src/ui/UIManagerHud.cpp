/*
 * Keeps the HUD current: it binds the scene's nodes, connects the buttons to the panel openers,
 * and then polls the game's managers for what to show. Step refreshes badges, offers and sale
 * buttons each frame, while a timer started in OnFirstFrame handles screen shape, the night button
 * and staff warnings once a second. IsHideUI is the shared switch: HideOrShowUI sets it, and the
 * repeated checks read it so that they do not bring back what was hidden. Bind has to run before
 * OnCreate, which dereferences the bound fields.
 */
#include "ui/UIManager.h"

#include "engine/animation/Animator.h"
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Pool.h"
#include "event/ChristmasEventManager.h"
#include "foundation/events/EventManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/quests/QuestManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/tutorials/Tutorials.h"
#include "services/ads/AdsManager.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "ui/hud/PanelResourceGem.h"
#include "ui/hud/UIMoneyNotify.h"
#include "ui/world/UIMoneyEff.h"
#include "warehouse/WareHouseManager.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIManager);

namespace {

// Used with both signs: a positive bottom inset shrinks the content area, a negative one lets a
// rectangle inside it reach back over the strip.
constexpr float kBannerHeight = 200;
constexpr float kSlowCheckSeconds = 1;

PlayerData& Player() {
    return ProfileManager::PlayerData();
}

// The notice becomes a child of the root and starts at its position. The caller has to fill in the
// amount at once, since a pooled node may have been used before.
UIMoneyNotify& SpawnNotice(Node* root) {
    Node* notice = GameEntityPool().Spawn("UIMoneyNotifi", root->WorldPosition(), kNoRotation, root);
    return *notice->Get<UIMoneyNotify>();
}

}  // namespace

// Fields read with Optional may be absent from a world's scene, so code that touches them must
// allow for null. The value of IsHideUI read here decides in OnCreate whether the scene starts
// with its HUD hidden.
void UIManager::Bind(FieldReader& field) {
    field("IsHideUI", IsHideUI);
    field("effectTweener", effectTweener);
    field("mainCanvas", mainCanvas);
    field("m_PanelContent", m_PanelContent);
    field("m_PanelBannerAds", m_PanelBannerAds);
    field("m_PanelTutorial", m_PanelTutorial);
    field("TopContent", TopContent);
    field("bottomContent", bottomContent);
    field("sideButtons", sideButtons);
    field("cheatgr", cheatgr);
    field("uiMoneyNotiRoot", uiMoneyNotiRoot);
    field("_UIPanelResourceGem", _UIPanelResourceGem);
    field("gemRewardPos", gemRewardPos);
    field("cashRewardPos", cashRewardPos);
    field.Optional("m_ButtonShowReview", m_ButtonShowReview);

    field("btnManagerStaff", btnManagerStaff);
    field("btnShop", btnShop);
    field("btnCardCollection", btnCardCollection);
    field("btnMission", btnMission);
    field("btnAdBoost", btnAdBoost);
    field("btnMarketingCampaign", btnMarketingCampaign);
    field("btnWorldSelect", btnWorldSelect);
    field("btnX2SpeedAds", btnX2SpeedAds);
    field("btnNegotiationBook", btnNegotiationBook);
    field("btnSetting", btnSetting);
    field("btnStatistic", btnStatistic);
    field("btnSkipNight", btnSkipNight);
    field("btnEventChristmas", btnEventChristmas);
    field("btnIAPResearcherPack", btnIAPResearcherPack);
    field.Optional("btnDailyReward", btnDailyReward);
    field.Optional("btnTech", btnTech);
    field.Optional("btnWareHouse", btnWareHouse);
    field.Optional("btnIAPChristmasPack", btnIAPChristmasPack);

    field("questNotify", questNotify);
    field("marketingCampaignNotify", marketingCampaignNotify);
    field("marketingTime", marketingTime);
    field("txtMarketingTime", txtMarketingTime);
    field("negotiationNotify", negotiationNotify);
    field("shopNotify", shopNotify);
    field("cardNotify", cardNotify);
    field("_FreeGemAdsNotify", _FreeGemAdsNotify);
    field.Optional("researchNotify", researchNotify);
    field.Optional("_WareHouseNotify", _WareHouseNotify);
    field("panelWarningChef", panelWarningChef);
    field("panelWarningWaiter", panelWarningWaiter);
    field("panelWarningCleaner", panelWarningCleaner);
    field("panelWarningEmployeeSleep", panelWarningEmployeeSleep);
    BindOffers(field);
}

void UIManager::OnCreate() {
    instance = this;
    WireButtons();
    OnLoadUIButtonIAPPackage();
    // The sale timers have to be loaded before HideOrShowUI below, which ends by drawing the sale
    // buttons from them.
    LoadTimeSalePack();
    UpdateSceneRatio();
    if (IsHideUI) {
        HideOrShowUI(false);
    } else {
        cheatgr->SetActive(false);
    }
    LoadTimeFreeAdsServer();
    // Starts with the full content area. OnFirstFrame asks for the real banner state, and so does
    // every later "UpdateRemoteConfigs" event.
    ActiveBannerAds(false);
    EventManager::AddListener("UpdateRemoteConfigs", this, &UIManager::UpdateBannerAdsStatus);
}

// Holds the buttons whose action takes no argument. The three sale buttons must pass an OfferID
// and are connected in OnLoadUIButtonIAPPackage instead. The offers and the night button are bound
// as animators, so their Button is fetched from the same node.
void UIManager::WireButtons() {
    const std::pair<Button*, void (UIManager::*)()> wires[] = {
        {btnManagerStaff, &UIManager::ShowPanelManagerStaff},
        {btnShop, &UIManager::ShowPanelShop},
        {btnAdBoost, &UIManager::ShowPanelAdBoost},
        {btnMarketingCampaign, &UIManager::ShowPanelMarketingCampaign},
        {btnCardCollection, &UIManager::ShowPanelCardCollection},
        {btnMission, &UIManager::ShowPanelQuest},
        {btnFreeCashAds->node->Get<Button>(), &UIManager::ShowPanelFreeCashAds},
        {btnFreeGemAds->node->Get<Button>(), &UIManager::ShowPanelFreeGemAds},
        {btnDismissFreeCash, &UIManager::CloseButtonFreeCashAds},
        {btnDismissFreeGem, &UIManager::CloseButtonFreeGemAds},
        {btnSkipNight->node->Get<Button>(), &UIManager::OnFastSkipNight},
        {btnX2SpeedAds, &UIManager::ShowPanelAdBoostX2Speed},
        {btnNegotiationBook, &UIManager::ShowPanelNegotiationBook},
        {btnSetting, &UIManager::ShowPanelSetting},
        {btnStatistic, &UIManager::ShowPanelStatistic},
        {btnWorldSelect, &UIManager::ShowPanelWorldSelect},
        {btnDailyReward, &UIManager::ShowPanelDailyReward},
        {btnTech, &UIManager::ShowPanelTech},
        {btnIAPChristmasPack, &UIManager::ShowPanelChristmasPack},
        {btnWareHouse, &UIManager::ShowPanelWareHouse},
        {btnIAPResearcherPack, &UIManager::ShowPanelPremiumResearcherPack},
    };
    // Optional buttons that the scene lacks are null here and are skipped.
    for (const auto& [button, action] : wires) {
        if (button) button->clicked.Connect(this, action);
    }
}

void UIManager::OnFirstFrame() {
    Player().GetQuestManager().CheckAnyQuestClaimable();
    UpdateBannerAdsStatus();
    // These checks can lag by up to a second without harm, so they stay out of Step.
    Every(kSlowCheckSeconds, kSlowCheckSeconds, [this] {
        UpdateSceneRatio();  // A desktop window can change shape.
        CheckShowButtonSkipNight();
        CheckWarningMoreStaff();
    });
}

// The badges are recomputed from the managers' state rather than switched by events, so a new
// badge needs its own call here. A floating offer that appears in CheckAdsFreeResourceNotify
// already spends this frame's time in UpdateTimeShowButtonFreeResource.
void UIManager::Step() {
    CheckMarketingCampaignNotify();
    CheckQuestNotify();
    CheckAdsFreeResourceNotify();
    CheckNegotiationNotify();
    CheckFreeShopNotify();
    CheckResearchNotify();
    UpdateTimeShowButtonFreeResource();
    CheckWareHouseNotify();
    CheckWarningEmployeeSleep();
    UpdateTimeShowSaleButtons();
    CheckPackButtons();
    CheckKeys();
}

void UIManager::HideOrShowUI(bool isShow) {
    // Set first, because ShowSaleButtons at the end reads it.
    IsHideUI = !isShow;
    for (Button* button : {btnShop, btnAdBoost, btnMarketingCampaign, btnMission, btnCardCollection, btnX2SpeedAds,
                           btnNegotiationBook, btnSetting, vip2Pack.button, vip3Pack.button, advancedChestPack.button,
                           btnTech, btnIAPResearcherPack, btnWareHouse}) {
        SetShown(button, isShow);
    }
    TopContent->SetActive(isShow);
    bottomContent->SetActive(isShow);
    // These two are put away in both directions. The night button returns with the next
    // CheckShowButtonSkipNight, at most about a second after the HUD is shown again.
    SetShown(btnManagerStaff, false);
    SetShown(btnSkipNight, false);
    cheatgr->SetActive(!isShow);
    // The sale buttons that are not on sale go at once, before they are drawn.
    ShowSaleButtons();
}

void UIManager::ShowSideButtons(bool isShow) {
    SetShown(sideButtons, isShow);
}

// Sets an absolute position rather than moving by a step, so repeating it every second does not
// make the bar drift.
void UIManager::UpdateSceneRatio() {
    TopContent->SetPosition({0, IsTallScreen() ? -kNotchDrop : 0, 0});
}

// The banner must be switched before CoverBanner runs, since that reads whether the banner's node
// is active. With a banner, the content area gets a bottom inset of 200 and the tutorial panel one
// of -200, so the tutorial still reaches the screen's bottom edge; without one, both are 0.
void UIManager::ActiveBannerAds(bool isActive) {
    SetShown(m_PanelBannerAds, isActive);
    m_PanelContent->SetInset({0, 0, 0, isActive ? kBannerHeight : 0});
    CoverBanner(*m_PanelTutorial);
}

void UIManager::CoverBanner(Rect& rect) const {
    rect.SetInset({0, 0, 0, m_PanelBannerAds->node->IsActive() ? -kBannerHeight : 0});
}

// Without an ads manager the answer is false, and the content keeps the whole screen.
void UIManager::UpdateBannerAdsStatus() {
    ActiveBannerAds(AdsManager::Instance && AdsManager::Instance->IsGoodToShowBannerAds());
}

void UIManager::CheckShowButtonSkipNight() {
    // The story puts the button away, and a new player's nights would all be the slow ones.
    if (!IsHideUI) SetShown(btnSkipNight, true);
    const CustomTimeManager& clock = *Player().timeManager;
    // A night that is already fast leaves the animator as it is, so the button that
    // OnFastSkipNight slid away stays away. A slow night slides it in, and opening time slides it
    // out.
    if (clock.IsOffRestaurant() && clock.IsFastNight) return;
    btnSkipNight->SetBool("IsShow", clock.IsOffRestaurant());
}

void UIManager::OnFastSkipNight() {
    AdPayment::ShowInterstitial();
    // Slides the button out at once instead of leaving it to the next check, so it cannot be
    // tapped again for up to a second.
    btnSkipNight->SetBool("IsShow", false);
    Player().timeManager->FastNight();
}

// One chef and one waiter per unlocked table is the measure: with 5 tables, 4 chefs raise the
// warning and 5 clear it. It also clears at the staff maximum, when the player could not hire
// more. During a tutorial the warnings stay as they were.
void UIManager::CheckWarningMoreStaff() {
    if (TutorialHints::IsShown()) return;
    const GameManager& game = *GameManager::instance;
    const int tables = game.GetTablesUnlock();
    panelWarningChef->SetActive(game.GetTotalChef() < tables && !game.IsMaxChef());
    panelWarningWaiter->SetActive(game.GetTotalWaiter() < tables && !game.IsMaxWaiter());
}

// Unlike the chef and waiter warnings, which are worked out above, this one simply follows its
// caller.
void UIManager::ShowPanelWarningCleaner(bool isActive) {
    panelWarningCleaner->SetActive(isActive);
}

void UIManager::CheckWarningEmployeeSleep() {
    if (TutorialHints::IsShown()) return;
    panelWarningEmployeeSleep->SetActive(!GameManager::instance->_EmployeeSleeping.empty());
}

// The badge and the countdown exclude each other: a running campaign shows its remaining time, and
// an idle one shows the badge once its tutorial has been passed.
void UIManager::CheckMarketingCampaignNotify() {
    const MarketingManager& marketing = *Player().marketingManager;
    const bool isRunning = marketing.IsBoostingAdsActive();
    marketingCampaignNotify->SetActive(marketing.IsPassTutorial && !isRunning);
    marketingTime->SetActive(isRunning);
    if (isRunning) txtMarketingTime->SetText(marketing.RemainTimeToString2());
}

// Reads a stored flag, which is cheap enough for every frame; the check for claimable quests is
// requested separately, in OnFirstFrame.
void UIManager::CheckQuestNotify() {
    questNotify->SetActive(Player().GetQuestManager().hasQuestClaimable);
}

void UIManager::CheckNegotiationNotify() {
    negotiationNotify->SetActive(!Player().GetNegotiationManager().actives.empty());
}

// The shop badge sums up two causes that also have marks of their own. With the free gems already
// watched and a free chest waiting, the shop and card marks are on and the gem mark is off.
void UIManager::CheckFreeShopNotify() {
    const bool hasFreeGems = !Player().ResourceSave.isWatchedFreeGemAds;
    const bool hasFreeChest = Player().boxManager->IsHasFreeChest();
    shopNotify->SetActive(hasFreeGems || hasFreeChest);
    _FreeGemAdsNotify->SetActive(hasFreeGems);
    cardNotify->SetActive(hasFreeChest);
}

void UIManager::CheckResearchNotify() {
    SetShown(researchNotify, Player().researchManager->IsHasFreeCustomerCanWatched());
}

void UIManager::CheckWareHouseNotify() {
    SetShown(_WareHouseNotify, Player().wareHouseManager->IsHasNotify());
}

// Runs after HideOrShowUI has switched the researcher pack with the other buttons, and so has to
// test IsHideUI itself or it would show the pack again a frame later. The pack stays on offer
// while only one of IBRP1 and IBRP2 is set, and goes when both are.
void UIManager::CheckPackButtons() {
    const ResearchManager& research = *Player().researchManager;
    const bool isStory = Tutorials::instance && Tutorials::instance->IsRunStory;
    SetShown(btnIAPResearcherPack, !isStory && !(research.IBRP1 && research.IBRP2) && !IsHideUI);

    const ChristmasEventManager& event = *Player().christmasEventManager;
    // An event that is still to come shows its button already, but the pack below waits until the
    // event is there and being played, and goes once the pass is unlocked.
    SetShown(btnEventChristmas, event.IsHasEvent() || event.IsInCommingEvent());
    SetShown(btnIAPChristmasPack, event.IsHasEvent() && !event.eventPassKeyUnlock && event.IsPlayingEvent());
}

// Desktop only. S is tested last, so it wins if both keys go down in the same frame.
void UIManager::CheckKeys() {
    if (Device::Platform() != DevicePlatform::Desktop) return;
    if (Input::KeyDown(Key::H)) HideOrShowUI(false);
    if (Input::KeyDown(Key::S)) HideOrShowUI(true);
}

void UIManager::CreatUIMoneyEff(float value, Node* trans) {
    GameEntityPool().Spawn("UIMoneyEff")->Get<UIMoneyEff>()->Show(ToText(Round(value, 2)), *trans);
}

void UIManager::ShowUIMoneyCost(float cost) {
    SpawnNotice(uiMoneyNotiRoot).ShowSalaryCost(cost);
}

void UIManager::ShowUIMoneyProfit(float profit) {
    SpawnNotice(uiMoneyNotiRoot).ShowProfitEarn(profit);
}

}  // namespace velliora
