/*
 * Runs one capped campaign countdown and turns it, together with the lasting VIP flag, into the
 * interval between customers and the chance of a VIP. Update feeds CountDown with a frame's
 * length, CountTimeAway with the gap since the last count. Changes only set a flag, and SaveData
 * writes the record when it finds the flag set.
 */
#include "progression/boosts/MarketingManager.h"

#include <algorithm>
#include <utility>

#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "event/ChristmasEventManager.h"
#include "foundation/numbers/TimeUtil.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"
#include "progression/boosts/BoostTime.h"

namespace velliora {
namespace {

constexpr const char* kKey = "MarketingManager";
constexpr float kCapSeconds = MarketingManager::hourMax * 3600;
constexpr float kPurchaseSeconds = MarketingManager::minuteAddValue * 60;
constexpr float kFullMarginSeconds = 300;
constexpr int kUnaidedVipPercent = 5;
// Shares of the default interval between arrivals.
constexpr float kCampaignCut = 0.5f;
constexpr float kVipMarketingCut = 0.4f;
constexpr float kShortestShare = 0.1f;

}  // namespace

void MarketingManager::LoadData() {
    Log::Info("MarketingManager LoadData");
    LoadRecord(kKey, *this);
    // Without a kept moment there is no telling how long the campaign has run on, so none of it is
    // carried over.
    if (timeOnlineLast.empty()) remainBoostSeconds = 0;
    CountTimeAway();
}

void MarketingManager::CountTimeAway() {
    CountDown(static_cast<float>(TimeAwaySince(timeOnlineLast)));
}

void MarketingManager::SaveData() {
    // Tests and clears the flag in one step, so a second call without a change in between writes
    // nothing.
    if (std::exchange(IsChangeData, false)) SaveRecord(kKey, *this);
}

std::string MarketingManager::GetJsonData() const {
    return Settings::GetString(kKey);
}

void MarketingManager::Update() {
    // While the game stands still this passes 0, yet CountDown still moves timeOnlineLast on. Such
    // a standstill is therefore not charged later as time away.
    CountDown(RealDeltaWhileRunning());
}

void MarketingManager::CountDown(float seconds) {
    // A change like any other, so that a save holds the moment with the campaign that it counted.
    timeOnlineLast = DateNow();
    IsChangeData = true;
    remainBoostSeconds = std::max(remainBoostSeconds - seconds, 0.0f);
}

float MarketingManager::GetCustormerSpawnTime() const {
    const ChristmasEventManager& event = *ProfileManager::PlayerData().christmasEventManager;
    // The cuts are subtracted from one share, not multiplied. Campaign and VIP marketing together
    // leave 1 - 0.5 - 0.4 = 0.1, or 0.4 seconds between arrivals. The floor holds it there when an
    // event cuts further, so that the interval cannot reach 0.
    float share = 1;
    if (IsBoostingAdsActive()) share -= kCampaignCut;
    if (IsVIPActive) share -= kVipMarketingCut;
    if (event.IsPlayingEvent()) share -= event.KeyPassSpawnCustomerRate();
    return defaultSpawnTime * std::max(share, kShortestShare);
}

int MarketingManager::GetSpawnVIPRate() const {
    // The bought chances add up, 25 + 25 = 50, and replace the unaided 5 per cent instead of being
    // added to it.
    const int bought = (IsBoostingAdsActive() ? AdsVIPIncreaseRate : 0) + (IsVIPActive ? IAPVIPIncreaseRate : 0);
    return bought > 0 ? bought : kUnaidedVipPercent;
}

void MarketingManager::AddAdsCampaignTime() {
    Extend(kPurchaseSeconds);
}

void MarketingManager::AddMoreTimeByTutorial() {
    IsPassTutorial = true;
    // Extend also marks the change, which gets IsPassTutorial saved along with the time.
    Extend(kTutorialBoostSeconds);
}

void MarketingManager::Extend(float seconds) {
    remainBoostSeconds = std::min(remainBoostSeconds + seconds, kCapSeconds);
    IsChangeData = true;
}

void MarketingManager::ActivateVIP() {
    IsVIPActive = true;
    IsChangeData = true;
}

bool MarketingManager::CheckAbleWatchVideo() const {
    // A purchase is 600 seconds, so it still fits at 6600 left. IsFullBoost starts only at 6900;
    // in between, the campaign is not yet full, but a whole purchase would lose some of its time
    // to the cap.
    return remainBoostSeconds <= kCapSeconds - kPurchaseSeconds;
}

bool MarketingManager::IsFullBoost() const {
    return remainBoostSeconds >= kCapSeconds - kFullMarginSeconds;
}

std::string MarketingManager::RemainTimeToString() const {
    return TimeUtil::RemainTimeToString(remainBoostSeconds);
}

std::string MarketingManager::RemainTimeToString2() const {
    return ShortBoostTime(remainBoostSeconds, 1);
}

}  // namespace velliora
