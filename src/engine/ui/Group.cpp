/*
 * Narrows what the surface brings from above and never widens it: an alpha of 0.5 within 0.5 gives
 * 0.25, and a flag already off stays off.
 */
#include "engine/ui/Group.h"

#include "engine/ui/WidgetFields.h"
#include "engine/ui/WidgetSurface.h"

namespace velliora {

REGISTER_WIDGET(Group);

void Group::Bind(FieldReader& field) {
    field("alpha", alpha);
    field("interactable", interactable);
    field("blocksHits", blocksHits);
}

void Group::Affect(WidgetSurface& surface) const {
    surface.alpha *= Clamp01(alpha);
    surface.interactable &= interactable;
    surface.blocksHits &= blocksHits;
}

}  // namespace velliora
