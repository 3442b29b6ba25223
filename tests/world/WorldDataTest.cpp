// The limits that every world's data must keep. Breaking one crashes the game or traps the player for good.

#include "agents/famous/SingerStageManager.h"
#include "agents/staff/BaseStaffSetting.h"
#include "engine/model/Models.h"
#include "engine/nav/NavMesh.h"
#include "engine/scene/Template.h"
#include "engine/ui/Sprites.h"
#include "progression/quests/QuestHelperUI.h"
#include "progression/tutorials/Tutorials.h"
#include "support/WorldTest.h"
#include "ui/hud/UIStarUpgradeProcess.h"
#include "ui/world/UIBuildTarget.h"
#include "world/CameraMove.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/BarManager.h"
#include "world/managers/ChefManager.h"
#include "world/managers/CoffeeRoomManager.h"
#include "world/managers/ConveyorRoomManager.h"
#include "world/managers/Dust.h"
#include "world/managers/LobbyRoomManager.h"
#include "world/managers/ManagerRoom.h"
#include "world/managers/Table.h"
#include "world/managers/TableManager.h"
#include "world/managers/VipRoomManager.h"
#include "world/managers/WCManager.h"
#include "world/props/Tip.h"

namespace velliora {
namespace {

// Cash is a float, which counts whole numbers up to about 16 million.
constexpr int kHighestPrice = 8'000'000;
// A fast night lasts 45 s, and people walk 4 units a second.
constexpr float kLongestWalk = 130;
// People step from the floor onto a chair or a post, but not from further than this.
constexpr float kLongestStep = 1.5f;

template <class T>
std::vector<T*> All() {
    return Scenes::Root()->GetAllInChildren<T>();
}

class WorldDataTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        Launch(kNoWorld);
        if (!HasTemplate(WorldSceneName(GetParam()))) GTEST_SKIP() << "no such scene";
    }

    static void ExpectWalkable(const Node& place) {
        for (const Node* end : Director().resDespawnPositions) {
            const std::vector<Vec3> path = NavMesh::FindPath(end->WorldPosition(), place.WorldPosition());
            ASSERT_FALSE(path.empty()) << place.Path();
            EXPECT_LT(glm::length(Flat(path.back() - place.WorldPosition())), kLongestStep)
                << place.Path() << " #" << place.SiblingIndex();
            float length = 0;
            for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
            EXPECT_LT(length, kLongestWalk) << place.Path();
        }
    }
    static void ExpectWalkable(const std::vector<Ref<Node>>& places) {
        for (const Node* place : places) ExpectWalkable(*place);
    }
    template <class Seat>
    static void ExpectWalkable(const SeatList<Seat>& seats) {
        for (const auto& seat : seats) {
            if constexpr (std::is_base_of_v<Position, Seat>) {
                ExpectWalkable(*seat->transform);
            } else {
                ExpectWalkable(*seat->chairTransform);
            }
            if constexpr (std::is_same_v<Seat, TablePosition>)
                ExpectWalkable({seat->outTransform, seat->serverTransform});
        }
    }
};

TEST_P(WorldDataTest, HasEverySystemAndStartsPlayable) {
    EnterWorld(*driver, GetParam());
    GameManager& game = Director();
    EXPECT_TRUE(Tutorials::instance && UIStarUpgradeProcess::instance && QuestHelperUI::instance);
    EXPECT_TRUE(ManagerRoom::instance && SingerStageManager::instance);
    EXPECT_THAT(game.SmallTablesRoom.size(), testing::AnyOf(2, 3));
    EXPECT_EQ(All<Tip>().size(), 4);
    EXPECT_EQ(AllRoomManager::instance->_RestroomManagers.size(), game.WCRooms.size());
    EXPECT_GE(game.resOutPositions.size(), 2);
    EXPECT_FALSE(game.resDespawnPositions.empty() || game.CarMoveTrans1.empty() || game.CarMoveTrans2.empty());
    ASSERT_GE(game.CarMoveTrans3.size(), 3);
    EXPECT_LT(glm::distance(game.CarMoveTrans3.end()[-2]->WorldPosition(), game.famousCustomerInPos->WorldPosition()),
              5);

    for (const RoomID first : {RoomID::Table1, RoomID::Power}) {
        EXPECT_EQ(game.buildData.GetBuildEnergy(first), 0);
        EXPECT_EQ(game.buildData.GetData(first)->starRequire, 0);
    }
    EXPECT_TRUE(game.IsEnoughCash(static_cast<float>(game.buildData.GetBuildCashPrice(RoomID::Table1))));
    EXPECT_GT(game.KitchenRoom->GetLevelItem(0), 0);

    for (const BaseStaffSetting* staff : All<BaseStaffSetting>()) {
        SCOPED_TRACE(staff->node->Path());
        EXPECT_GE(std::ssize(staff->config->staffPositions), staff->GetTotalStaff());
        const bool isHiredInTheStory = GetParam() == 1 && staff->config->staffID == StaffID::Waiter;
        EXPECT_EQ(staff->GetTotalStaffCurrent() > 0, !isHiredInTheStory);
    }
    EXPECT_EQ(game.ManagerRoom->staffSetting->GetTotalStaffCurrent(), 1);
    EXPECT_GE(LobbyRoomManager::instance->lobbyPositions.Count(), game.LobbyRoom->staffSetting->GetTotalStaff());
    EXPECT_FALSE(LobbyRoomManager::instance->positionsQueue.empty());
    EXPECT_GT(std::ssize(All<DustCreater>().at(0)->DustPoints), 5 * game.GetTotalCleaner());

    const CameraMove& camera = *CameraMove::instance;
    for (IRoomController* room : All<IRoomController>()) {
        SCOPED_TRACE(room->node->name);
        EXPECT_EQ(room->GetGroupID(), 0);
        const Vec3 place = room->node->WorldPosition();
        EXPECT_TRUE(place.x >= camera.BorderX_Left && place.x <= camera.BorderX_Right &&
                    place.z >= camera.BorderZ_Bottom && place.z <= camera.BorderZ_Top);
        if (IsAlwaysOpen(room->GetRoomID())) continue;
        ASSERT_NE(game.buildData.GetData(room->GetRoomID()), nullptr);
        EXPECT_LT(game.buildData.GetBuildCashPrice(room->GetRoomID()), kHighestPrice);
        EXPECT_TRUE(Sprites::Has(game.buildData.GetData(room->GetRoomID())->sprBuild));
        EXPECT_NE(game.buildData.GetData(room->GetRoomID())->GetDes(), "");
        EXPECT_EQ(room->node->GetInChildren<UIBuildTarget>()->target, room->GetRoomID());
    }
}

TEST_P(WorldDataTest, EveryRoomServesAsSoonAsItIsBuilt) {
    EnterWorld(*driver, GetParam());
    GameManager& game = Director();
    game.SaveRateGame();
    for (IRoomController* room : All<IRoomController>()) {
        SCOPED_TRACE(room->node->name);
        game.BuildRoom(room->GetRoomID(), 0);
        EXPECT_LT(room->GetProcessUpgrade(), 0.5f);
        for (int item = 0; item < room->GetTotalModel(); ++item) {
            if (room->GetLevelItem(item) > 0) continue;
            EXPECT_EQ(room->GetTimeReduce(item), 0);
            EXPECT_EQ(room->GetEnergyEarnItem(item), 0);
        }
    }
    Wait(2);

    for (const Table* table : TableManager::instance->tables) {
        EXPECT_EQ(table->tablePositions.Count(), IsBigTable(table->roomController->GetRoomID()) ? 4 : 2);
    }
    EXPECT_GE(VipRoomManager::instance->tablePositions.size(), 4 * game.VIPRooms.size());
    EXPECT_FALSE(BarManager::instance->positionsSetting.empty());
    EXPECT_FALSE(CoffeeRoomManager::instance->positionsSetting.empty());
    EXPECT_TRUE(!game._ConveyorRoomController || !ConveyorRoomManager::instance->positionsSetting.empty());
    EXPECT_NE(AllRoomManager::instance->GetWaiterManager(0), nullptr);
    for (const WCManager* restroom : AllRoomManager::instance->_RestroomManagers) {
        const int male =
            restroom->wcPositionsSetting.Where([](const WCPosition& stall) { return stall.IsMale; }).Count();
        EXPECT_TRUE(male > 0 && male < restroom->wcPositionsSetting.Count());
    }
    EXPECT_GT(game.GetPowerRoomEnergy(), 0);
}

TEST_P(WorldDataTest, FullyUpgradedItIsPoweredAndEveryPlaceCanBeReached) {
    Furnish(*driver, GetParam());
    GameManager& game = Director();
    const int conveyorEnergy = game._ConveyorRoomController ? game.buildData.GetBuildEnergy(RoomID::ConveyorRoom) : 0;
    EXPECT_GE(game.GetPowerRoomEnergy(), game.GetTotalEnergyUsed() + conveyorEnergy);
    for (IRoomController* room : All<IRoomController>()) {
        SCOPED_TRACE(room->node->name);
        const bool serves = room->GetRoomID() != RoomID::Power && room->GetRoomID() != RoomID::Manager;
        EXPECT_TRUE(!serves || room->GetTimeServiceCurrent() > 0);
        for (int item = 0; item < room->GetTotalModel(); ++item) {
            EXPECT_GE(room->GetLevelItem(item), 5);
            EXPECT_LT(room->GetUpgradePriceItem(item), kHighestPrice);
            EXPECT_TRUE(Sprites::Has(room->GetSpriteItem(item))) << room->GetSpriteItem(item);
        }
    }

    ExpectWalkable(game.resDespawnPositions);
    ExpectWalkable(game.resOutPositions);
    ExpectWalkable(*game.famousCustomerInPos);
    ExpectWalkable(*SingerStageManager::instance->defaultSingerPos);
    ExpectWalkable(ManagerRoom::instance->chairPosition);
    ExpectWalkable(ManagerRoom::instance->movePositions);
    ExpectWalkable(LobbyRoomManager::instance->positionsQueue);
    ExpectWalkable(LobbyRoomManager::instance->lobbyPositions);
    ExpectWalkable(All<DustCreater>().at(0)->DustPoints);
    ExpectWalkable(VipRoomManager::instance->tablePositions);
    ExpectWalkable(BarManager::instance->positionsSetting);
    ExpectWalkable(BarManager::instance->dancePositions);
    ExpectWalkable(CoffeeRoomManager::instance->positionsSetting);
    if (ConveyorRoomManager::instance) ExpectWalkable(ConveyorRoomManager::instance->positionsSetting);
    for (const Table* table : TableManager::instance->tables) ExpectWalkable(table->tablePositions);
    for (const WCManager* restroom : All<WCManager>()) ExpectWalkable(restroom->wcPositionsSetting);
    for (const BaseStaffSetting* staff : All<BaseStaffSetting>()) ExpectWalkable(staff->config->staffPositions);
    for (const auto& sink : AllRoomManager::instance->_ChefManagers->sinkNodes) ExpectWalkable(*sink->transform);
}

INSTANTIATE_TEST_SUITE_P(Worlds, WorldDataTest, testing::Values(1, 2, 3, kChristmasWorld),
                         [](const auto& world) { return WorldSceneName(world.param); });

// A tutorial step cannot be declined, so world 1 must always be able to afford what it asks.
TEST_F(WorldTest, TheFirstWorldCanPassItsTutorials) {
    Enter();
    const BuildData& builds = Director().buildData;
    const int spare = static_cast<int>(Director().GetCash()) - builds.GetBuildCashPrice(RoomID::Table1);
    const IRoomController& table = Room(RoomID::Table1);
    EXPECT_GE(table.GetStaffSetting()->staffData.costPerStaff, 200);
    EXPECT_LE(table.GetStaffSetting()->staffData.costPerStaff, spare);
    for (const RoomID room : {RoomID::Restroom, RoomID::Clean, RoomID::VIPRoom})
        EXPECT_EQ(builds.GetData(room)->starRequire, 0);

    Director().BuildRoom(RoomID::Table1, 0);
    EXPECT_EQ(table.GetLevelItem(4), 0);
    EXPECT_EQ(table.GetEnergyRequireItem(4), 0);

    Room(RoomID::Table1).OnHireStaff();
    const float before = Director().GetCash();
    Wait(200);
    EXPECT_GT(Director().GetCash() - before, 5 * Director().salaryPerHour) << "one table must well out-earn its staff";
}

}  // namespace
}  // namespace velliora
