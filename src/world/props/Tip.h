#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

NAMED_ENUM(TipType, Receptionist, Waiter, Chef, Cleaner);

/// A pile of money that grows with the tips that one kind of staff has collected.
class Tip : public Behaviour {
public:
    TipType type = TipType::Receptionist;
    Ref<Node> canvasMoney;
    Ref<Node> obj3DMoney;

    void Bind(FieldReader& field) override;
    void Step() override;
};

}  // namespace velliora
