/*
 * Keeps the workers on the posts in step with the hired count in the shared config. Loading
 * empties the posts and fills them anew, while a hire raises the count and fills only the gap.
 * Both end in FillPosts, which adds workers until the list matches the count or the posts run out.
 */
#include "agents/staff/BaseStaffSetting.h"

#include <algorithm>

#include "agents/staff/BaseStaff.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "world/director/GameManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(BaseStaffSetting);

void BaseStaffSetting::Bind(FieldReader& field) {
    field.Required("config", *config);
    field("staffPositions", config->staffPositions);
    // The config must be read by now, since its staffID picks the entry that the room's own fields
    // then overlay.
    staffData = BaseStaffData::Of(config->staffID);
    field("staffData", staffData);
}

void BaseStaffSetting::LoadStaffFromSave() {
    PlayerData& player = ProfileManager::PlayerData();
    if (const auto stored = player.GetStaffConfigData(*config)) {
        SetHiredCount(stored->totalStaffCurrent);
    } else {
        player.SaveStaffData(config);
    }
    LoadStaff();
}

void BaseStaffSetting::LoadStaff() {
    ClearStaffEditor();
    FillPosts();
}

void BaseStaffSetting::OnHireStaff() {
    SetHiredCount(config->totalStaffCurrent + 1);
    FillPosts();
    TriggerUpdateStaff();
    GameManager::instance->CalculateSalaryPerHour();
}

void BaseStaffSetting::TriggerUpdateStaff() const {
    EventManager::TriggerEvent(EventName::UpdateStaff, config->staffID);
}

void BaseStaffSetting::LoadStaffEditor() {
    ClearStaffEditor();
    for (const Ref<Node>& post : config->staffPositions) {
        Instantiate<BaseStaff>(staffData.modelStaff, post)->SetEnabled(false);
    }
}

void BaseStaffSetting::ClearStaffEditor() {
    listStaffTrans.clear();
    // FillPosts takes a post with a child as manned, so old workers must be off it first.
    for (const Ref<Node>& post : config->staffPositions) post->DestroyChildren();
}

void BaseStaffSetting::SetHiredCount(int count) {
    // Asking for 5 with a total of 4 and only 3 posts gives 3.
    config->totalStaffCurrent = std::max(0, std::min({count, GetTotalStaff(), PostCount()}));
}

void BaseStaffSetting::FillPosts() {
    for (int i = 0; i < PostCount() && std::ssize(listStaffTrans) < config->totalStaffCurrent; ++i) {
        Node* post = config->staffPositions[i];
        // A skipped post uses up no slot: with post 0 not ready, the workers on posts 1 and 2 get
        // slots 0 and 1.
        if (post->ChildCount() > 0 || !IsPostReady(i)) continue;
        BaseStaff* worker = Instantiate<BaseStaff>(staffData.modelStaff, post);
        const int slot = static_cast<int>(listStaffTrans.size());
        listStaffTrans.push_back(worker->node);
        worker->_StaffGroupID = config->GroupID;
        worker->OnCreated(slot);
    }
}

}  // namespace velliora
