/*
 * Looks up the outfit for the worker's kind and slot, hands it to BaseStaff for its bonuses and
 * puts its mesh on the figure. A change of suit for this kind repeats the lookup. The slot must be
 * set before the first one.
 */
#include "agents/staff/BaseStaffSkinSystem.h"

#include "agents/staff/BaseStaff.h"
#include "engine/animation/Figure.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/outfits/SkinManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(BaseStaffSkinSystem);

void BaseStaffSkinSystem::Bind(FieldReader& field) {
    field.Required("charaterType", charaterType);
}

void BaseStaffSkinSystem::OnCreate() {
    baseStaff = node->Get<BaseStaff>();
    _WorkMeshRender = baseStaff->_WorkObj->Get<Figure>();
    // Kept so that a slot with no outfit mesh can return to the template's look.
    if (_WorkMeshRender) _DefaultWorkMesh = _WorkMeshRender->Worn("body");
    EventManager::AddListener(EventName::UpdateStaffSuit, this, [this](StaffID kind) {
        if (kind != charaterType) return;
        Log::Info("Update Skin {}", EnumName(kind));
        UpdateStaffSkin();
    });
}

void BaseStaffSkinSystem::UpdateStaffSkin() {
    const SkinManager& outfits = *ProfileManager::PlayerData().skinManager;
    // Set ahead of the figure check, so a worker without a figure still gets the outfit's effects.
    baseStaff->_SkinUsing = outfits.GetSkinConfigByID(outfits.GetSkinIDInIndex(_StaffIndex, charaterType));
    if (!_WorkMeshRender) return;
    const std::string mesh = outfits.GetMesh(charaterType, _StaffIndex);
    _WorkMeshRender->Wear("body", mesh.empty() ? _DefaultWorkMesh : mesh);
}

}  // namespace velliora
