#pragma once

#include <string>

#include "engine/scene/Behaviour.h"
#include "foundation/objects/ScriptOrder.h"
#include "services/analytics/AnalyticsActions.h"

namespace velliora {

enum class ResearchName;
enum class RoomID;
struct ImpressionData;

/// Turns what happens in the game into analytics and attribution events. Analytics events sent before that service is
/// ready are lost, except for paid impressions.
class TovelAnalyticsManager : public Behaviour {
public:
    static constexpr ScriptOrder kScriptOrder{-98};
    static inline Ref<TovelAnalyticsManager> instance;

    void OnCreate() override;

    void TrackAdImpression(const ImpressionData& impression);
    /// Counts rewarded and interstitial impressions, and reports every fifth.
    void TrackLocalAdImpression(const std::string& adFormat, const ImpressionData& impression);

    void TrackAdsInterstitial_ClickOnButton();
    void TrackAdsInterstitial_LoadedSuccess();
    void TrackAdsInterstitial_ShowSuccess();
    void TrackAdsInterstitial_ShowFail();
    void TrackAdsReward_ClickOnButton();
    void TrackAdsReward_LoadSuccess();
    void TrackAdsReward_StartShow();
    void TrackAdsReward_ShowFail();
    void TrackAdsReward_ShowCompleted(const std::string& placement);

    void TrackUnlockRoom(RoomID room, int world);
    void TrackMissionChristmas(int target);
    void TrackSessionStart(int count);
    void TrackEventMapComplete(int map);
    void TrackEventWareHouse(WareHouseAction action);
    void TrackEventResearch(ResearchAction action);
    void TrackEventResearch(ResearchAction action, ResearchName name);
    void TrackEventGem(GemAction action);
    void TrackEventGem(GemAction action, const std::string& subAction);
    void TrackEventGem(GemAction action, int value);
    void TrackEventResearchSkipGem(int value);
    void TrackEventStarUp(int current);
};

}  // namespace velliora
