#pragma once

#include <string>

#include "engine/scene/Behaviour.h"

namespace velliora {

/// Marks a node as the place of one of its room's items, which hangs under its "anchor".
class ItemSlot : public Behaviour {
public:
    std::string type;  ///< The name of a value of the room's item type.
    bool IsInitItem = false;
    float PowerRate = 1;

    Ref<Node> anchor;
    Ref<Node> wrapped;  ///< The boxes that stand in for a large item until it is bought.

    /// Shows the boxes exactly while nothing hangs under the anchor.
    void RefreshWrapping();

    void Bind(FieldReader& field) override;
};

}  // namespace velliora
