#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"

namespace velliora {

class BaseStaff;
class IRoomController;

/// The food conveyor, where guests help themselves without a waiter.
class ConveyorRoomManager : public Behaviour {
public:
    static inline Ref<ConveyorRoomManager> instance;

    std::vector<std::string> foodlist;  ///< The models of the belt's menu.
    Ref<IRoomController> roomController;
    std::vector<Ref<BaseStaff>> chefList;
    SeatList<ConveyorPosition> positionsSetting;

    bool IsHasEmptyPos() const { return !positionsSetting.Free().empty(); }
    /// These two claim a seat; null when none is free.
    std::shared_ptr<ConveyorPosition> GetPostionEmpty(Customer& customer);
    std::shared_ptr<ConveyorPosition> ReplaceByNearestPostionEmpty(Customer& customer);
    void AddPosition(const std::shared_ptr<ConveyorPosition>& seat) { positionsSetting.Add(seat); }
    void RemovePosition(const std::shared_ptr<ConveyorPosition>& seat) { positionsSetting.Remove(seat); }

    float GetTimeService() const;
    void Payment(ICustomer& customer);
    /// An index into `foodlist`.
    int GetRandomFoodID() const;
    Node* CreatFood(int id, Node* parent) const;
    void UpdateStaffList();
    void CloseRestaurant();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
};

}  // namespace velliora
