/*
 * Finds events and missions by id, and can reread the first event's customer missions from the
 * game data.
 */
#include "event/EventDataAsset.h"

#include "engine/core/Find.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/art/Art.h"

namespace velliora {

const MissionTarget* EventData::GetMissionByID(int id) const {
    const MissionTarget* starMission = FindBy(missionStars, &MissionTarget::missionID, id);
    // Customers are searched only when no star mission has the id; null when neither list has it.
    return starMission ? starMission : FindBy(missionCustomers, &MissionTarget::missionID, id);
}

const EventData* EventDataAsset::GetEventData(EventID eventID) const {
    return FindBy(Events, &EventData::eventID, eventID);
}

void EventDataAsset::LoadRewardChristmas() {
    // Parses the whole file again but takes over one list; at(0) throws if either side has no
    // event.
    const auto shipped = Assets::Load("data/events.json").As<EventDataAsset>();
    Events.at(0).missionCustomers = shipped.Events.at(0).missionCustomers;
}

std::string EventDataAsset::GetSpriteByName(std::string_view name) {
    return FindSprite(name);
}

}  // namespace velliora
