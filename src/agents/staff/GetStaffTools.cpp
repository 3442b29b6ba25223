/*
 * Switches all the props in Tools on or off together; the field is optional, and an empty list
 * makes both calls do nothing.
 */
#include "agents/staff/GetStaffTools.h"

#include "engine/scene/Template.h"

namespace velliora {

REGISTER_BEHAVIOUR(GetStaffTools);

void GetStaffTools::Bind(FieldReader& field) {
    field.Optional("Tools", Tools);
}

void GetStaffTools::ShowTool() {
    for (const Ref<Node>& tool : Tools) tool->SetActive(true);
}

void GetStaffTools::HideTool() {
    for (const Ref<Node>& tool : Tools) tool->SetActive(false);
}

}  // namespace velliora
