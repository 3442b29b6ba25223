// The ad policy's banner and medium rectangle.
#include "engine/core/Log.h"
#include "engine/time/Time.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/ProfileManager.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AdsMediationController.h"
#include "services/ads/SDKSetup.h"
#include "services/remote/TovelFirebaseManager.h"

namespace velliora {

// Collapsed comes before expanded here, while the medium rectangle takes them the other way round.
void AdsManager::SetupBannerAds(AdsMediationController& controller) {
    controller.InitBannerAds(Handler(&AdsManager::OnBannerLoadedSucess), Handler(&AdsManager::OnBannerLoadedFail),
                             Handler(&AdsManager::OnBannerCollapsed), Handler(&AdsManager::OnBannerExpanded));
}

void AdsManager::ShowBannerAds() {
    Tell(AdsType::BANNER, &AdsMediationController::ShowBannerAds);
}

void AdsManager::HideBannerAds() {
    Tell(AdsType::BANNER, &AdsMediationController::HideBannerAds);
}

void AdsManager::DestroyBanner() {
    Tell(AdsType::BANNER, &AdsMediationController::DestroyBannerAds);
}

void AdsManager::RequestBanner() {
    if (m_BannerAdsConfig.isActive) Tell(AdsType::BANNER, &AdsMediationController::RequestBannerAds);
}

bool AdsManager::IsBannerLoaded() const {
    return Ask(AdsType::BANNER, &AdsMediationController::IsBannerLoaded);
}

bool AdsManager::IsGoodToShowBannerAds() const {
    return IsActiveBannerAds && !ProfileManager::PlayerData().ResourceSave.activeRemoveAds;
}

// The event goes out even when there is no manager to show or hide a banner, so listeners hear of
// the change either way.
void AdsManager::FollowBannerPolicy() {
    if (Instance) {
        if (Instance->IsGoodToShowBannerAds()) {
            Instance->ShowBannerAds();
        } else {
            Instance->HideBannerAds();
        }
    }
    EventManager::TriggerEvent(kUpdateRemoteConfigsEvent);
}

void AdsManager::UpdateBannerRemoteConfig() {
    // The flag has to be written before FollowBannerPolicy, which reads it through
    // IsGoodToShowBannerAds. The remote manager must exist by now.
    IsActiveBannerAds =
        TovelFirebaseManager::Instance->GetConfigValue(Tovel::Keys::key_remote_active_banner_ads).BooleanValue();
    // Remote values may come long after the scene has laid itself out.
    FollowBannerPolicy();
    Log::Info("=============== ActiveBannerAds {}", IsActiveBannerAds);
}

// Meant to be called once a frame, as it adds up frame times. With a reset time of 30, a count of
// 29.99 and a frame of 0.02 give 30.01, so the count returns to 0 and the banner is replaced.
// While the banner is inactive, the count stands still.
void AdsManager::RefreshBanner() {
    if (!m_BannerAdsConfig.isActive) return;
    m_BannerCountTime += Time::Delta();
    if (m_BannerCountTime < m_BannerResetTime) return;
    m_BannerCountTime = 0;
    DestroyBanner();
    RequestBanner();
}

// The refresh interval is counted from the moment a banner has loaded, not from the request.
void AdsManager::OnBannerLoadedSucess() {
    Log::Info("Banner Loaded");
    m_BannerCountTime = 0;
}

void AdsManager::OnBannerLoadedFail() {
    Log::Info("Banner Load Fail");
}

// The showing flag follows the back end's expanded and collapsed events; ShowBannerAds and
// HideBannerAds do not touch it.
void AdsManager::OnBannerExpanded() {
    Log::Info("Banner Expanded");
    m_IsBannerShowing = true;
}

void AdsManager::OnBannerCollapsed() {
    Log::Info("Banner Collapsed");
    m_IsBannerShowing = false;
}

// Empty actions are allowed, since RunIfSet skips them. Whether a rectangle is loaded is asked of
// the back end in IsMRecLoaded.
void AdsManager::SetupMRecAds(AdsMediationController& controller) {
    controller.InitRMecAds(/*loaded=*/{}, /*loadFailed=*/{}, /*clicked=*/{},
                           Handler(&AdsManager::OnMRecAdExpandedEvent), Handler(&AdsManager::OnMRecAdCollapsedEvent));
}

void AdsManager::ShowMRecAds() {
    if (IsCheatAds || !m_SDKSetup->IsActiveAdsType(AdsType::MREC)) return;
    Tell(AdsType::MREC, &AdsMediationController::ShowMRecAds);
    // The MAX back end places both the banner and the rectangle at the bottom of the screen, so
    // the banner has to give way.
    HideBannerAds();
}

void AdsManager::HideMRecAds() {
    if (!IsCheatAds) Tell(AdsType::MREC, &AdsMediationController::HideMRecAds);
}

bool AdsManager::IsMRecLoaded() const {
    return Ask(AdsType::MREC, &AdsMediationController::IsMRecLoaded);
}

}  // namespace velliora
