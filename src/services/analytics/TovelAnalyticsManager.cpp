/*
 * Turns game events into named analytics events, and passes some of them on to attribution as
 * well. Most analytics events go through the local LogEvent, which drops them while
 * TovelFirebaseManager has no instance; paid impressions go straight to FirebaseAnalyticsManager
 * instead. Impressions are also counted per format in Settings, one frame after they are reported.
 * Every fifth count is sent to both services.
 */
#include "services/analytics/TovelAnalyticsManager.h"

#include <algorithm>
#include <optional>

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "platform/Services.h"
#include "progression/research/ResearchName.h"
#include "services/analytics/ImpressionData.h"
#include "services/analytics/TovelAppsflyerManager.h"
#include "services/bus/EventManager.h"
#include "services/remote/TovelFirebaseManager.h"
#include "world/CustomTimeManager.h"
#include "world/rooms/RoomID.h"

namespace velliora {
namespace {

/// Where one format's impressions are counted, and how the count is reported.
struct ImpressionTally {
    // The two keys name values in Settings. Changing one starts that total again from whatever the
    // new key holds.
    const char* countKey;
    const char* revenueKey;
    // The count is appended to this, so each reported count is an event of its own, such as
    // ad_rewarded_show_count_5.
    const char* eventPrefix;
    const char* parameter;
};

// The two parameter names look swapped, and the dashboards expect them so.
constexpr ImpressionTally kRewardedTally{"ad_rewarded_count", "ad_rewarded_revenue", "ad_rewarded_show_count_",
                                         "revenue_inters"};
constexpr ImpressionTally kInterstitialTally{"ad_inters_count", "ad_inters_revenue", "ad_inters_show_count_",
                                             "revenue_reward"};

// Each entry is a world number, an underscore and the room's enumerator name, exactly as
// TrackUnlockRoom builds it. If a room is renamed in only one of the two places, its milestone is
// no longer sent.
constexpr std::string_view kMilestoneRooms[] = {"1_Restroom", "1_BigTable1", "2_BigTable1"};

void LogEvent(const std::string& name, const std::vector<platform::Parameter>& parameters = {}) {
    // The readiness gate. An event that arrives before the instance exists is not queued.
    if (TovelFirebaseManager::Instance) TovelFirebaseManager::Instance->LogFirebaseEvent(name, parameters);
}

void LogAction(const std::string& name, const std::string& action) {
    LogEvent(name, {{"action", action}});
}

// The attribution event does not pass the readiness gate, so it is sent even when the analytics
// one is dropped.
void SendToBoth(const std::string& name) {
    TovelAppsflyerManager::SendEvent(name);
    LogEvent(name);
}

/// The new count when it was reported. Only the reported impressions add to the revenue total.
std::optional<int> Count(const ImpressionTally& tally, double revenue) {
    const int count = SaturatingAdd(Settings::GetInt(tally.countKey), 1);
    // Stored before the check below, so the impressions between reports are counted too.
    Settings::SetInt(tally.countKey, count);
    // Counts 1 to 4 stop here, and the fifth goes on. If that one paid 0.02, the stored total
    // grows by 0.02, whatever the first four paid.
    if (count % kImpressionsPerReport != 0) return std::nullopt;

    const float total = Settings::GetFloat(tally.revenueKey) + static_cast<float>(revenue);
    Settings::SetFloat(tally.revenueKey, total);
    // Only the analytics event depends on the instance. The count is returned either way, so the
    // caller can still tell attribution.
    if (TovelFirebaseManager::Instance) {
        TovelFirebaseManager::Instance->LogFirebaseEvent(tally.eventPrefix + ToText(count), tally.parameter, total);
    }
    return count;
}

}  // namespace

void TovelAnalyticsManager::OnCreate() {
    // A second copy removes its own node and leaves the first as the instance.
    if (instance) return node->Destroy();
    instance = this;
    Scenes::Keep(node);
}

void TovelAnalyticsManager::TrackAdImpression(const ImpressionData& impression) {
    const std::vector<platform::Parameter> parameters = {
        {"ad_platform", impression.ad_platform},   {"ad_source", impression.ad_source},
        {"ad_unit_name", impression.ad_unit_name}, {"ad_format", impression.ad_format},
        {"value", impression.ad_revenue},          {"currency", "USD"},
    };
    // Past the readiness gate: revenue is reported however early it comes.
    FirebaseAnalyticsManager analytics;
    analytics.LogEvent("ad_impression", parameters);
    analytics.LogEvent("ad_impression_tovel", parameters);
    // The lambda takes a copy of the impression, because the reference passed in need not outlive
    // this call. WhileAlive ties the deferred call to this object, which the lambda uses through
    // its pointer.
    SDK::EventManager::AddEventNextFrame(
        WhileAlive(this, [this, impression] { TrackLocalAdImpression(impression.ad_format, impression); }));
}

void TovelAnalyticsManager::TrackLocalAdImpression(const std::string& adFormat, const ImpressionData& impression) {
    // The match is exact, including case. Other formats, such as banners, are neither counted nor
    // added up.
    if (adFormat == "REWARDED") {
        if (const auto count = Count(kRewardedTally, impression.ad_revenue)) {
            TovelAppsflyerManager::instance->TrackRewarded_ShowCount(*count);
        }
    } else if (adFormat == "INTER") {
        if (const auto count = Count(kInterstitialTally, impression.ad_revenue)) {
            // Count has just written this total, so it already includes the current impression.
            const float revenue = Settings::GetFloat(kInterstitialTally.revenueKey);
            TovelAppsflyerManager::instance->TrackInterstitial_ShowCount(*count, revenue);
        }
    }
}

void TovelAnalyticsManager::TrackAdsInterstitial_ClickOnButton() {
    LogEvent("ad_inter_click");
    TovelAppsflyerManager::TrackInterstitial_ClickShowButton();
}

void TovelAnalyticsManager::TrackAdsInterstitial_LoadedSuccess() {
    LogEvent("ad_inter_load");
    TovelAppsflyerManager::TrackInterstitial_LoadedSuccess();
}

void TovelAnalyticsManager::TrackAdsInterstitial_ShowSuccess() {
    LogEvent("ad_inter_show");
    TovelAppsflyerManager::TrackInterstitial_Displayed();
}

// Failures go to analytics only; no attribution event is sent for them.
void TovelAnalyticsManager::TrackAdsInterstitial_ShowFail() {
    LogEvent("ad_inter_fail");
}

void TovelAnalyticsManager::TrackAdsReward_ClickOnButton() {
    LogEvent("ads_reward_click");
    TovelAppsflyerManager::TrackRewarded_ClickShowButton();
}

void TovelAnalyticsManager::TrackAdsReward_LoadSuccess() {
    LogEvent("ads_reward_loadsuccess");
    TovelAppsflyerManager::TrackRewarded_LoadedSuccess();
}

void TovelAnalyticsManager::TrackAdsReward_StartShow() {
    LogEvent("ads_reward_show");
    TovelAppsflyerManager::TrackRewarded_Displayed();
}

void TovelAnalyticsManager::TrackAdsReward_ShowFail() {
    LogEvent("ads_reward_fail");
}

void TovelAnalyticsManager::TrackAdsReward_ShowCompleted(const std::string& placement) {
    LogEvent("ads_reward_complete", {{"placement", placement}});
}

void TovelAnalyticsManager::TrackUnlockRoom(RoomID room, int world) {
    const PlayerData& player = ProfileManager::PlayerData();
    // World 1 and a room named Restroom give "1_Restroom". The same room in world 2 gives
    // "2_Restroom", which is not a milestone.
    const std::string roomID = ToText(world) + "_" + EnumName(room);
    const std::vector<platform::Parameter> parameters = {
        {"roomID", roomID},
        {"star", ToText(player.GetTotalStarEarned())},
        {"day", ToText(player.GetCustomTimeManager().DayRealPlayed)},
    };
    // Only the event name differs for the Christmas world; the parameters are the same.
    LogEvent(world == kChristmasWorld ? "OpenRoom_Christmas" : "OpenRoom", parameters);
    // Attribution hears only of the milestone rooms, for instance as "Open_1_Restroom".
    if (std::ranges::count(kMilestoneRooms, roomID) > 0) TovelAppsflyerManager::SendEvent("Open_" + roomID);
}

void TovelAnalyticsManager::TrackMissionChristmas(int target) {
    LogEvent("Mission_Christmas", {{"missionTarget", "MissionTarget_" + ToText(target)}});
}

void TovelAnalyticsManager::TrackSessionStart(int count) {
    // The number is part of the event name and not a parameter, so a count of 3 is sent as
    // "session_start_3".
    SendToBoth("session_start_" + ToText(count));
}

void TovelAnalyticsManager::TrackEventMapComplete(int map) {
    SendToBoth("map" + ToText(map) + "_completed");
}

void TovelAnalyticsManager::TrackEventWareHouse(WareHouseAction action) {
    LogAction("WareHouse", EnumName(action));
}

void TovelAnalyticsManager::TrackEventResearch(ResearchAction action) {
    LogAction("Research", EnumName(action));
}

void TovelAnalyticsManager::TrackEventResearch(ResearchAction action, ResearchName name) {
    // Shares its event name with the overload above. The research name is joined to the action by
    // an underscore.
    LogAction("Research", EnumName(action) + "_" + EnumName(name));
}

void TovelAnalyticsManager::TrackEventGem(GemAction action) {
    LogAction("GemEvent", EnumName(action));
}

void TovelAnalyticsManager::TrackEventGem(GemAction action, const std::string& subAction) {
    // Nothing is put between the two parts, so the caller supplies any separator inside subAction.
    LogAction("GemEvent", EnumName(action) + subAction);
}

void TovelAnalyticsManager::TrackEventGem(GemAction action, int value) {
    // Adds the underscore that the text overload leaves to its caller: Spend_OpenBox with 10
    // becomes "Spend_OpenBox_10".
    TrackEventGem(action, "_" + ToText(value));
}

void TovelAnalyticsManager::TrackEventResearchSkipGem(int value) {
    // The amount itself is the action here, with no name before it.
    LogAction("ResearchGemEvent", ToText(value));
}

void TovelAnalyticsManager::TrackEventStarUp(int current) {
    // The map is the player's unlocked world at the moment of the call, so unlock a world before
    // or after this call according to which one the stars should count for.
    LogEvent("StarProcess", {{"amount", ToText(current)}, {"map", ToText(ProfileManager::PlayerData().unlockedWorld)}});
}

}  // namespace velliora
