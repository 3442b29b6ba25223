#pragma once

#include <string>

#include "foundation/profile/Ranges.h"

namespace velliora {

/// How often customers come and how many are VIPs, as set by the timed campaign and by lasting VIP marketing.
class MarketingManager {
public:
    static constexpr float minuteAddValue = 10;
    static constexpr float hourMax = 2;
    static constexpr Range<float> kBoostSeconds = SecondsUpTo(hourMax * 3600);

    bool IsPassTutorial = false;
    bool IsVIPActive = false;
    float remainBoostSeconds = 0;
    std::string timeOnlineLast;

    void LoadData();
    /// A damaged record runs no campaign, and its free first campaign counts as taken. VIP marketing comes back
    /// from the store's receipt of the pack that holds it.
    void TakeLeast() { IsPassTutorial = true; }
    /// The campaign runs while the game is closed or in the background.
    void CountTimeAway();
    void SaveData();
    std::string GetJsonData() const;
    void Update();

    /// Seconds between two arrivals.
    float GetCustormerSpawnTime() const;
    /// The chance, in per cent, that an arrival is a VIP.
    int GetSpawnVIPRate() const;

    void AddAdsCampaignTime();
    void AddMoreTimeByTutorial();
    /// Grants VIP marketing for good.
    void ActivateVIP();

    bool IsBoostingAdsActive() const { return remainBoostSeconds > 0; }
    /// Whether a whole purchase still fits under the cap.
    bool CheckAbleWatchVideo() const;
    bool IsFullBoost() const;
    std::string RemainTimeToString() const;
    std::string RemainTimeToString2() const;

    // The gains, in per cent, that the panel advertises.
    int GetAdsSpawnIncreaseRate() const { return AdsSpawnIncreaseRate; }
    int GetAdsVIPIncreaseRate() const { return AdsVIPIncreaseRate; }
    int GetIAPSpawnIncreaseRate() const { return IAPSpawnIncreaseRate; }
    int GetIAPVIPIncreaseRate() const { return IAPVIPIncreaseRate; }

    void Fields(auto& field) {
        field("IsPassTutorial", IsPassTutorial);
        field("IsVIPActive", IsVIPActive);
        field("remainBoostSeconds", remainBoostSeconds, kBoostSeconds);
        field("timeOnlineLast", timeOnlineLast);
    }

private:
    static constexpr float defaultSpawnTime = 4;
    static constexpr int AdsSpawnIncreaseRate = 50;
    static constexpr int AdsVIPIncreaseRate = 25;
    static constexpr int IAPSpawnIncreaseRate = 35;
    static constexpr int IAPVIPIncreaseRate = 25;

    void Extend(float seconds);
    void CountDown(float seconds);

    bool IsChangeData = false;
};

}  // namespace velliora
