#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class BaseStaffSetting;
class Waiter;
struct TablePosition;

/// The waiters of one group of tables: gives each calling seat to a free one, and takes payment for the dish.
class WaiterManager : public Behaviour {
public:
    int GroupID = 0;
    Ref<BaseStaffSetting> staffSetting;
    std::deque<std::shared_ptr<TablePosition>> tablePositionsNeedWaiter;
    std::vector<Ref<Waiter>> HiredWaiter;

    void AddTablePositionCallWaiter(std::shared_ptr<TablePosition> seat);
    /// A waiter has become idle.
    void OnCheckWork();
    void PaymentFoodOrder(Waiter& waiter);
    void UpdateStaffList();
    void CloseRestaurant();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void Step() override { CallWaiter(); }

private:
    void CallWaiter();
};

}  // namespace velliora
