/*
 * Checks the warehouse's chest draws, energy, materials and cooldowns on a player's profile. Skip
 * moves the clock and Frames lets the manager notice it, while Restart and Reload bring the stock
 * back from its record, Restart after a given absence. Energy has a cap of 30 and gains a unit
 * every 180 s.
 */
#include "warehouse/WareHouseManager.h"

#include <map>

#include "support/ProfileTest.h"

namespace velliora {
namespace {

using enum WareHouseMaterialType;

class WareHouseManagerTest : public ProfileTest {
protected:
    WareHouseManagerTest() { Frames(1); }

    static WareHouseManager& Stock() { return *Player().wareHouseManager; }
    // Each call spends one unit, so Use(11) takes 30 down to 19.
    static void Use(int energy) {
        for (; energy > 0; --energy) Stock().UsingEnergy();
    }
};

TEST_F(WareHouseManagerTest, ChestsFollowTheirWeights) {
    constexpr int kDraws = 5000;
    const WareHouseDataConfig& data = *Config().wareHouseDataConfig;
    std::map<ItemType, int> drawn;
    for (int i = 0; i < kDraws; ++i) ++drawn[data.GetWareHouseReward().type];
    // With 5000 draws the standard deviation of a share is at most about 0.7 points, so a margin
    // of 3 leaves little to chance. Counting by type needs every row to have a type of its own.
    for (const WareHouseReward& row : data.wareHouseRewards)
        EXPECT_NEAR(100.0 * drawn[row.reward.type] / kDraws, row.persent, 3);
    EXPECT_EQ(data.GetWareHouseMaterial(Candy, 5)->priceSale, 16);
    EXPECT_EQ(data.GetWareHouseMaterial(Candy, 5)->icon, "Candy5");
    EXPECT_FALSE(data.GetWareHouseMaterial(Candy, 6));
}

TEST_F(WareHouseManagerTest, EnergyRefillsByOneWhileRunningAndCatchesUpOnLoad) {
    EXPECT_EQ(Stock().currentEnergy, 30);
    Use(11);
    Skip(179);
    Frames(1);
    EXPECT_EQ(Stock().currentEnergy, 19);
    // Far more than one refill has passed, yet a running game adds a single unit and starts the
    // wait again.
    Skip(1000);
    Frames(5);
    EXPECT_EQ(Stock().currentEnergy, 20);

    // The first 180 s make the pending unit due, and the other 600 s hold three whole refills.
    // Those three are there on load, 20 to 23, and the pending one follows within the next frames.
    // The 60 s left over are not credited: the wait starts again at 180.
    Restart(180 + 600);
    EXPECT_EQ(Stock().currentEnergy, 23);
    Frames(2);
    EXPECT_EQ(Stock().currentEnergy, 24);
    EXPECT_NEAR(Stock().timeRemaining, 180, 0.1);
    Restart(86400);
    EXPECT_EQ(Stock().currentEnergy, 30);
}

// The next unit waits one refill, not the refill and the time set back too.
TEST_F(WareHouseManagerTest, AClockSetBackWhileClosedNeitherTakesEnergyNorPutsTheNextUnitOff) {
    // The passes build on each other: energy goes from 30 to 25, 20 and 15, as no setback gives
    // any back.
    for (const double secondsBack : {60.0, 3600.0, 86400.0}) {
        SCOPED_TRACE(secondsBack);
        Use(5);
        const int energy = Stock().currentEnergy;
        Restart(-secondsBack);
        Frames(1);
        EXPECT_EQ(Stock().currentEnergy, energy);
        EXPECT_NEAR(Stock().timeRemaining, 180, 0.1) << "one refill, as after any other load";
    }
}

TEST_F(WareHouseManagerTest, BoughtEnergyStaysAboveTheCapUntilItIsUsed) {
    Stock().ChangeCurrentEnergy(5, true);
    Restart();
    EXPECT_EQ(Stock().currentEnergy, 35);
    Use(5);
    EXPECT_EQ(Stock().targetTimeAddEnergy, "");
    Use(1);
    // Without the flag the cap holds: 29 and 5 make 30, not 34.
    Stock().ChangeCurrentEnergy(5, false);
    EXPECT_EQ(Stock().currentEnergy, 30);
    EXPECT_NE(Stock().targetTimeAddEnergy, "");
}

TEST_F(WareHouseManagerTest, MergesAndCooldownsAreWrittenAtOnce) {
    // A fixed time makes the written cooldown predictable: three minutes on, 13:03.
    now = *DateTime::Parse("2030-01-07T13:00:00");
    for (const auto kind : {Candy, Melon, Melon}) Stock().AddWareHouseMaterialSaves(kind, 1);
    // Of the two Melons of level 1, one rises to level 2 and the next call removes the other.
    Stock().LevelUpWareHouseMaterial(Melon, 1);
    Stock().RemoveWareHouseMaterialSaves(Melon, 1);
    // Taking 12 from 10 stops at 0.
    Stock().ChangeCountCreate(Melon, -12);
    Stock().SetTargetTime(Melon);
    Reload();
    EXPECT_EQ(
        Stock().GetJsonData(),
        R"({"wareHouseMaterialSaves":[{"wareHouseMaterialType":2,"level":1},{"wareHouseMaterialType":1,"level":2}],)"
        R"("biscuitCreateSave":{"strTimeTarget":"","countCreate":10},)"
        R"("melonCreateSave":{"strTimeTarget":"2030-01-07T13:03:00","countCreate":0},)"
        R"("candyCreateSave":{"strTimeTarget":"","countCreate":10},)"
        R"("sushiCreateSave":{"strTimeTarget":"","countCreate":10},)"
        R"("potatoCreateSave":{"strTimeTarget":"","countCreate":10},)"
        R"("currentEnergy":30,"targetTimeAddEnergy":"","timeRemaining":0,"wareHouseChest":0,"moreThanEnergyMax":false})");
    // The record keeps the order of adding, Candy first, but this list starts with Melon.
    EXPECT_EQ(Stock().GetListMaterialsSaver().at(0).wareHouseMaterialType, Melon);
    EXPECT_EQ(Stock().GetCountCreate(Melon), 0);
}

TEST_F(WareHouseManagerTest, ADamagedRecordIsMended) {
    ReloadWith("WareHouseManager", R"({"wareHouseMaterialSaves":[{"wareHouseMaterialType":7},{"level":2},
        {"wareHouseMaterialType":3,"level":9}],"sushiCreateSave":{"strTimeTarget":"?","countCreate":0},
        "currentEnergy":4,"targetTimeAddEnergy":"?"})");
    // The unknown type and the entry without a type are dropped, and level 9 comes down to 5, the
    // highest.
    EXPECT_EQ(Stock().wareHouseMaterialSaves, (std::vector<WareHouseMaterialSave>{{Sushi, 5}}));
    EXPECT_EQ(Stock().GetCountCreate(Sushi), 10);
    Frames(3);
    EXPECT_EQ(Stock().currentEnergy, 5);
}

}  // namespace
}  // namespace velliora
