#pragma once

#include <string>
#include <vector>

#include "agents/staff/StaffConfig.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Wanderer;
enum class NormalMove;
struct SpecialCharacterInfo;

/// Places the special characters of this world whose cards the player owns, and gives each its role and spots.
class SpecialCharSetting : public Behaviour {
public:
    /// The next three, in order.
    void Init();
    void GetInit();
    void GetStaff();
    void LoadStaff();

    /// Null unless the character belongs to this world.
    const SpecialCharacterInfo* GetStaffWithId(int id) const;
    void SpawnStaff(const SpecialCharacterInfo* newStaff);
    void SpawnStaffWithId(int id) { SpawnStaff(GetStaffWithId(id)); }

    static void SetRole(Wanderer& character, NormalMove role);
    /// Enters it with the manager, and hands it its spots.
    void SetStaffSpecialPosition(Wanderer& character);
    static void AddToManager(Wanderer& character);
    static void RemoveFromManager(Wanderer& character);
    void PositionByRole(Wanderer& character);
    void PositionBySpecialMove(Wanderer& character) const;

    void Bind(FieldReader& field) override;

private:
    std::string modelStaff = "Staff/Wanderer";
    StaffConfig config;
    std::vector<Ref<Node>> listStaffTrans;
    // Both point into the catalogue, which outlives every scene.
    std::vector<const SpecialCharacterInfo*> specialCharactersConfig;
    std::vector<const SpecialCharacterInfo*> specialCharacters;
    std::vector<Ref<Node>> patrolPositions;
    std::vector<Ref<Node>> standPositions;
    std::vector<Ref<Node>> guardPositions;
    std::vector<Ref<Node>> decorPositions;
    int currentStaffCount = 0;
    std::size_t standerCount = 0;
    std::size_t thingCount = 0;
};

}  // namespace velliora
