/*
 * Keeps the register of special characters in a scene and answers their questions about each
 * other. SpecialCharSetting spawns the characters and enters them here through the static
 * instance, and each entry or removal recounts the partners. New tables are passed on to those
 * registered at that moment.
 */
#include "event/characters/SpecialCharManager.h"

#include <algorithm>

#include "agents/staff/Wanderer.h"
#include "engine/scene/Template.h"
#include "event/characters/SpecialCharSetting.h"
#include "world/managers/Table.h"

namespace velliora {

REGISTER_BEHAVIOUR(SpecialCharManager);

void SpecialCharManager::Bind(FieldReader& field) {
    field.Optional("partnerPositions", partnerPositions);
    specialCharSetting = node->GetInChildren<SpecialCharSetting>();
    if (!specialCharSetting) field.Source().Fail("needs a SpecialCharSetting on its node or below it");
}

void SpecialCharManager::OnFirstFrame() {
    // Spawning registers characters through the static instance, which OnCreate has set by now.
    specialCharSetting->Init();
}

void SpecialCharManager::UnlockNewStaff(int id) {
    specialCharSetting->SpawnStaffWithId(id);
}

void SpecialCharManager::SetTable(Table& table) {
    tables.push_back(&table);
    for (const Ref<Wanderer>& character : specialCharacters) character->tables.push_back(&table);
}

void SpecialCharManager::AddCharacter(Wanderer& character) {
    specialCharacters.push_back(&character);
    CountPartners();
}

void SpecialCharManager::RemoveCharacter(Wanderer& character) {
    std::erase(specialCharacters, &character);
    CountPartners();
}

void SpecialCharManager::CountPartners() {
    // One partner alone leaves this false; a second makes it true, and removing one clears it
    // again.
    onPartner = std::ranges::count_if(specialCharacters, [](const auto& other) { return other->hasPartner; }) >= 2;
}

Node* SpecialCharManager::GetPartnerPos() {
    if (partnerPositions.empty()) return node;
    // The counter keeps rising and the remainder wraps it: three points give 0, 1, 2, 0. The empty
    // case must return earlier, as a remainder by zero is undefined.
    return partnerPositions[partnerCount++ % partnerPositions.size()];
}

Node* SpecialCharManager::GetOtherPartnerPos(const Wanderer& host) const {
    for (const Ref<Wanderer>& other : specialCharacters) {
        if (other != &host && other->hasPartner) return other->node;
    }
    return host.node;
}

bool SpecialCharManager::CheckAllDancerInReady() const {
    // Also true when there are no dancers.
    return std::ranges::all_of(dancers, [](const auto& dancer) { return dancer->IsFinishMoveOnNavemesh(); });
}

}  // namespace velliora
