/*
 * Ties each post to the room item of the same index, both when posts are filled and when the
 * hiring limit is counted.
 */
#include "agents/staff/ChefBaseStaffSetting.h"

#include "engine/scene/Template.h"
#include "world/rooms/IRoomController.h"

namespace velliora {

REGISTER_BEHAVIOUR(ChefBaseStaffSetting);

void ChefBaseStaffSetting::Bind(FieldReader& field) {
    BaseStaffSetting::Bind(field);
    roomController = node->GetInParents<IRoomController>();
    if (!roomController) field.Source().Fail("belongs in the kitchen");
}

int ChefBaseStaffSetting::GetTotalStaffAvaiableHire() const {
    int ready = 0;
    // With items 0 and 2 bought and four posts, two chefs can be hired.
    for (int post = 0; post < PostCount(); ++post) ready += IsPostReady(post) ? 1 : 0;
    return ready;
}

bool ChefBaseStaffSetting::IsPostReady(int post) const {
    return roomController->GetLevelItem(post) > 0;
}

}  // namespace velliora
