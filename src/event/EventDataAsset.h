#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/data/Range.h"
#include "foundation/rewards/ItemReward.h"

namespace velliora {

NAMED_ENUM(EventID, Christmas, ChinaTet);

/// A number of stars or customers to reach in an event, and its reward.
struct MissionTarget {
    int missionID = 0;  ///< Unique across both of the event's lists.
    int checkPoint = 0;
    ItemReward reward;

    void Fields(auto& field) {
        field("missionID", missionID);
        field("checkPoint", checkPoint, kAuthoredAmount<int>);
        field("reward", reward);
    }
};

/// An event: the world in which it is played, and its missions.
struct EventData {
    std::string eventName;
    std::string eventIcon;
    int selectedWorld = -1;
    EventID eventID = EventID::Christmas;
    std::vector<MissionTarget> missionStars;
    std::vector<MissionTarget> missionCustomers;

    const MissionTarget* GetMissionByID(int id) const;

    void Fields(auto& field) {
        field("eventName", eventName);
        field("eventIcon", eventIcon);
        field("selectedWorld", selectedWorld);
        field("eventID", eventID);
        field("missionStars", missionStars);
        field("missionCustomers", missionCustomers);
    }
};

/// Every event.
struct EventDataAsset {
    std::vector<EventData> Events;

    const EventData* GetEventData(EventID eventID) const;
    /// Puts the first event's customer missions back to those that the game ships with.
    void LoadRewardChristmas();
    /// Empty when there is no such picture.
    static std::string GetSpriteByName(std::string_view name);

    void Fields(auto& field) { field("Events", Events); }
};

}  // namespace velliora
