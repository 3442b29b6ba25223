#pragma once

#include <memory>

#include "engine/scene/Behaviour.h"
#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"

namespace velliora {

class IRoomController;

/// One restroom: hands a guest the nearest free stall of its sex, and takes payment for the visit.
class WCManager : public Behaviour {
public:
    int GroupID = 0;
    Ref<IRoomController> currentRoom;
    SeatList<WCPosition> wcPositionsSetting;

    /// Claims a stall; null when none is free or the guest ate in another group.
    std::shared_ptr<WCPosition> GetPostionEmpty(Customer& customer);
    /// The same, whatever the guest's group.
    std::shared_ptr<WCPosition> ReplaceByNearestPostionEmpty(Customer& customer);
    void OutPosition(Customer& customer);
    void AddPosition(const std::shared_ptr<WCPosition>& stall) { wcPositionsSetting.Add(stall); }
    void RemovePosition(const std::shared_ptr<WCPosition>& stall) { wcPositionsSetting.Remove(stall); }

    void Payment(const WCPosition& stall);
    float GetTimeService() const;
    void CloseRestaurant();

    void OnCreate() override;
};

}  // namespace velliora
