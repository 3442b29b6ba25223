#include <fmt/format.h>

#include <map>

#include "agents/staff/BaseStaffSetting.h"
#include "engine/gfx/Camera.h"
#include "engine/model/Models.h"
#include "engine/physics/Collider.h"
#include "engine/ui/Widgets.h"
#include "event/ChristmasEventManager.h"
#include "support/PanelTest.h"
#include "ui/panels/WorldInfoItem.h"
#include "world/CameraMove.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/managers/WCManager.h"

namespace velliora {
namespace {

class Travel : public PanelTest {
protected:
    /// What the player has made of the world on screen: each open room, its items' levels and its staff.
    static std::vector<std::string> Restaurant() {
        std::vector<std::string> rooms;
        for (IRoomController* room : Scenes::Root()->GetAllInChildren<IRoomController>()) {
            if (!Director().IsOpen(room->GetRoomID())) continue;
            std::string& line = rooms.emplace_back(room->node->name);
            for (int item = 0; item < room->GetTotalModel(); ++item)
                line += fmt::format(" {}", room->GetLevelItem(item));
            if (const auto* staff = room->GetStaffSetting())
                line += fmt::format(" by {}", staff->GetTotalStaffCurrent());
        }
        return rooms;
    }

    /// Builds that many big tables and raises one item as often, so that no two worlds end alike.
    static void Develop(int steps) {
        for (const RoomID room : {RoomID::Table1, RoomID::Table2}) Director().BuildRoom(room, 0);
        for (int i = 0; i < steps; ++i) {
            Director().BuildRoom(kBigTableIDs[i], 0);
            Room(RoomID::Kitchen).OnUpgradeItem(0);
            Room(RoomID::Table1).OnHireStaff();
        }
        Player().AddCash(10'000.0f * static_cast<float>(steps));
    }

    /// Taps Travel in the list of worlds.
    void SetOffFor(int world) {
        Ui().CloseAllPopup();
        Wait(kSettleSeconds);
        Tap("btnWorldSelect");
        for (const Node* button : Hand::FindShown("travelBtn")) {
            if (button->GetInParents<WorldInfoItem>()->selectedWorld != world) continue;
            ASSERT_TRUE(hand.TryTap(button));
            break;
        }
    }
    void TravelTo(int world) {
        ASSERT_NO_FATAL_FAILURE(SetOffFor(world));
        ASSERT_TRUE(WaitUntil([&] { return Scenes::ActiveName() == WorldSceneName(world); }, 20));
        Wait(0.1);
    }

    /// Where a finger finds the room, in the view of the moment; none where it is off screen or behind a widget.
    static std::optional<Vec2> Reach(RoomID id) {
        const Vec2 point(Camera::Main()->WorldToScreenPoint(Room(id).node->Get<Collider>()->WorldCentre()));
        const bool isFree =
            Area{Vec2(0), Input::ScreenSize()}.Contains(point) && !Widgets::HitAt(Widgets::Collect(), point);
        return isFree ? std::optional(point) : std::nullopt;
    }

    Hand hand{[this] { driver->Frame(); }};
};

TEST_F(Travel, EveryWorldIsFoundAsItWasLeft) {
    Enter();
    Player().UnlockWorld(3);
    ChristmasEvent().TriggerIncomingEvent();
    Return(60 * 60);

    struct Left {
        std::vector<std::string> restaurant;
        std::string palette;
        float cash;
    };
    std::map<int, Left> left;
    int steps = 0;
    for (const int next : {2, 3, kChristmasWorld, 1}) {
        const int world = Player().selectedWorld;
        EXPECT_EQ(Restaurant().size(), 3) << "another world's rooms turned up in world " << world;
        Develop(++steps);
        Wait(2);
        left[world] = {Restaurant(), Models::PaletteName(), 0};
        ASSERT_NO_FATAL_FAILURE(TravelTo(next));
        left[world].cash = Player().GetCashByWorld(world);
        EXPECT_NE(Models::PaletteName(), left[world].palette);
    }

    Return();
    for (const int world : {3, 2, kChristmasWorld, 1}) {
        SCOPED_TRACE(world);
        // World 1 has been open for business since.
        if (world != 1) {
            EXPECT_EQ(Player().GetCashByWorld(world), left[world].cash);
        }
        ASSERT_NO_FATAL_FAILURE(TravelTo(world));
        EXPECT_EQ(Restaurant(), left[world].restaurant);
        EXPECT_EQ(Models::PaletteName(), left[world].palette);
    }
}

// While a world looks for the view in which the player first sees it, the journey's last picture stays on screen: a
// tap then reaches neither the interface nor the restaurant behind it, where the next, once the world shows, does.
TEST_F(Travel, NoTapReachesAWorldBeforeItShows) {
    Enter();
    Player().UnlockWorld(3);
    for (const auto& [world, onScene] : {std::pair{2, false}, {3, false}, {2, true}, {3, true}}) {
        SCOPED_TRACE(testing::Message() << "world " << world << (onScene ? ", the kitchen" : ", Shop"));
        ASSERT_NO_FATAL_FAILURE(SetOffFor(world));
        const auto isLooking = [] { return CameraMove::instance && CameraMove::instance->IsLookingForFirstView(); };
        ASSERT_TRUE(WaitUntil(isLooking, 20));
        // The kitchen as the camera's starting view shows it, which the search is about to change.
        const std::optional<Vec2> point =
            onScene ? Reach(RoomID::Kitchen) : Hand::Reach(*Hand::FindShown("btnShop")[0]);
        ASSERT_TRUE(point);
        hand.Tap(*point);
        Wait(1);
        EXPECT_THAT(Ui().ShownPanels(), testing::IsEmpty());

        Ui().CloseAllPopup();
        if (onScene) CameraMove::instance->FocusRoom(*Room(RoomID::Kitchen).node);
        Wait(1.5);
        const std::optional<Vec2> now = onScene ? Reach(RoomID::Kitchen) : Hand::Reach(*Hand::FindShown("btnShop")[0]);
        ASSERT_TRUE(now);
        hand.Tap(*now);
        Wait(1);
        EXPECT_THAT(Ui().ShownPanels(),
                    testing::ElementsAre(onScene ? UIPanelType::PanelRoomInfo : UIPanelType::PanelShop));
    }
}

TEST_F(Travel, SakuraHouseSeatsGuestsAtTheConveyorInPrivateRoomsAndInBothRestrooms) {
    EnterFurnished(2);
    const auto isInUse = [](const auto& seats) {
        return std::ranges::any_of(seats, [](const auto& seat) { return static_cast<bool>(seat->customer); });
    };
    EXPECT_TRUE(WaitUntil([&] { return isInUse(ConveyorRoomManager::instance->positionsSetting); }, 200));
    EXPECT_TRUE(WaitUntil([&] { return isInUse(VipRoomManager::instance->tablePositions); }, 500));
    for (const WCManager* restroom : Scenes::Root()->GetAllInChildren<WCManager>()) {
        EXPECT_TRUE(WaitUntil([&] { return isInUse(restroom->wcPositionsSetting); }, 300)) << restroom->node->name;
    }
}

}  // namespace
}  // namespace velliora
