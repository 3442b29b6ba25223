#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Text;

/// The totals under the room panel's tabs.
class UITabProfit : public Behaviour {
public:
    /// Shows those of the director's selected room.
    void Setup();

    void Bind(FieldReader& field) override;

private:
    Ref<Node> grMoney, grTime, grEnergy, grMember;
    Ref<Text> txtTotalMoney, txtTimeService, txtEnergy, txtTotalStaff;
};

}  // namespace velliora
