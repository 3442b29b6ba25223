#pragma once

#include <functional>
#include <nlohmann/json.hpp>

#include "agents/customer/Customer.h"
#include "agents/staff/BaseStaffSetting.h"
#include "drive/Hand.h"
#include "engine/scene/Pool.h"
#include "foundation/profile/PlayerData.h"
#include "progression/research/ResearchManager.h"
#include "support/ProfileTest.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

/// World 1 at seven in the morning, with no HUD or tutorials, every recipe researched, and a director that stands
/// still: nobody comes and no time of day passes unless the test says so.
class AgentTest : public ProfileTest {
protected:
    AgentTest() {
        Json world = Assets::Templates().Expand("Level1").Raw();
        Json& parts = world["children"];
        parts.erase(std::find_if(parts.begin(), parts.end(), [](Json& part) { return part["name"] == "HUD"; }));
        BuildNode(Data(std::move(world), "Level1"), Scenes::Root())->Wake();
        Frames(1);
        Director().SetEnabled(false);
        ResearchEverything();
    }

    static GameManager& Director() { return *GameManager::instance; }
    static CustomTimeManager& Clock() { return *Player().timeManager; }
    static IRoomController& Room(RoomID id) { return *Director().GetRoom(id); }

    static void ResearchEverything() {
        auto& levels = Player().researchManager->researchSave;
        levels.clear();
        for (const ResearchName name : EnumValues<ResearchName>()) levels.push_back({name, 1});
    }
    /// Builds the rooms, lets them drop in, and sees that each one with posts has a worker.
    void Open(std::initializer_list<RoomID> rooms) {
        for (const RoomID id : rooms) Director().BuildRoom(id, 0);
        Pass(3);
        for (const RoomID id : rooms) {
            const BaseStaffSetting* staff = Room(id).GetStaffSetting();
            if (staff && staff->GetTotalStaffCurrent() == 0) Room(id).OnHireStaff();
        }
    }
    static void UpgradeEverythingIn(RoomID id) {
        IRoomController& room = Room(id);
        for (int item = 0; item < room.GetTotalModel(); ++item) {
            if (room.GetLevelItem(item) < room.GetLevelMaxItem(item)) room.OnUpgradeItem(item);
        }
    }

    static Customer& NewGuest(bool isVip = false) {
        Customer& guest = *GameEntityPool().Spawn("Customer", Director().GetDespawnPos())->Get<Customer>();
        guest.InitCustomer(isVip);
        return guest;
    }
    static Customer& SeatedGuest(bool isVip = false) {
        Customer& guest = NewGuest(isVip);
        guest.OnCustomerUseFoodStateOnInit();
        return guest;
    }
    /// The first `T` that is out and about, or null.
    template <class T>
    static T* Shown() {
        for (T* found : Scenes::Root()->GetAllInChildren<T>()) {
            if (found->IsShown()) return found;
        }
        return nullptr;
    }

    /// Steps until the condition holds; false if it does not within that time.
    [[nodiscard]] bool Await(const std::function<bool()>& condition, float seconds = 90) {
        for (; seconds > 0 && !condition(); seconds -= kFrame) Frames(1);
        return condition();
    }

    Hand hand{[this] { Frames(1); }};
};

}  // namespace velliora
