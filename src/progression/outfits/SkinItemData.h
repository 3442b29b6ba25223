#pragma once

#include <string>
#include <vector>

#include "agents/staff/StaffID.h"
#include "engine/core/Enum.h"

namespace velliora {

/// How an outfit is obtained.
NAMED_ENUM(SkinType, Default, GoldenSuit, PremiumSuit, Cash, Gem, Video);
NAMED_ENUM(DiligenceWork, Normal, Hard, Crazy);

/// A staff outfit: a look, and bonuses in per cent for whoever wears it.
struct SkinItem {
    int id = 0;
    StaffID staffType = StaffID::Chef;
    std::string skinName;
    std::string skinIcon;
    std::string workMesh;
    SkinType skinType = SkinType::Default;
    int skinPrice = 0;  ///< Gems for a Gem outfit, rewarded ads for a Video one.
    DiligenceWork diligenceWork = DiligenceWork::Normal;
    int workEfficiency = 0;
    int incomeX2Chance = 0;
    int specialSkillChance = 0;
    int reputationDropChance = 0;

    bool IsNeedShowPrice() const {
        return skinType == SkinType::Cash || skinType == SkinType::Gem || skinType == SkinType::Video;
    }
};

/// The catalogue of outfits, grouped by staff kind, each group opening with its default outfit.
struct SkinItemData {
    std::vector<SkinItem> AllSkins;

    SkinItemData();
    // Each is empty when there is no such art.
    static std::string GetSpriteByName(std::string_view name);
    static std::string GetMeshByName(std::string_view name);
};

}  // namespace velliora
