#pragma once

#include <string>
#include <vector>

#include "progression/research/ResearchName.h"

namespace velliora {

/// A dish or a drink, with what it earns and what it costs to research.
struct Research {
    ResearchName researchName = ResearchName::HotDogs;
    std::string objFood;  ///< The model on the plate.
    std::string icon;
    std::string strName;
    std::string strDes = " ";
    int desLocalizeID = 0;
    int profit = 0;  ///< Of one serving at level 1.
    float time = 0;  ///< Seconds that the dish adds to a meal.
    int priceUpgrade = 0;
    int timeBlock = 0;  ///< Seconds that the first research takes.
    int point = 0;
    ResearchType researchType = ResearchType::DefaultFood;
    ResearchDependWorld researchDependWorld = ResearchDependWorld::None;

    double CalculateProfit(int level) const;
    /// The gain that the panel announces beside a current value.
    double CalculateIncreaseNextProfit(double currentProfit) const;
    /// Star points at a level.
    int CalculatePoint(int level) const;
    int CalculateIncreaseNextPoint() const;
    /// The research value that the next step from `level` costs.
    int CalulateReseachPrice(int level) const;
};

/// The recipes of one tab of the research panel, in the order shown.
struct GroupResearchData {
    GroupResearchName researchGroupName = GroupResearchName::Food;
    std::vector<Research> researches;

    const Research* GetResearch(ResearchName name) const;
    const Research* GetResearchByID(int id) const;
};

/// The catalogue of recipes.
struct ResearchData {
    std::vector<GroupResearchData> groupResearches;

    ResearchData();

    const Research* GetResearch(ResearchName name) const;
    const Research* GetResearchByID(int id) const;
    const std::vector<Research>* GetGroupResearch(GroupResearchName name) const;
    /// Every recipe of a family, in catalogue order.
    std::vector<const Research*> GetFamily(ResearchType type) const;
    // The art of a key of the recipe table, such as "Hot_dog"; empty when there is none.
    static std::string GetSpriteByName(std::string_view name);
    static std::string GetObjFoodByName(std::string_view name);
};

}  // namespace velliora
