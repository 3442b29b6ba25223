#pragma once

#include "agents/staff/BaseStaff.h"

namespace velliora {

/// Cooks at the conveyor all day, for show.
class Chef_Conveyor : public BaseStaff {
public:
    void OnCreated(int index) override;
    void ForceOutRestaurant(bool isImmediately) override;
    void OnIdleStart() override;

    void OnShown() override;
    void OnFirstFrame() override;
};

}  // namespace velliora
