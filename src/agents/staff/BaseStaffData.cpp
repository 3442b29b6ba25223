/*
 * Finds a kind's entry in the staff table by its enum name, and fetches name and description by
 * text id whenever they are asked for.
 */
#include "agents/staff/BaseStaffData.h"

#include "agents/staff/StaffID.h"
#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "foundation/text/GameText.h"

namespace velliora {

BaseStaffData BaseStaffData::Of(StaffID kind) {
    return Assets::Load("data/staff.json")[EnumName(kind)].As<BaseStaffData>();
}

std::string BaseStaffData::GetName() const {
    return GameText::GetTextByID(NameLocalizeID);
}

std::string BaseStaffData::GetDes() const {
    return GameText::GetTextByID(DesLocalizeID);
}

}  // namespace velliora
