#pragma once

#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

/// The seats of one dining table, which join the restaurant when its room opens.
class Table : public Behaviour, public IUnlockRoomCallback {
public:
    SeatList<TablePosition> tablePositions;
    Ref<IRoomController> roomController;

    void OnUnlockCallback() override;
    void CloseRestaurant();
    /// Whether somebody is sitting at it, not just walking to it.
    bool HasCustomer() const;
    bool IsContainerTablePosition(const TablePosition& seat) const;
    float GetMoneyEarnInTable() const { return roomController->GetTotalMoneyEarn(); }

    void Bind(FieldReader& field) override;

private:
    Routine Register();
};

}  // namespace velliora
