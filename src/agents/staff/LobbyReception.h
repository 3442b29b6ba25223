#pragma once

#include "agents/staff/BaseStaff.h"

namespace velliora {

/// Takes orders at a desk; its ring is the order's clock.
class LobbyReception : public BaseStaff {
public:
    void StartOrder(float time);
    /// Frees the receptionist when it answers true.
    bool IsCompletedOrder();
    void FinishOrder() { DropReputation(); }
};

}  // namespace velliora
