/*
 * Presents a timed campaign, paid for by ad or ticket and free until the tutorial is passed,
 * beside a VIP one. OnSetup fills in the rates and chooses the buttons, while Step polls what can
 * change on its own: the time left, whether a video can be watched and whether VIP is active.
 * Since Step does not choose which campaign buttons show, the tap handlers that affect them must
 * do so themselves.
 */
#include "progression_ui/boosts/PanelMarketingCampaign.h"

#include "engine/ui/Slider.h"
#include "progression/boosts/MarketingManager.h"
#include "services/ads/WatchVideoRewardType.h"
#include "ui/AdPayment.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"

namespace velliora {

namespace {

MarketingManager& Marketing() {
    return ProfileManager::PlayerData().GetMarketingManager();
}

// Writes a whole percentage as a gain: 25 becomes "+25%".
std::string RateText(int percent) {
    return FormatText("+{0}%", percent);
}

}  // namespace

REGISTER_BEHAVIOUR(PanelMarketingCampaign);

void PanelMarketingCampaign::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("btnClose", btnClose);
    field("txt_AdsSpawnRateIncreaseUI", txt_AdsSpawnRateIncreaseUI);
    field("txt_AdsVIPRateIncreaseUI", txt_AdsVIPRateIncreaseUI);
    field("sliderAdsCampaign", campaign.slider);
    field("adsCampaignTime", campaign.label);
    field("btnWatchAdsCampaign", btnWatchAdsCampaign);
    field("btnWatch_Ticket", btnWatch_Ticket);
    field("btnFreeAdsCampaign", btnFreeAdsCampaign);
    field("txt_IAPSpawnRateVIPIncreaseUI", txt_IAPSpawnRateVIPIncreaseUI);
    field("txt_IAPVIPRateVIPIncreaseUI", txt_IAPVIPRateVIPIncreaseUI);
    field("btnGoToShop", btnGoToShop);
    field("objInApp", objInApp);
    field("objVIPActive", objVIPActive);
}

void PanelMarketingCampaign::OnCreate() {
    UIPanel::OnCreate();
    OnTap(btnWatchAdsCampaign, SoundID::BUTTON_CLICK, this, &PanelMarketingCampaign::OnActiveWatchADSCampaign);
    OnTap(btnWatch_Ticket, SoundID::BUTTON_CLICK, this, &PanelMarketingCampaign::OnActiveTicket);
    OnTap(btnFreeAdsCampaign, SoundID::BUTTON_CLICK, this, &PanelMarketingCampaign::OnFreeActiveWatchADSCampaign);
    OnTap(btnGoToShop, SoundID::BUTTON_CLICK, this, &PanelMarketingCampaign::OnGoToShop);
    OnTap(btnClose, SoundID::BUTTON_CLICK, this, &PanelMarketingCampaign::OnClose);
}

void PanelMarketingCampaign::OnSetup() {
    const MarketingManager& marketing = Marketing();
    txt_AdsSpawnRateIncreaseUI->SetText(RateText(marketing.GetAdsSpawnIncreaseRate()));
    txt_AdsVIPRateIncreaseUI->SetText(RateText(marketing.GetAdsVIPIncreaseRate()));
    txt_IAPSpawnRateVIPIncreaseUI->SetText(RateText(marketing.GetIAPSpawnIncreaseRate()));
    txt_IAPVIPRateVIPIncreaseUI->SetText(RateText(marketing.GetIAPVIPIncreaseRate()));
    // Before the tutorial is passed, only the free button shows. Afterwards the ad button takes
    // its place, and the ticket button joins it if the player holds a ticket, so here both ways to
    // pay can be on show together.
    SetShown(btnWatchAdsCampaign, marketing.IsPassTutorial);
    SetShown(btnWatch_Ticket, marketing.IsPassTutorial && AdPayment::HasTicket());
    SetShown(btnFreeAdsCampaign, !marketing.IsPassTutorial);
    if (!marketing.IsPassTutorial) Start(ICheckShowTut());
}

Routine PanelMarketingCampaign::ICheckShowTut() {
    co_await Seconds(TutorialHints::kOpeningSeconds);
    // Checked only after the opening wait, so no hint appears if the tutorial is at another step
    // by then.
    if (TutorialHints::IsAt(TutorialStepID::ActiveMarketingCampaign)) TutorialHints::PointAt(*btnFreeAdsCampaign);
}

void PanelMarketingCampaign::Step() {
    const MarketingManager& marketing = Marketing();
    campaign.Show(marketing.remainBoostSeconds, marketing.RemainTimeToString());
    // When no video can be watched, the ad button stops reacting but stays in place; its
    // visibility is left to OnSetup and the free button's handler.
    btnWatchAdsCampaign->SetInteractable(marketing.CheckAbleWatchVideo());
    objInApp->SetActive(!marketing.IsVIPActive);
    objVIPActive->SetActive(marketing.IsVIPActive);
}

void PanelMarketingCampaign::OnActiveWatchADSCampaign() {
    AdPayment::ByAd(WatchVideoRewardType::Marketing, {OnActiveWatchADSCampaignSuccess});
}

// Reached from both the ad and the ticket. The added time needs no redraw here, because Step
// passes the manager's seconds to the gauge each time.
void PanelMarketingCampaign::OnActiveWatchADSCampaignSuccess() {
    Marketing().AddAdsCampaignTime();
}

void PanelMarketingCampaign::OnActiveTicket() {
    AdPayment::ByTicket({OnActiveWatchADSCampaignSuccess});
    // Decided again after each attempt to pay, as Step leaves this button alone: it goes when no
    // ticket is left or the campaign is full.
    SetShown(btnWatch_Ticket, AdPayment::HasTicket() && !Marketing().IsFullBoost());
}

void PanelMarketingCampaign::OnFreeActiveWatchADSCampaign() {
    if (TutorialHints::IsAt(TutorialStepID::ActiveMarketingCampaign)) TutorialHints::FinishAndClose();
    // Swaps the buttons by hand, because OnSetup chose them for a tutorial not yet passed and does
    // not run again from here. The free time is added even if the tutorial is at another step;
    // only closing the hint depends on that.
    SetShown(btnWatchAdsCampaign, true);
    SetShown(btnFreeAdsCampaign, false);
    Marketing().AddMoreTimeByTutorial();
}

void PanelMarketingCampaign::OnGoToShop() {
    // Leaves by the same path as the close button, so whatever is added to OnClose also applies on
    // the way to the shop.
    OnClose();
    UIManager::instance->ShowPanelShop();
}

void PanelMarketingCampaign::OnClose() {
    UIManager::instance->ClosePanelMarketingCampaign();
}

}  // namespace velliora
