#include "world/rooms/ItemSlot.h"

#include "engine/data/Range.h"
#include "engine/scene/Scripting.h"

namespace velliora {

REGISTER_BEHAVIOUR(ItemSlot);

void ItemSlot::Bind(FieldReader& field) {
    field.Required("type", type);
    field("IsInitItem", IsInitItem);
    field("PowerRate", PowerRate, kAuthoredAmount<float>);
    field("anchor", anchor);
    field.Optional("wrapped", wrapped);
}

void ItemSlot::RefreshWrapping() {
    if (wrapped) wrapped->SetActive(anchor->ChildCount() == 0);
}

}  // namespace velliora
