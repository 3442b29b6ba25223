#pragma once

#include <memory>
#include <string>

#include "engine/scene/Behaviour.h"
#include "engine/time/DateTime.h"
#include "platform/AdNetwork.h"

namespace velliora {

/// App-open ads straight from the SDK, beside the ad policy: one at the boot scene's cue, and one on each return to
/// the game. It stays off until the remote values switch it on.
class AppOpenAdsManager : public Behaviour {
    static inline Ref<AppOpenAdsManager> m_Instance;

public:
    static inline const Ref<AppOpenAdsManager>& Instance = m_Instance;

    void OnCreate() override;
    void OnFirstFrame() override;
    void OnPause(bool paused) override;

    void Fields(auto& field) {
        field("AD_UNIT_ID", AD_UNIT_ID);
        field("m_IsActiveByInspector", m_IsActiveByInspector);
    }

    std::string AD_UNIT_ID = "test-app-open";
    bool m_IsActiveByInspector = false;
    bool m_IsDoneShowAdsFirstTime = false;

private:
    void UpdateRemoteConfigs();
    void ShowAdsFirstTime();
    Routine ShowOnceLoaded();
    void Activate();
    void Deactivate();
    void OnAppStateChanged(platform::AppState state);

    void LoadAd();
    void OnLoadDone(std::shared_ptr<platform::FullScreenAd> ad, const std::optional<platform::AdError>& error);
    void OnAdClosed();
    void OnAdFailedToPresent(const platform::AdError& error);
    bool IsSwitchedOn() const;
    bool IsAdAvailable() const;
    void ShowAdIfAvailable();

    std::shared_ptr<platform::FullScreenAd> m_Ad;
    bool m_UpdateRemoteConfigSuccess = false;
    bool m_IsShowingAd = false;
    DateTime m_CloseAdsTime = DateTime::Min();    ///< UTC.
    DateTime m_StartPauseTime = DateTime::Min();  ///< UTC.
    bool m_IsActiveShowAdsFirstTime = true;
    bool m_IsActiveByRemoteConfig = false;
    double m_AoaTimeBetweenStep = 15;
    double m_AoaPauseTimeNeedToShowAds = 15;
    bool m_IsActiveByOtherSource = true;
    Job m_IgnoreShowAds;
    DateTime m_ExpireTime;
};

}  // namespace velliora
