/*
 * Checks recipe research: the prices in the data, the running and skipping of research, the
 * researcher packs, and the dishes customers order. A research ends at a stored point in time, so
 * it goes on while the game is closed, and the manager completes it during a later frame. That is
 * why checks of a finished research come after Frames or Pass. Reload goes back to the stored
 * record, which shows that changes are written as they happen.
 */
#include <functional>

#include "progression/research/ResearchManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

using enum ResearchName;

// The profit grows by 10 percent a level from level 1 and is rounded to cents at each step. Sushi
// fits a start of 25: 27.50, 30.25, 33.28 and so on up to 58.96, while rounding once at the end
// would give 58.95.
TEST(ResearchDataTest, ProfitCompoundsOnRoundedCents) {
    const ResearchData data;
    const struct {
        ResearchName name;
        int level;
        double profit;
    } cases[] = {{Hamburger, 0, 20}, {Hamburger, 1, 20}, {Hamburger, 10, 47.16}, {Sushi, 4, 33.28},
                 {Sushi, 10, 58.96}, {HotDogs, 4, 59.9}, {HotDogs, 10, 106.12},  {Tostadas, 10, 471.58}};
    for (const auto& [name, level, profit] : cases) {
        EXPECT_DOUBLE_EQ(data.GetResearch(name)->CalculateProfit(level), profit) << EnumName(name) << level;
    }
    EXPECT_EQ(data.GetResearch(HotChocolate)->CalculatePoint(10), 345);
    EXPECT_EQ(data.GetGroupResearch(GroupResearchName::Food)->size(), 21u);
    EXPECT_EQ(data.GetGroupResearch(GroupResearchName::Drink)->size(), 14u);
    EXPECT_FALSE(data.GetResearchByID(21));
}

class ResearchTest : public ProfileTest {
protected:
    static ResearchManager& Lab() { return *Player().researchManager; }
    static void Begin(ResearchName name) { Lab().Research(*Config().researchDataConfig->GetResearch(name)); }

    /// The share of many dishes ordered that pass `test`.
    static double ShareOfOrders(const std::function<bool(const Research&)>& test) {
        constexpr int kOrders = 4000;
        int count = 0;
        // Adds 1 for a dish that passes. With 4000 orders the share strays by less than 0.01 as a
        // rule, well within the 0.03 allowed by the callers.
        for (int i = 0; i < kOrders; ++i) count += test(*Lab().GetRandomFood());
        return static_cast<double>(count) / kOrders;
    }
};

TEST_F(ResearchTest, RunsOnThroughAKillAndThenUpgradesToTen) {
    // The research costs 100, which leaves the 95 in the record below.
    Lab().AddResearchValue(195);
    Begin(FrenchFries);
    EXPECT_EQ(Settings::GetString("ResearchManager"),
              R"({"researchSave":[{"researchName":2,"level":1},{"researchName":7,"level":1},)"
              R"({"researchName":14,"level":1},{"researchName":33,"level":1},{"researchName":26,"level":1}],)"
              R"("currentResearchs":[{"researchName":1,"researchDepend":0,"timeEnd":"2030-01-07T12:15:00"}],)"
              R"("researchValue":95,"rvs":0,"maxResearchCount":1,"onResearch":false,"Free_Customer_Ads_Watched":0,)"
              R"("Free_Customer_NonAds":1,"IsCheckOldUser":true,"IBRP1":false,"IBRP2":false})");
    // One second short of the 900 the research takes, so it must still be running after the
    // reload. Pass(1.1f) then goes beyond the end and frees the researcher.
    Skip(899);
    Reload();
    Frames(2);
    EXPECT_TRUE(Lab().CheckCurrentResearch(FrenchFries));
    EXPECT_TRUE(Lab().IsMaxResearcherWorking());
    Pass(1.1f);
    EXPECT_EQ(Lab().GetLevelByName(FrenchFries), 1);
    EXPECT_FALSE(Lab().IsMaxResearcherWorking());

    // Nine upgrades lead from level 1 to 10 and cost 90 of the 95 points. The three calls beyond
    // that must cost nothing.
    for (int i = 0; i < 12; ++i) Lab().UpgradeResearch(FrenchFries);
    Reload();
    EXPECT_EQ(Lab().GetLevelByName(FrenchFries), 10);
    EXPECT_EQ(Lab().GetResearchValue(), 5);
}

TEST_F(ResearchTest, SkipsShortenOnlyTheChosenResearch) {
    Begin(HotDogs);
    // Starts a second research although the player begins with one researcher, so Research itself
    // does not enforce the limit.
    Begin(ChefSalad);
    Lab().SkipByTicket(HotDogs);
    EXPECT_FLOAT_EQ(Lab().GetTimeCoolDown(HotDogs), 600);
    EXPECT_FLOAT_EQ(Lab().GetTimeCoolDown(ChefSalad), 2700);
    Lab().SkipNow(ChefSalad);
    // SkipNow brings the end forward, and the level is given in the frames that follow.
    Frames(2);
    EXPECT_EQ(Lab().GetLevelByName(ChefSalad), 1);
    EXPECT_EQ(Lab().GetLevelByName(HotDogs), 0);
}

TEST_F(ResearchTest, EachPackAddsAResearcherAndAThirdOfTheIncome) {
    Lab().OnBoughtResearcherPack2();
    for (int i = 0; i < 3; ++i) Lab().AddResearchValueByCustomer(1);
    // With one pack a point from a customer is worth 4/3, so three make 4. The fractions must be
    // carried over, since rounding each one down would give 3.
    EXPECT_EQ(Lab().GetResearchValue(), 4);
    Lab().OnBoughtResearcherPack1();
    // Buying the same pack twice counts once. With both packs three points are worth 5, which
    // brings 4 to 9, and there are 1 + 2 researchers.
    Lab().OnBoughtResearcherPack1();
    Reload();
    for (int i = 0; i < 3; ++i) Lab().AddResearchValueByCustomer(1);
    EXPECT_EQ(Lab().GetResearchValue(), 9);
    EXPECT_EQ(Lab().maxResearchCount, 3);
}

TEST_F(ResearchTest, NewWorldsUnlockRecipesAndTheirStarPoints) {
    EXPECT_FALSE(Lab().IsUnlockResearch(Martini));
    EXPECT_EQ(Lab().GetResearchPoint(), 11);
    Player().UnlockWorld(2);
    for (const auto name : {Ramen, Martini, WhiskeySour, Smoothie}) EXPECT_TRUE(Lab().IsUnlockResearch(name));
    for (const auto name : {Tacos, GinAndTonic, Lemonade}) EXPECT_FALSE(Lab().IsUnlockResearch(name));
    EXPECT_EQ(Lab().GetResearchPoint(), 11 + 3 * 27);
}

TEST_F(ResearchTest, OnlyASaveFromBeforeResearchGetsTheOldMenu) {
    Player().UnlockWorld(2);
    Restart();
    EXPECT_EQ(Lab().GetLevelByName(Ramen), 0);
    ReloadWith("ResearchManager", "");
    EXPECT_EQ(Lab().GetLevelByName(Ramen), 1);
    EXPECT_EQ(Lab().researchSave.size(), 10u);
}

TEST_F(ResearchTest, OrdersFavourResearchedDishesOfTheWorld) {
    EXPECT_EQ(Lab().GetTutorialFood()->researchName, Hamburger);
    EXPECT_EQ(Lab().GetRandomDrink_Bar()->researchType, ResearchType::DrinkBar);
    EXPECT_EQ(Lab().GetRandomDrink_Coffee()->researchType, ResearchType::DrinkCoffee);
    // Four orders in five go to researched dishes, here just the Hamburger. The rest are spread
    // over the seven dishes of the world, the Hamburger included, so its share is about 0.829.
    const double researchedShare = 0.8 + 0.2 / 7;
    EXPECT_NEAR(ShareOfOrders([](const Research& dish) { return dish.researchName == Hamburger; }), researchedShare,
                0.03);

    Player().ChangeSelectedWorld(3);
    // In this world 30 percent of the orders go to default food. The split above applies to the
    // other 70, which gives Tacos about 0.58.
    EXPECT_NEAR(ShareOfOrders([](const Research& dish) { return dish.researchType == ResearchType::DefaultFood; }), 0.3,
                0.03);
    EXPECT_NEAR(ShareOfOrders([](const Research& dish) { return dish.researchName == Tacos; }), 0.7 * researchedShare,
                0.03);
}

TEST_F(ResearchTest, ADamagedRecordLosesOnlyWhatMakesNoSense) {
    ReloadWith("ResearchManager",
               R"({"researchSave":[{"researchName":22},{"researchName":1,"level":50}],
        "currentResearchs":[{"researchName":99},{"researchName":3,"timeEnd":"soon"}],"maxResearchCount":9})");
    // The research with the unreadable end counts as over, and these frames complete it, so
    // ChefSalad reaches level 1.
    Frames(2);
    EXPECT_EQ(Lab().GetLevelByName(FrenchFries), 10);
    EXPECT_EQ(Lab().GetLevelByName(ChefSalad), 1);
    // Seven fits the five recipes a fresh record starts with plus FrenchFries and ChefSalad; the
    // unknown 22 is dropped.
    EXPECT_EQ(Lab().researchSave.size(), 7u);
    EXPECT_TRUE(Lab().currentResearchs.empty());
    // The stored 9 is not believed: with no pack bought there is one researcher.
    EXPECT_EQ(Lab().maxResearchCount, 1);
}

}  // namespace
}  // namespace velliora
