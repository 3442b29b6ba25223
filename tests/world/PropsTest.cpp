/*
 * Watches the props that move or react by themselves: a new room dropping in, doors, tip piles and
 * parking bays. Most tests set off one event, let time run and look at the nodes at chosen
 * moments, so their waits are tied to the length of the animations.
 */
#include "agents/cars/Car.h"
#include "drive/Hand.h"
#include "engine/animation/Animator.h"
#include "engine/data/Assets.h"
#include "engine/gfx/Camera.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"
#include "world/props/Door.h"
#include "world/props/Parking.h"
#include "world/props/Tip.h"

namespace velliora {
namespace {

using PropsTest = WorldTest;

TEST_F(PropsTest, ANewRoomDropsIntoPlaceBeforeItsStaffAppear) {
    Enter();
    Director().BuildRoom(RoomID::Clean, 0);
    Node& room = *Room(RoomID::Clean).node;
    // The waits add up from the moment of building: the house is still in the air at 0.2 seconds,
    // the staff are hidden at 1.1 and shown at 1.3.
    Wait(0.2);
    EXPECT_GT(room.Find("Building")->Position().y, 0);
    EXPECT_FALSE(room.Find("Items")->IsShown());
    Wait(0.9);
    EXPECT_FALSE(room.Find("StaffObject")->IsShown());
    Wait(0.2);
    EXPECT_TRUE(room.Find("StaffObject")->IsShown());
    EXPECT_FLOAT_EQ(room.Find("Items")->Position().y, 0);
}

TEST_F(PropsTest, TheEntranceOpensForAGuestAndClosesByItself) {
    Enter();
    const Node& leaf = *Room(RoomID::Lobby).node->Find("Entrance/leafR");
    // The closed direction is copied when the lambda is made, so the leaf must be shut at that
    // point. A dot product under 0.7 means a turn of more than about 45 degrees.
    const auto isOpen = [&, shut = leaf.Forward()] { return glm::dot(leaf.Forward(), shut) < 0.7f; };
    EXPECT_TRUE(WaitUntil(isOpen, 40));
    EXPECT_TRUE(WaitUntil([&] { return !isOpen(); }, 40));
}

TEST_F(PropsTest, ATipPileShowsOnceThereAreTipsAndOpensTheirPanel) {
    Enter();
    const Tip& pile = *Room(RoomID::Lobby).node->GetInChildren<Tip>();
    EXPECT_FALSE(pile.obj3DMoney->IsShown());
    Player().AddTipReception(2500);
    driver->Frame();
    // The height follows the amount: 2500 in tips gives a quarter of the full scale.
    EXPECT_FLOAT_EQ(pile.obj3DMoney->Scale().y, 0.25f);

    Hand([this] { driver->Frame(); }).Tap(Vec2(Camera::Main()->WorldToScreenPoint(pile.node->WorldPosition() + kUp)));
    EXPECT_THAT(UIManager::instance->ShownPanels(), testing::Contains(UIPanelType::PanelTipProfit));
}

TEST_F(PropsTest, ADoorStaysOpenForAsLongAsSomebodyStandsInIt) {
    Enter();
    Director().IsPauseGame = true;
    const Door& door = *Room(RoomID::Lobby).node->Find("Entrance")->GetInChildren<Door>();
    Node* guest = GameEntityPool().Spawn("Customer", door.node->WorldPosition());
    Wait(0.1);
    // Passes only if the clip stays "open" for the whole five seconds.
    EXPECT_FALSE(WaitUntil([&] { return door.animator->CurrentClip() != "open"; }, 5));

    // The guest vanishes in the doorway without walking out, and the door must still notice.
    GameEntityPool().Despawn(guest);
    EXPECT_TRUE(WaitUntil([&] { return door.animator->CurrentClip() == "shut"; }, 2));
}

TEST_F(PropsTest, OnlyBaysThatAreBoughtTakeACar) {
    Enter();
    // Both bays come from one template, and "=i == 1" makes only the second, B, owned. Bay A must
    // therefore be refused even though it is empty.
    Node* park = BuildNode(Assets::Templates().ExpandValue(Data::Parse(R"({
        "ParkingRoomController": {"roomID": "Parking", "roomDataAsset": {"use": "Items/Parking"}},
        "ParkingManager": {"currentRoom": ".", "positionsSetting": [{"each": ["A", "B"],
            "modelPositionCheck": "${item}/anchor", "CarParkingPos": "$item", "summonCustomerPos": "$item"}]},
        "children": [{"each": ["A", "B"], "use": "Slot", "name": "$item", "type": "ParkingSlot", "owned": "=i == 1"}]})",
                                                                       "test")),
                           Scenes::Root());
    park->Wake();
    park->Get<IRoomController>()->OnLoadRoom();
    ParkingManager& parking = *park->Get<ParkingManager>();

    Car first, second;
    EXPECT_EQ(parking.GetPostionSlotEmpty(first, 0), nullptr);
    EXPECT_EQ(parking.GetPostionEmpty(first), &parking.positionsSetting[1]);
    EXPECT_EQ(parking.GetPostionEmpty(second), nullptr);
    // Leaving frees the bay at once, so the second car gets the very place it was just denied.
    parking.OutPosition(first);
    EXPECT_EQ(parking.GetPostionEmpty(second), &parking.positionsSetting[1]);
}

}  // namespace
}  // namespace velliora
