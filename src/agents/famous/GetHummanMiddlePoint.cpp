/*
 * Gives the Neck node's position passed through Flat, read anew on each call.
 */
#include "agents/famous/GetHummanMiddlePoint.h"

#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(GetHummanMiddlePoint);

void GetHummanMiddlePoint::Bind(FieldReader& field) {
    field("Neck", Neck);
}

Vec3 GetHummanMiddlePoint::GetPoint() const {
    return Flat(Neck->WorldPosition());
}

}  // namespace velliora
