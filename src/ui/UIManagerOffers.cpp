/*
 * Times the two kinds of offers on the HUD. A floating free offer slides in after an interval,
 * stays for a limited time and then restarts the interval, with isShowingFreeAds holding the clock
 * in between. The sale packs follow two-day cycles whose positions are kept in Settings, so that
 * time spent away counts too. UIManager::Step drives both, after OnCreate has loaded the interval
 * and the sale timers.
 */
#include "ui/UIManager.h"

#include <algorithm>

#include "engine/animation/Animator.h"
#include "engine/storage/Settings.h"
#include "foundation/numbers/TimeUtil.h"
#include "services/remote/Keys.h"
#include "services/remote/TovelFirebaseManager.h"
#include "shop/OfferID.h"
#include "ui/PanelTools.h"
#include "ui/TutorialHints.h"
#include "world/CustomTimeManager.h"

namespace velliora {

namespace {

constexpr int kDefaultOfferInterval = 30;
constexpr float kOfferSeconds = 20;
// The fourth, eighth and twelfth offers are for gems, and the ones between them for cash.
constexpr int kOffersPerGemOffer = 4;

constexpr double timeOneday = 86400;
constexpr const char* sTimeChestPackSale = "TimeChestPackSale";
constexpr const char* sTimeVipPackSale = "TimeVipPackSale";

// Also wraps the caller's timer. A cycle restarts from zero without carrying the excess: 172805
// seconds becomes 0, not 5. The float is only the stored form; the running timer stays a double.
void StoreSaleTimer(const char* key, double& seconds) {
    if (seconds >= 2 * timeOneday) seconds = 0;
    Settings::SetFloat(key, static_cast<float>(seconds));
}

double LoadSaleTimer(const char* key, int secondsAway) {
    // With nothing stored, the first sale starts with its full day, whatever the time away.
    if (!Settings::HasKey(key)) return 0;
    // The stored value is limited to one cycle before the time away is added. For example, 80000
    // stored and 10000 away give 90000, which is in the second day; 100000 and 80000 give 180000,
    // which StoreSaleTimer turns into 0.
    double seconds = std::clamp<double>(Settings::GetFloat(key), 0, 2 * timeOneday) + secondsAway;
    // Stored with the time away that it took, which a save from now on holds as over.
    StoreSaleTimer(key, seconds);
    return seconds;
}

}  // namespace

void UIManager::BindOffers(FieldReader& field) {
    field("btnFreeCashAds", btnFreeCashAds);
    field("btnFreeGemAds", btnFreeGemAds);
    field("btnDismissFreeCash", btnDismissFreeCash);
    field("btnDismissFreeGem", btnDismissFreeGem);
    field("btnIapPackage_Vip2Pack", vip2Pack.button);
    field("txtIapPackage_Vip2Pack", vip2Pack.countdown);
    field("btnIapPackage_Vip3Pack", vip3Pack.button);
    field("txtIapPackage_Vip3Pack", vip3Pack.countdown);
    field("btnIapPackage_AdvancedChestPack", advancedChestPack.button);
    field("txtIapPackage_AdvancedChestPack", advancedChestPack.countdown);
}

void UIManager::LoadTimeFreeAdsServer() {
    std::string remote;
    if (const auto& service = TovelFirebaseManager::Instance) {
        remote = service->GetConfigValue(Tovel::Keys::key_remote_free_ads).StringValue();
    }
    Log::Info("Time == {}", remote);
    // Text that is no number, zero and negative values all fall back to the default: "45" gives 45
    // seconds, "-5" gives 30.
    const int seconds = ParseInt(remote).value_or(0);
    timeFreeResourceAds = static_cast<float>(seconds > 0 ? seconds : kDefaultOfferInterval);
}

void UIManager::CheckAdsFreeResourceNotify() {
    if (isShowingFreeAds) return;
    // Unscaled time, so the game's speed does not change how often offers come. The clock also
    // runs during a tutorial; an offer that falls due then appears as soon as the tutorial has
    // gone.
    deltaTimeFreeResourceAds += Time::UnscaledDelta();
    if (TutorialHints::IsShown() || deltaTimeFreeResourceAds < timeFreeResourceAds) return;
    deltaTimeFreeResourceAds = 0;
    ShowOffer(++countFreeResourceAds % kOffersPerGemOffer == 0 ? *btnFreeGemAds : *btnFreeCashAds);
}

void UIManager::UpdateTimeShowButtonFreeResource() {
    if (timeShowButtonFreeResource <= 0) return;
    timeShowButtonFreeResource -= Time::UnscaledDelta();
    if (timeShowButtonFreeResource > 0) return;
    // Nothing records which offer is out, so both are dismissed; for the hidden one this only
    // repeats its state.
    CloseButtonFreeCashAds();
    CloseButtonFreeGemAds();
}

void UIManager::ShowOffer(Animator& offer) {
    offer.SetBool("IsShow", true);
    isShowingFreeAds = true;
    timeShowButtonFreeResource = kOfferSeconds;
}

// Restarts the interval, so the next offer is a full interval away however this one left.
void UIManager::DismissOffer(Animator& offer) {
    offer.SetBool("IsShow", false);
    isShowingFreeAds = false;
    deltaTimeFreeResourceAds = 0;
}

// Here the interval counts from the closing of the panel, not from the tap that opened it.
void UIManager::CloseFreeOffer(UIPanelType type) {
    CloseAndClearFlag(type);
    isShowingFreeAds = false;
    deltaTimeFreeResourceAds = 0;
}

void UIManager::OnLoadUIButtonIAPPackage() {
    vip2Pack.button->clicked.Connect(this, [this] { ShowPanelIAPPackage(OfferID::Vip2Pack); });
    vip3Pack.button->clicked.Connect(this, [this] { ShowPanelIAPPackage(OfferID::Vip3Pack); });
    advancedChestPack.button->clicked.Connect(this, [this] { ShowPanelIAPPackage(OfferID::AdvancedChestPack); });
}

void UIManager::LoadTimeSalePack() {
    // Asked for once and given to both timers, so they advance by the same amount.
    const int secondsAway = ProfileManager::PlayerData().timeManager->TakeTimeAwayOfSales();
    timeShowBtnSaleChestPack = LoadSaleTimer(sTimeChestPackSale, secondsAway);
    timeShowBtnSaleVipPack = LoadSaleTimer(sTimeVipPackSale, secondsAway);
}

void UIManager::OnPause(bool paused) {
    // Replaces the running timers with the stored ones plus the time away. Nothing is lost, since
    // they are stored on every frame that advances them.
    if (!paused) LoadTimeSalePack();
}

void UIManager::UpdateTimeShowSaleButtons() {
    // A hidden HUD stops the sales, so their time is not used up while the buttons cannot be seen.
    if (!IsHideUI) {
        timeShowBtnSaleChestPack += Time::Delta();
        timeShowBtnSaleVipPack += Time::Delta();
    }
    ShowSaleButtons();
    if (IsHideUI) return;
    StoreSaleTimer(sTimeChestPackSale, timeShowBtnSaleChestPack);
    StoreSaleTimer(sTimeVipPackSale, timeShowBtnSaleVipPack);
}

void UIManager::ShowSaleButtons() const {
    const bool isHudShown = !IsHideUI;
    advancedChestPack.Show(timeShowBtnSaleChestPack < timeOneday, isHudShown, timeOneday - timeShowBtnSaleChestPack);

    // Each VIP pack has its own day, and takes the other's as well once that one is bought.
    const PlayerData& player = ProfileManager::PlayerData();
    const bool hasVip2 = player.IsBoughtIAPPackage(OfferID::Vip2Pack);
    const bool hasVip3 = player.IsBoughtIAPPackage(OfferID::Vip3Pack);
    const bool isFirstDay = timeShowBtnSaleVipPack < timeOneday;
    // Counts to the end of the current day. At 100000 seconds it is the second day with 72800
    // left: Vip3Pack is on sale, or Vip2Pack if only Vip3Pack has been bought. With both bought,
    // neither shows.
    const double secondsLeft = (isFirstDay ? timeOneday : 2 * timeOneday) - timeShowBtnSaleVipPack;
    vip2Pack.Show(!hasVip2 && (isFirstDay || hasVip3), isHudShown, secondsLeft);
    vip3Pack.Show(!hasVip3 && (!isFirstDay || hasVip2), isHudShown, secondsLeft);
}

void UIManager::SaleButton::Show(bool isOnSale, bool isHudShown, double secondsLeft) const {
    // HideOrShowUI has already put the button away when the HUD is hidden, and touching it here
    // would bring it back.
    if (isHudShown) SetShown(button, isOnSale);
    if (isOnSale) countdown->SetText(TimeUtil::RemainTimeToString3(static_cast<float>(secondsLeft)));
}

}  // namespace velliora
