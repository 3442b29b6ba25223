/*
 * Holds the built-in recipe table and the arithmetic for what a recipe earns, scores and costs at
 * a given level. Constructing a ResearchData turns each row into a Research and puts it in the
 * food or the drink group, which the lookups then search. They return pointers into those groups,
 * so the vectors must not change while a caller keeps one. The level is not stored here; callers
 * pass it in.
 */
#include "progression/research/ResearchData.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Find.h"
#include "foundation/art/Art.h"

namespace velliora {
namespace {

// Single precision on purpose: widened, they lie just above a tenth and a fifth, which decides how halves round.
constexpr double kProfitGrowthPerLevel = 0.1f;
constexpr double kAnnouncedGrowth = 0.2f;
constexpr const char* kArtPrefix = "Dish/";

// The icon comes last so that a row can leave it out and share the model's key; only Hot Chocolate
// names its own.
struct RecipeRow {
    ResearchName name;
    const char* title;
    ResearchType family;
    ResearchDependWorld world;
    int profit;
    float servingSeconds;
    int price;
    int researchSeconds;
    int points;
    const char* model;
    const char* icon = model;
};

using enum ResearchName;
using enum ResearchType;
using enum ResearchDependWorld;

// Values are matched to RecipeRow by position, so the run of numbers must keep its order. The
// order of the rows within a group is also the order that GetGroupResearch and GetFamily return.
constexpr RecipeRow kRecipes[] = {
    {Hamburger, "Hamburger", DefaultFood, None, 20, 2, 100, 0, 20, "Hamburger"},
    {FrenchFries, "French Fries", DefaultFood, None, 30, 2.3f, 200, 900, 50, "French_fries"},
    {HotDogs, "Hot Dogs", DefaultFood, None, 45, 2.5f, 400, 1500, 100, "Hot_dog"},
    {ChefSalad, "Chef Salad", DefaultFood, None, 65, 2.8f, 800, 2700, 150, "Chef_Salad"},
    {FishAndChips, "Fish And Chips", DefaultFood, None, 90, 3, 1000, 5400, 200, "Fish_and_chips"},
    {RoastBeef, "Roast Beef", DefaultFood, None, 120, 3.5f, 1500, 7200, 300, "Roast_beef"},
    {BeefWellington, "Beef Wellington", DefaultFood, None, 150, 4, 2000, 9000, 500, "Wellington_Beef"},

    {Sushi, "Sushi", JapanFood, None, 25, 2, 400, 0, 50, "JP_Food_Sushi_2"},
    {Ramen, "Ramen", JapanFood, None, 40, 2.3f, 500, 900, 100, "JP_Food_Ramen"},
    {Tempura, "Tempura", JapanFood, None, 55, 2.5f, 800, 1500, 200, "Tempura"},
    {Tonkatsu, "Tonkatsu", JapanFood, None, 75, 2.8f, 1000, 2700, 300, "Tonkatsu"},
    {Takoyaki, "Takoyaki", JapanFood, None, 100, 3, 1500, 5400, 450, "Takoyaki"},
    {Soba, "Soba", JapanFood, None, 140, 3.5f, 2000, 7200, 700, "Soba"},
    {ShabuShabu, "Shabu-Shabu", JapanFood, None, 160, 4, 2500, 9000, 1000, "Shabu_shabu"},

    {Tacos, "Tacos", MexicoFood, None, 30, 2, 400, 0, 50, "MXC_Food_Tacos"},
    {Tortas, "Tortas", MexicoFood, None, 40, 2.3f, 600, 1500, 250, "MXC_Food_Tortas"},
    {Enchiladas, "Enchiladas", MexicoFood, None, 60, 2.5f, 1000, 2700, 400, "MXC_Food_Enchiladas"},
    {Tamales, "Tamales", MexicoFood, None, 80, 2.8f, 1500, 5400, 600, "MXC_Food_Tamales"},
    {ChiliRellenos, "Chili Rellenos", MexicoFood, None, 120, 3, 2000, 7200, 800, "MXC_Food_Chili_rellenos"},
    {Pozole, "Pozole", MexicoFood, None, 150, 3.5f, 2500, 10800, 1100, "MXC_Food_Pozole"},
    {Tostadas, "Tostadas", MexicoFood, None, 200, 4, 3000, 14400, 1500, "MXC_Food_Tostadas"},

    {Martini, "Martini", DrinkBar, None, 40, 2, 300, 0, 50, "Martini"},
    {Mojito, "Mojito", DrinkBar, None, 50, 2.5f, 500, 1500, 150, "Mojito"},
    {Cosmopolitan, "Cosmopolitan", DrinkBar, None, 65, 2.8f, 800, 2700, 250, "Cosmopolitan"},
    {WhiskeySour, "Whiskey Sour", DrinkBar, World2, 90, 3, 1200, 5400, 450, "Whiskey_sour"},
    {MoscowMule, "Moscow Mule", DrinkBar, World2, 120, 3.3f, 1600, 7200, 600, "Moscow_Mule"},
    {GinAndTonic, "Gin And Tonic", DrinkBar, World3, 150, 3.6f, 2000, 10800, 800, "Gin_and_tonic"},
    {Daiquiri, "Daiquiri", DrinkBar, World3, 180, 4, 2200, 14400, 1200, "Daiquiri"},

    {Coffee, "Coffee", DrinkCoffee, None, 50, 2.5f, 400, 0, 50, "Coffee"},
    {Tea, "Tea", DrinkCoffee, None, 65, 2.8f, 600, 1500, 250, "Tea"},
    {HotChocolate, "Hot Chocolate", DrinkCoffee, None, 80, 3.3f, 1000, 2700, 350, "Hot Chocolate", "Hot-Chocolate"},
    {Smoothie, "Smoothie", DrinkCoffee, World2, 110, 3.5f, 1500, 5400, 500, "Smoothie"},
    {Milkshake, "Milk Shake", DrinkCoffee, World2, 140, 3.8f, 2000, 7200, 800, "Milkshake"},
    {Lemonade, "Lemonade", DrinkCoffee, World3, 180, 4.2f, 2200, 10800, 1200, "Lemonade"},
    {FruitJuice, "Fruit Juice", DrinkCoffee, World3, 200, 4.5f, 2500, 14400, 1500, "Fruit_juice"},
};

// The description fields keep their defaults. Designated initializers have to follow the order in
// which Research declares its members.
Research MakeRecipe(const RecipeRow& row) {
    return {.researchName = row.name,
            .objFood = std::string(kArtPrefix) + row.model,
            .icon = std::string(kArtPrefix) + row.icon,
            .strName = row.title,
            .profit = row.profit,
            .time = row.servingSeconds,
            .priceUpgrade = row.price,
            .timeBlock = row.researchSeconds,
            .point = row.points,
            .researchType = row.family,
            .researchDependWorld = row.world};
}

double RoundToCents(double value) {
    // nearbyint follows the current rounding mode, by default halves to the even neighbour: 0.125
    // becomes 12.5, then 12, and gives 0.12.
    return std::nearbyint(value * 100) / 100;
}

}  // namespace

double Research::CalculateProfit(int level) const {
    double value = profit;
    for (int step = 2; step <= level; ++step) value += RoundToCents(value * kProfitGrowthPerLevel);
    return RoundToCents(value);
}

double Research::CalculateIncreaseNextProfit(double currentProfit) const {
    return RoundToCents(currentProfit * kAnnouncedGrowth);
}

// Starts at half of `point` and adds a fixed amount per level: 50 gives 25 at level 0 and 25 + 3 *
// 2 = 31 at level 3. Negative levels count as 0.
int Research::CalculatePoint(int level) const {
    return point / 2 + std::max(level, 0) * CalculateIncreaseNextPoint();
}

int Research::CalculateIncreaseNextPoint() const {
    // Integer division drops the remainder, so 50 gives 2 and 150 gives 7. Below 20 points a
    // recipe would gain nothing per level; the lowest in the table is 20.
    return point / 20;
}

// The step from level 0 costs half the price and later ones a flat twentieth: 400 gives 200, then
// 20.
int Research::CalulateReseachPrice(int level) const {
    return level == 0 ? priceUpgrade / 2 : priceUpgrade / 20;
}

const Research* GroupResearchData::GetResearch(ResearchName name) const {
    return FindBy(researches, &Research::researchName, name);
}

const Research* GroupResearchData::GetResearchByID(int id) const {
    return GetResearch(static_cast<ResearchName>(id));
}

ResearchData::ResearchData() {
    GroupResearchData dishes{GroupResearchName::Food, {}};
    GroupResearchData drinks{GroupResearchName::Drink, {}};
    for (const RecipeRow& row : kRecipes) {
        // A new drink family has to be added here, or its recipes land among the dishes.
        const bool isDrink = row.family == DrinkBar || row.family == DrinkCoffee;
        (isDrink ? drinks : dishes).researches.push_back(MakeRecipe(row));
    }
    groupResearches = {std::move(dishes), std::move(drinks)};
}

const Research* ResearchData::GetResearch(ResearchName name) const {
    for (const GroupResearchData& group : groupResearches) {
        if (const Research* recipe = group.GetResearch(name)) return recipe;
    }
    return nullptr;
}

const Research* ResearchData::GetResearchByID(int id) const {
    return GetResearch(static_cast<ResearchName>(id));
}

const std::vector<Research>* ResearchData::GetGroupResearch(GroupResearchName name) const {
    const GroupResearchData* group = FindBy(groupResearches, &GroupResearchData::researchGroupName, name);
    return group ? &group->researches : nullptr;
}

// The pointers refer to this object's own recipes, not to copies; a family without recipes gives
// an empty list.
std::vector<const Research*> ResearchData::GetFamily(ResearchType type) const {
    std::vector<const Research*> family;
    for (const GroupResearchData& group : groupResearches) {
        for (const Research& recipe : group.researches) {
            if (recipe.researchType == type) family.push_back(&recipe);
        }
    }
    return family;
}

// The prefix is added here, so pass the bare key: "Hot_dog" is looked up as "Dish/Hot_dog". The
// icon and objFood of a Research already carry it.
std::string ResearchData::GetSpriteByName(std::string_view name) {
    return FindSprite(std::string(kArtPrefix).append(name));
}

std::string ResearchData::GetObjFoodByName(std::string_view name) {
    return FindModel(std::string(kArtPrefix).append(name));
}

}  // namespace velliora
