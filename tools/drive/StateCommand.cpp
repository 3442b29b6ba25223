/*
 * Answers the `state` command with one JSON object that sums up the running game: its clock,
 * money, tutorial, panels, rooms and guests. Small helpers gather the parts that need a search or
 * may be absent, and DescribeState writes them out in a fixed order. No frame runs in between, so
 * the fields all describe the same moment.
 */
#include "agents/customer/Customer.h"
#include "drive/Driver.h"
#include "engine/data/Fields.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Scenes.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/tutorials/Tutorials.h"
#include "ui/UIManager.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"
#include "world/director/Screen.h"

namespace velliora {
namespace {

std::optional<std::string> ShownTutorial() {
    // Asked first, because the next line uses Tutorials::instance with no test of its own.
    if (!IsTutorialShown()) return std::nullopt;
    const TutorialStepID step = Tutorials::instance->GetTutorialStep();
    return step == TutorialStepID::None ? std::nullopt : std::optional(EnumName(step));
}

std::vector<std::string> ShownPanels() {
    std::vector<std::string> names;
    // With no UI manager the list is empty, and the command still answers.
    if (!UIManager::instance) return names;
    for (const UIPanelType panel : UIManager::instance->ShownPanels()) names.push_back(EnumName(panel));
    return names;
}

std::vector<std::string> OpenRooms() {
    std::vector<std::string> names;
    if (!GameManager::instance) return names;
    // Rooms come in the order of the enum, whatever order they were opened in.
    for (const RoomID room : EnumValues<RoomID>()) {
        if (GameManager::instance->IsOpen(room)) names.push_back(EnumName(room));
    }
    return names;
}

/// Those on their way in, inside or on their way out; passers-by are no guests.
int CountGuests() {
    int guests = 0;
    for (Customer* customer : Scenes::Root()->GetAllInChildren<Customer>()) {
        // Of five shown customers with two in customerDefault, three count.
        if (customer->IsShown() && !customer->StateMachine().isInState(customer->customerDefault)) ++guests;
    }
    return guests;
}

std::string DescribeState(Driver&, const Arguments&) {
    const PlayerData& player = ProfileManager::PlayerData();
    JsonWriter out;
    FieldWriter field(out);
    out.Open('{');
    field("scene", Scenes::ActiveName());
    field("world", player.GetSelectedWorld());
    field("day", player.timeManager->dayInGame);
    field("hour", player.timeManager->hours);
    field("minute", player.timeManager->minutes);
    field("cash", player.GetCash());
    field("gems", player.GetGem());
    field("reputation", player.GetResearchValue());
    field("stars", player.GetTotalStarEarned());
    field("tutorial", ShownTutorial());
    field("panels", ShownPanels());
    field("rooms", OpenRooms());
    field("guests", CountGuests());
    field("served", player.servedSinceLaunch);
    // Without a main camera this is an empty optional, which cannot be mistaken for a size of 0.
    field("zoom", Camera::Main() ? std::optional(Camera::Main()->orthographicSize) : std::nullopt);
    out.Close('}');
    return out.Text();
}

const bool kRegistered = Driver::Register("state", DescribeState);

}  // namespace
}  // namespace velliora
