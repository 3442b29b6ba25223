/*
 * Plays a world with a conveyor added to it through a day, a night and the next morning. Guests
 * must take seats at the belt and earn money, then leave at closing time, when the dishes stop
 * until morning.
 */
#include "world/props/Conveyor.h"

#include "engine/data/Assets.h"
#include "support/WorldTest.h"
#include "world/managers/ConveyorRoomManager.h"

namespace velliora {
namespace {

TEST_F(WorldTest, TheConveyorFeedsGuestsByDayAndStandsStillAtNight) {
    Enter();
    // The template has to be registered before the scene is loaded by its name.
    Assets::Templates().Add(Data::Parse(R"({"WithConveyor": {"use": "Level1", "into": {"Site": {"children": [
        {"use": "Room/Conveyor", "at": [14, 0, -9], "turn": 180, "dishes": ["Dish/Hamburger", "Dish/Soba"]}]}}}})",
                                        "test"));
    Scenes::Load("WithConveyor");
    driver->Frame();
    Director().BuildRoom(RoomID::ConveyorRoom, 0);
    const auto& seats = ConveyorRoomManager::instance->positionsSetting;
    const auto dishes = [] { return Scenes::Root()->GetAllInChildren<Conveyor_Food>(); };

    // With no table built, every guest goes to the belt.
    ASSERT_TRUE(WaitUntil([&] { return !seats.Taken().empty(); }, 60));
    Wait(120);
    EXPECT_EQ(dishes().size(), 107);
    EXPECT_GT(Director().GetIncomePerHour(), Room(RoomID::ConveyorRoom).GetTotalMoneyEarn());

    // A minute before closing; a night minute lasts 0.4 s, so the wait of 1 s crosses midnight.
    SetClock(23, 59);
    Wait(1);
    EXPECT_TRUE(seats.Taken().empty());
    const Vec3 stopped = dishes().front()->node->WorldPosition();
    Wait(1);
    EXPECT_EQ(dishes().front()->node->WorldPosition(), stopped);
    SetClock(6, 0);
    Wait(1);
    EXPECT_NE(dishes().front()->node->WorldPosition(), stopped);
}

}  // namespace
}  // namespace velliora
