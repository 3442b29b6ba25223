#pragma once

#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

/// A private dining room, which joins the restaurant with its own seats when it opens.
class VIPRoom : public Behaviour, public IUnlockRoomCallback {
public:
    Ref<IRoomController> roomController;
    SeatList<TablePosition> positionsSetting;  ///< Its item models may bring more.

    void OnUnlockCallback() override;
    float GetTotalMoneyEarn() const { return roomController->GetTotalMoneyEarn(); }
    float GetTimeServiceOnTable() const;

    void Bind(FieldReader& field) override;

private:
    Routine Register();
};

}  // namespace velliora
