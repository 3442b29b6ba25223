/*
 * Lets a tester work the ads by button and read their state as text. Presses go straight to
 * AdsManager, and each Step asks it again for the state, so the texts follow the manager and not
 * the presses. AdsManager has to exist before either widget steps or takes a press.
 */
#include "services/debug/AdTestWidgets.h"

#include "engine/scene/Template.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "foundation/debug/DebugTools.h"
#include "services/ads/AdsManager.h"

namespace velliora {
namespace {

// Showing outranks loaded: an MREC that is on screen but no longer loaded reads "MREC Ad Showing".
std::string Status(const std::string& kind, bool isLoaded, bool isShowing = false) {
    if (isShowing) return kind + " Ad Showing";
    return kind + (isLoaded ? " Ad Loaded" : " Ad Not Loaded");
}

}  // namespace

REGISTER_BEHAVIOUR(TestingBanner);
REGISTER_BEHAVIOUR(PanelAdsTest);

void TestingBanner::Bind(FieldReader& field) {
    field("m_TextStatus", m_TextStatus);
    BindButton(field, "btnLoadBanner", this, [this] { OnLoadBanner(); });
    BindButton(field, "btnShowBanner", this, [this] { OnShowBanner(); });
    BindButton(field, "btnDestroyBanner", this, [this] { OnDestroyBanner(); });
}

void TestingBanner::OnLoadBanner() {
    AdsManager::Instance->RequestBanner();
}

void TestingBanner::OnShowBanner() {
    AdsManager::Instance->ShowBannerAds();
}

void TestingBanner::OnDestroyBanner() {
    AdsManager::Instance->DestroyBanner();
}

// Runs on each Step, so a load that finishes later appears without another press.
void TestingBanner::UpdateStatus() {
    m_TextStatus->SetText(AdsManager::Instance->IsBannerLoaded() ? "Banner Load: True" : "Banner Load: False");
}

void PanelAdsTest::Bind(FieldReader& field) {
    field("m_ButtonBanner", m_ButtonBanner);
    field("m_ButtonMREC", m_ButtonMREC);
    field("m_TextInterstitialStatus", m_TextInterstitialStatus);
    field("m_TextRewardedStatus", m_TextRewardedStatus);
    field("m_TextBannerStatus", m_TextBannerStatus);
    field("m_TextMRECStatus", m_TextMRECStatus);
    BindButton(field, "btnInterstitial", this, [this] { ShowInter(); });
    BindButton(field, "btnRewarded", this, [this] { ShowReward(); });
}

// Connects the two buttons whose references Bind fills, so Bind has to come first.
void PanelAdsTest::OnFirstFrame() {
    m_ButtonMREC->clicked.Connect(this, [this] {
        // The flag picks the action and then flips, so three presses show, hide and show. It flips
        // even when no ad appeared, and the next press then hides.
        IsShowingMREC ? HideMrec() : ShowMrec();
        IsShowingMREC = !IsShowingMREC;
    });
    m_ButtonBanner->clicked.Connect(this, [this] {
        IsShowingBanner ? HideBanner() : ShowBanner();
        IsShowingBanner = !IsShowingBanner;
    });
}

void PanelAdsTest::Step() {
    const AdsManager& ads = *AdsManager::Instance;
    m_TextBannerStatus->SetText(Status("Banner", ads.IsBannerLoaded(), ads.IsBannerShowing()));
    m_TextMRECStatus->SetText(Status("MREC", ads.IsMRecLoaded(), ads.IsMRecShowing()));
    // No showing state is passed for this kind or for rewarded, so their texts only tell loaded
    // from not loaded.
    m_TextInterstitialStatus->SetText(Status("Interstitial", ads.IsInterstitialAdLoaded()));
    m_TextRewardedStatus->SetText(Status("Rewarded", ads.IsRewardVideoLoaded()));
}

void PanelAdsTest::ShowBanner() {
    AdsManager::Instance->ShowBannerAds();
}

void PanelAdsTest::HideBanner() {
    AdsManager::Instance->HideBannerAds();
}

void PanelAdsTest::ShowInter() {
    AdsManager::Instance->ShowInterstitial({}, {}, /*isTracking=*/false, /*isSkipCapping=*/false);
}

void PanelAdsTest::ShowReward() {
    AdsManager::Instance->ShowRewardVideo("");
}

void PanelAdsTest::ShowMrec() {
    AdsManager::Instance->ShowMRecAds();
}

void PanelAdsTest::HideMrec() {
    AdsManager::Instance->HideMRecAds();
}

}  // namespace velliora
