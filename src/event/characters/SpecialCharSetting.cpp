/*
 * Spawns the special characters of the player's world and hands each its role and positions. Init
 * narrows the catalogue to this world and spawns those whose cards are unlocked; a card won later
 * enters through SpawnStaffWithId and the same SpawnStaff. Counters remember how many spawn, stand
 * and decor points are taken, so no two characters share one while points last. Registration goes
 * through SpecialCharManager's instance, which must exist first.
 */
#include "event/characters/SpecialCharSetting.h"

#include "agents/staff/Wanderer.h"
#include "engine/core/Log.h"
#include "engine/scene/Template.h"
#include "event/EventStaffDataAsset.h"
#include "event/characters/SpecialCharManager.h"
#include "foundation/profile/DataConfig.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/cards/CardManager.h"

namespace velliora {
namespace {

/// The next unused point. When they have run out, the character keeps to where it was placed.
Node* TakeNext(const std::vector<Ref<Node>>& points, std::size_t& taken, const Wanderer& character) {
    // With two points, the first two characters take points 0 and 1, and a third gets its parent
    // node, the spawn point; the counter then stays at 2.
    return taken < points.size() ? points[taken++].Get() : character.node->Parent();
}

}  // namespace

REGISTER_BEHAVIOUR(SpecialCharSetting);

void SpecialCharSetting::Bind(FieldReader& field) {
    field("modelStaff", modelStaff);
    field("staffPositions", config.staffPositions);
    field.Optional("patrolPositions", patrolPositions);
    field.Optional("standPositions", standPositions);
    field.Optional("guardPositions", guardPositions);
    field.Optional("decorPositions", decorPositions);
}

void SpecialCharSetting::Init() {
    // Order matters: GetStaff filters the list made here, and LoadStaff walks the filtered one.
    GetInit();
    GetStaff();
    LoadStaff();
}

void SpecialCharSetting::GetInit() {
    specialCharactersConfig.clear();
    for (const auto& entry : ProfileManager::Config().eventStaffData->eventStaffs) {
        specialCharactersConfig.push_back(&entry);
    }
}

void SpecialCharSetting::GetStaff() {
    const int world = ProfileManager::PlayerData().selectedWorld;
    specialCharacters = specialCharactersConfig;
    // Filters a copy, so the full list stays intact. The lambda's pointers refer to catalogue
    // entries, which are not deleted by the erase.
    std::erase_if(specialCharacters, [&](const auto* entry) { return entry->selectedWorld != world; });
}

void SpecialCharSetting::LoadStaff() {
    for (const SpecialCharacterInfo* entry : specialCharacters) {
        if (ProfileManager::PlayerData().cardManager->CheckCharacterCardUnlocked(entry->id)) SpawnStaff(entry);
    }
}

const SpecialCharacterInfo* SpecialCharSetting::GetStaffWithId(int id) const {
    for (const SpecialCharacterInfo* entry : specialCharacters) {
        if (entry->id == id) return entry;
    }
    return nullptr;
}

void SpecialCharSetting::SpawnStaff(const SpecialCharacterInfo* newStaff) {
    // SpawnStaffWithId passes null for a character of another world, which makes that call do
    // nothing.
    if (!newStaff) return;
    // The signed size matches the int counter and avoids a mixed comparison.
    if (currentStaffCount >= std::ssize(config.staffPositions)) {
        return Log::Warning("No spawn point is left for {}", newStaff->staffName);
    }
    Node* point = config.staffPositions[currentStaffCount];
    // Clears whatever stands at the point before the character is placed under it.
    point->DestroyChildren();
    Wanderer& character = *Instantiate<Wanderer>(modelStaff, point);
    character.node->name = newStaff->staffName;
    listStaffTrans.push_back(character.node);

    // The role flags and the special move must be set before SetStaffSpecialPosition, which
    // chooses lists and positions by them.
    SetRole(character, newStaff->normalMove);
    character.specialMove = newStaff->specialMove;
    SetStaffSpecialPosition(character);
    // The character receives its zero-based index, and the counter then moves on to the next spawn
    // point.
    character.OnCreated(currentStaffCount++);
    // A thing gets only a mesh; the look and work avatar are for the others.
    if (character.thing) return character.SetThingMesh(newStaff->workMesh);
    character.SetLook(newStaff->workMesh);
    character.SetWorkAvatar(newStaff->workAvatar);
}

void SpecialCharSetting::SetRole(Wanderer& character, NormalMove role) {
    character.goToTable = role == NormalMove::GoToTable;
    character.hasPartner = role == NormalMove::HasPartner;
    character.thing = role == NormalMove::Thing;
    // Partners and things hold position too: HasPartner sets hasPartner and holdPosition, while
    // Wanderer leaves all four flags false.
    character.holdPosition = role == NormalMove::HoldPosition || character.hasPartner || character.thing;
}

void SpecialCharSetting::SetStaffSpecialPosition(Wanderer& character) {
    // Must come first, because PositionByRole takes things out of the manager again.
    AddToManager(character);
    PositionByRole(character);
    PositionBySpecialMove(character);
}

void SpecialCharSetting::AddToManager(Wanderer& character) {
    SpecialCharManager::instance->AddCharacter(character);
    if (character.specialMove == SpecialMove::Dance) SpecialCharManager::instance->dancers.push_back(&character);
}

void SpecialCharSetting::RemoveFromManager(Wanderer& character) {
    SpecialCharManager::instance->RemoveCharacter(character);
}

void SpecialCharSetting::PositionByRole(Wanderer& character) {
    character.SetPatrolPos(patrolPositions);
    // Tested before holdPosition, which is also true for a thing; otherwise it would use up a
    // stand point instead of a decor point.
    if (character.thing) {
        Node* place = TakeNext(decorPositions, thingCount, character);
        character.SetStandPos(place);
        character.PlaceAt(place->WorldPosition());
        character.node->SetWorldRotation(kNoRotation);
        RemoveFromManager(character);
        character.SetEnabled(false);
    } else if (character.holdPosition) {
        character.SetStandPos(TakeNext(standPositions, standerCount, character));
    }
}

void SpecialCharSetting::PositionBySpecialMove(Wanderer& character) const {
    // Replaces the patrol points that PositionByRole gave, so it has to run after it.
    if (character.specialMove == SpecialMove::Guard) character.SetPatrolPos(guardPositions);
}

}  // namespace velliora
