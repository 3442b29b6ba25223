#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Marks a node as the place of one of its room's items, which hangs under it.
class ItemSlot : public Behaviour {
public:
    std::string type;  ///< The name of a value of the room's item type.
    bool IsInitItem = false;
    float PowerRate = 1;

    void Bind(FieldReader& field) override;
};

}  // namespace velliora
