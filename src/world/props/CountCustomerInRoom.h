#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Text;

NAMED_ENUM(RoomCheck, MAIN, BAR, COFFEE);

/// A sign that tells how full the dining room, the bar or the coffee room is.
class CountCustomerInRoom : public Behaviour {
public:
    Ref<Node> mesh;
    Ref<Text> text;
    RoomCheck roomID = RoomCheck::MAIN;

    void Bind(FieldReader& field) override;
    void Step() override;
};

}  // namespace velliora
