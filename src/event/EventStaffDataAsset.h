#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "progression/outfits/SkinItemData.h"

namespace velliora {

/// A special character's everyday role on the floor.
NAMED_ENUM(NormalMove, Wanderer, GoToTable, HoldPosition, HasPartner, Thing);
/// A special character's signature action, named after the animation switch that plays it.
NAMED_ENUM(SpecialMove, Salt, Gift, Dance, FootBall, Talk, Guard, Thing);

/// A special character, who joins the staff of one world once the player owns the card of the same id.
struct SpecialCharacterInfo {
    std::string staffName;
    int id = 0;
    int localizeId = 0;
    std::string skinIcon;
    std::string workMesh;
    std::string avatar;
    std::string workAvatar;
    SkinType skinType = SkinType::Default;
    int selectedWorld = 0;  ///< 0 is no world: such a character is never placed.
    NormalMove normalMove = NormalMove::Wanderer;
    SpecialMove specialMove = SpecialMove::Salt;
    std::string description;
    int desLocalId = 0;
};

/// The cast of special characters.
struct EventStaffDataAsset {
    std::vector<SpecialCharacterInfo> eventStaffs;

    EventStaffDataAsset();

    const SpecialCharacterInfo* GetEventStaffById(int id) const;
    // Each is empty when there is no such art.
    static std::string GetSpriteOnByName(std::string_view name);
    static std::string GetSpriteOffByName(std::string_view name);
    static std::string GetMeshByName(std::string_view name);
    static std::string GetAvatarByName(std::string_view name);
    void AddNewChar(int id, int localizeId, std::string name, std::string iconName, std::string meshName, int world,
                    NormalMove nMove, SpecialMove move, int desId, std::string bAvtName, std::string wAvtName,
                    SkinType type);
};

}  // namespace velliora
