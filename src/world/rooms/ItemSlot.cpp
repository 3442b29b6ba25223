#include "world/rooms/ItemSlot.h"

#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(ItemSlot);

void ItemSlot::Bind(FieldReader& field) {
    field.Required("type", type);
    field("IsInitItem", IsInitItem);
    field("PowerRate", PowerRate);
}

}  // namespace velliora
