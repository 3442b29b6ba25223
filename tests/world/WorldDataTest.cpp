// The limits that every world's data must keep. Breaking one crashes the game or traps the player for good.

#include "agents/famous/SingerStageManager.h"
#include "agents/staff/BaseStaffSetting.h"
#include "agents/staff/SleepyStaff.h"
#include "engine/core/Format.h"
#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/nav/NavMesh.h"
#include "engine/nav/NavShapes.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/ui/Sprites.h"
#include "foundation/profile/DataConfig.h"
#include "progression/negotiation/NegotiationConfig.h"
#include "progression/negotiation/NegotiationManager.h"
#include "progression/quests/QuestHelperUI.h"
#include "progression/tutorials/TutorialConfig.h"
#include "progression/tutorials/TutorialStep.h"
#include "progression/tutorials/Tutorials.h"
#include "progression/worlds/WorldDataAsset.h"
#include "support/Ground.h"
#include "support/SceneSearch.h"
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
#include "world/props/Conveyor.h"
#include "world/props/Tip.h"

namespace velliora {
namespace {

// Cash is a float, which counts whole numbers up to about 16 million.
constexpr int kHighestPrice = 8'000'000;
// A fast night lasts 45 s, and people walk 4 units a second.
constexpr float kLongestWalk = 140;
// People step from the floor onto a chair or a post, but not from further than this.
constexpr float kLongestStep = 1.5f;
// Upgrade points that go into one star.
constexpr int kPointsPerStar = 100;
// The gap that a dust point must keep from a wall.
constexpr float kDustScatter = 1;
// The near plane has to start above this height at the widest view.
constexpr float kTallestScenery = 20;
// 107 dishes, 2 units apart.
constexpr float kShortestBelt = 213;

/// Whether a tap on that point of the picture hits `target`, or something of its own, first.
bool TapHits(Vec3 point, Node* target) {
    const Camera& camera = *Camera::Main();
    // The point goes to the picture and back into the world as a ray, so a collider between the
    // camera and the point is found first and the tap counts as a miss. So does a ray that meets
    // nothing.
    const Collider* hit = Physics::Raycast(camera.ScreenPointToRay(Vec2(camera.WorldToScreenPoint(point))));
    return hit && hit->node->IsWithin(target);
}

bool IsWithinBorders(Vec3 point) {
    const CameraMove& rig = *CameraMove::instance;
    // Clamping leaves a point unchanged only when it lies inside, borders included, so comparing
    // for equality is exact here. Height counts as well as the ground axes.
    return point == glm::clamp(point, Vec3(rig.BorderX_Left, rig.BorderY_Bottom, rig.BorderZ_Bottom),
                               Vec3(rig.BorderX_Right, rig.BorderY_Top, rig.BorderZ_Top));
}

/// The seats that item models bring, by kind: stalls by their sex.
std::vector<int> SeatsOnItems() {
    // The order is fixed and each restroom adds two numbers even when it has no stalls. Two
    // results taken before and after an upgrade therefore have the same length and can be compared
    // place by place.
    std::vector<int> counts = {VipRoomManager::instance->tablePositions.Count(),
                               BarManager::instance->positionsSetting.Count(),
                               CoffeeRoomManager::instance->positionsSetting.Count()};
    if (ConveyorRoomManager::instance) counts.push_back(ConveyorRoomManager::instance->positionsSetting.Count());
    for (const WCManager* restroom : All<WCManager>()) {
        for (const bool isMale : {false, true}) {
            const auto suits = [&](const WCPosition& stall) { return stall.IsMale == isMale; };
            counts.push_back(restroom->wcPositionsSetting.Where(suits).Count());
        }
    }
    return counts;
}

class WorldDataTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    // No world is opened yet, because some tests must first write to the profile that the world
    // will read.
    void SetUp() override { Launch(kNoWorld); }

    /// Raises every item of the open rooms a level at a time, and sees that no level takes a seat away.
    void UpgradeOpenRooms() {
        // The exchange clears the flag before each pass, so the loop ends after the first pass
        // that raises nothing. A pass raises each item by one level at most, so a seat lost on a
        // middle level is seen even if a later level brings it back.
        for (bool isRising = true; std::exchange(isRising, false);) {
            const std::vector<int> seatsBefore = SeatsOnItems();
            for (IRoomController* room : All<IRoomController>()) {
                for (int item = 0; Director().IsOpen(room->GetRoomID()) && item < room->GetTotalModel(); ++item) {
                    // The loop can only end if each upgrade brings an item closer to its maximum.
                    if (room->GetLevelItem(item) == room->GetLevelMaxItem(item)) continue;
                    EXPECT_LT(room->GetUpgradePriceItem(item), kHighestPrice) << room->node->name;
                    room->OnUpgradeItem(item);
                    isRising = true;
                }
            }
            // Gives the new models a frame to bring in their seats before these are counted.
            driver->Frame();
            EXPECT_THAT(SeatsOnItems(), testing::Pointwise(testing::Ge(), seatsBefore));
        }
    }

    static void ExpectWalkable(const Node& place) {
        // The walk is tried from each end of the street, since people can appear at any of them.
        for (const Node* end : Director().resDespawnPositions) {
            const std::vector<Vec3> path = NavMesh::FindPath(end->WorldPosition(), place.WorldPosition());
            // A failed assertion leaves only this helper. path.back() is then not read, and the
            // test goes on to the next place.
            ASSERT_FALSE(path.empty()) << place.Path();
            // A path may stop short of a place that lies off the floor, such as a chair. Only the
            // distance on the ground counts here: 1 unit passes, 2 units do not.
            EXPECT_LT(glm::length(Flat(path.back() - place.WorldPosition())), kLongestStep)
                << place.Path() << " #" << place.SiblingIndex();
            float length = 0;
            for (std::size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
            // 140 units at 4 units a second take 35 seconds, which leaves 10 of the 45 that a fast
            // night lasts.
            EXPECT_LT(length, kLongestWalk) << place.Path();
        }
    }
    static void ExpectWalkable(const std::vector<Ref<Node>>& places) {
        for (const Node* place : places) ExpectWalkable(*place);
    }
    template <class Seat>
    static void ExpectWalkable(const SeatList<Seat>& seats) {
        for (const auto& seat : seats) {
            // The kinds of seats name their node differently. The branch is chosen at compile
            // time, so each kind needs only the member that it has.
            if constexpr (std::is_base_of_v<Position, Seat>) {
                ExpectWalkable(*seat->transform);
            } else {
                ExpectWalkable(*seat->chairTransform);
            }
            // At a table the way out and the waiter's place must be reachable too, not just the
            // chair.
            if constexpr (std::is_same_v<Seat, TablePosition>)
                ExpectWalkable({seat->outTransform, seat->serverTransform});
        }
    }
};

TEST_P(WorldDataTest, HasEverySystemAndStartsPlayable) {
    EnterWorld(*driver, GetParam());
    GameManager& game = Director();
    EXPECT_TRUE(Tutorials::instance && UIStarUpgradeProcess::instance && QuestHelperUI::instance);
    ASSERT_TRUE(ManagerRoom::instance && SingerStageManager::instance);
    // The desk's chair, the manager's and the guest's at the meeting table.
    EXPECT_GE(ManagerRoom::instance->chairPosition.size(), 3);
    EXPECT_FALSE(ManagerRoom::instance->movePositions.empty());
    EXPECT_THAT(game.SmallTablesRoom.size(), testing::AnyOf(2, 3));
    EXPECT_EQ(All<Tip>().size(), 4);
    EXPECT_EQ(AllRoomManager::instance->_RestroomManagers.size(), game.WCRooms.size());
    EXPECT_GE(game.resOutPositions.size(), 2);
    EXPECT_FALSE(game.resDespawnPositions.empty() || game.CarMoveTrans1.empty() || game.CarMoveTrans2.empty());
    // The next check reads the second point from the end, so the route must be long enough for
    // that. That point has to lie close to where the famous guest is set down.
    ASSERT_GE(game.CarMoveTrans3.size(), 3);
    EXPECT_LT(glm::distance(game.CarMoveTrans3.end()[-2]->WorldPosition(), game.famousCustomerInPos->WorldPosition()),
              5);

    // These two come first: a price in energy for Power could never be paid, since energy comes
    // from its generators, and stars cannot be asked of a player who has earned none.
    for (const RoomID first : {RoomID::Table1, RoomID::Power}) {
        EXPECT_EQ(game.buildData.GetBuildEnergy(first), 0);
        EXPECT_EQ(game.buildData.GetData(first)->starRequire, 0);
    }
    // The starting cash must cover the first table, because nothing is earned without one.
    EXPECT_TRUE(game.IsEnoughCash(static_cast<float>(game.buildData.GetBuildCashPrice(RoomID::Table1))));
    EXPECT_GT(game.KitchenRoom->GetLevelItem(0), 0);
    const BaseStaffSetting& chefs = *game.KitchenRoom->staffSetting;
    // Chef i works at item slot i, so posts and slots must be listed in the same order. Swapping
    // two posts in the data would send chefs to the wrong stoves.
    for (int i = 0; i < chefs.GetTotalStaff(); ++i) {
        const Vec3 post = chefs.config->staffPositions.at(i)->WorldPosition();
        EXPECT_LT(glm::distance(post, game.KitchenRoom->GetPositionItem(i)), 2)
            << "chef " << i << " works at slot " << i;
    }
    for (const auto& table : game.SmallTablesRoom)
        EXPECT_EQ(table->IsLoadStaffFromSave, table->GetRoomID() == RoomID::Table1);
    for (const auto& table : game.BigTablesRoom) EXPECT_FALSE(table->IsLoadStaffFromSave);
    for (const auto& room : game.VIPRooms) EXPECT_FALSE(room->IsLoadStaffFromSave);

    for (const BaseStaffSetting* staff : All<BaseStaffSetting>()) {
        SCOPED_TRACE(staff->node->Path());
        EXPECT_GE(std::ssize(staff->config->staffPositions), staff->GetTotalStaff());
        for (const Node* post : staff->config->staffPositions) {
            for (const Node* child : post->Children()) EXPECT_NE(child->Get<BaseStaff>(), nullptr);
        }
        // In world 1 the player hires the first waiter as part of the story. The comparison works
        // both ways: waiters must be absent there, and each other kind of staff must be present.
        const bool isHiredInTheStory = GetParam() == 1 && staff->config->staffID == StaffID::Waiter;
        EXPECT_EQ(staff->GetTotalStaffCurrent() > 0, !isHiredInTheStory);
    }
    EXPECT_EQ(game.ManagerRoom->staffSetting->GetTotalStaffCurrent(), 1);
    // A receptionist without a desk would be paid for nothing, so there must be a desk for each
    // one that can be hired.
    EXPECT_GE(LobbyRoomManager::instance->lobbyPositions.Count(), game.LobbyRoom->staffSetting->GetTotalStaff());
    EXPECT_FALSE(LobbyRoomManager::instance->positionsQueue.empty());
    // Six cleaners, for example, need at least 31 points, since 5 * 6 = 30 is not enough.
    EXPECT_GT(std::ssize(All<DustCreater>().at(0)->DustPoints), 5 * game.GetTotalCleaner());
    // A cleaner dozes off only where it finished wiping, and only at its post: each post it may hold needs a spot.
    const BaseStaffSetting& cleaners = *game.CleanRoom->staffSetting;
    for (int i = 0; i < cleaners.GetTotalStaff(); ++i) {
        const Vec3 post = cleaners.config->staffPositions.at(i)->WorldPosition();
        // Starts at the largest float, so a world without dust points fails the check instead of
        // passing it.
        float nearest = std::numeric_limits<float>::max();
        for (const Node* point : All<DustCreater>().at(0)->DustPoints)
            nearest = std::min(nearest, glm::distance(point->WorldPosition(), post));
        EXPECT_LT(nearest, 0.2f) << "cleaner post " << i << " at " << post.x << ", " << post.y << ", " << post.z;
    }

    for (IRoomController* room : All<IRoomController>()) {
        SCOPED_TRACE(room->node->name);
        EXPECT_EQ(room->GetGroupID(), 0);
        // Rooms that are always open are never bought, so only the others need a price, a picture
        // and a text.
        if (IsAlwaysOpen(room->GetRoomID())) continue;
        ASSERT_NE(game.buildData.GetData(room->GetRoomID()), nullptr);
        EXPECT_LT(game.buildData.GetBuildCashPrice(room->GetRoomID()), kHighestPrice);
        EXPECT_TRUE(Sprites::Has(game.buildData.GetData(room->GetRoomID())->sprBuild));
        EXPECT_NE(game.buildData.GetData(room->GetRoomID())->GetDes(), "");
        // A sign that names another room would sell the wrong one.
        EXPECT_EQ(room->node->GetInChildren<UIBuildTarget>()->target, room->GetRoomID());
        EXPECT_EQ(room->node->GetInChildren<UIBuildTarget>()->GroupID, room->GetGroupID());
    }
}

TEST_P(WorldDataTest, EveryRoomServesAsSoonAsItIsBuilt) {
    EnterWorld(*driver, GetParam());
    GameManager& game = Director();
    game.SaveRateGame();
    for (IRoomController* room : All<IRoomController>()) {
        SCOPED_TRACE(room->node->name);
        game.BuildRoom(room->GetRoomID(), 0);
        // A new room must leave more than half of its upgrades to the player.
        EXPECT_LT(room->GetProcessUpgrade(), 0.5f);
        for (int item = 0; item < room->GetTotalModel(); ++item) {
            // An item at level 0 is not there yet, so it may neither shorten the service nor give
            // energy.
            if (room->GetLevelItem(item) > 0) continue;
            EXPECT_EQ(room->GetTimeReduce(item), 0);
            EXPECT_EQ(room->GetEnergyEarnItem(item), 0);
        }
    }
    // New rooms first drop into place, and their staff appear after more than a second, so the
    // seats are checked only once that is over.
    Wait(2);

    const auto expectLaid = [](const auto& seats) {
        for (const auto& seat : seats) {
            EXPECT_TRUE(seat->chairTransform && seat->foodOnTable && seat->outTransform && seat->serverTransform)
                << seat->chairTransform->Path();
        }
    };
    for (const Table* table : TableManager::instance->tables) {
        // The pay for time away relies on these same numbers, 4 seats at a big table and 2 at a
        // small one.
        EXPECT_EQ(table->tablePositions.Count(), IsBigTable(table->roomController->GetRoomID()) ? 4 : 2);
        expectLaid(table->tablePositions);
    }
    expectLaid(VipRoomManager::instance->tablePositions);
    // Not each world has a belt. Where there is none, the checks on it pass.
    EXPECT_TRUE(!ConveyorRoomManager::instance || !ConveyorRoomManager::instance->foodlist.empty());
    EXPECT_GE(VipRoomManager::instance->tablePositions.size(), 4 * game.VIPRooms.size());
    EXPECT_FALSE(BarManager::instance->positionsSetting.empty());
    EXPECT_FALSE(CoffeeRoomManager::instance->positionsSetting.empty());
    EXPECT_TRUE(!game._ConveyorRoomController || !ConveyorRoomManager::instance->positionsSetting.empty());
    EXPECT_NE(AllRoomManager::instance->GetWaiterManager(0), nullptr);
    for (const WCManager* restroom : AllRoomManager::instance->_RestroomManagers) {
        // Stalls are given out by sex, so each restroom needs at least one of both kinds. With
        // none for men or none for women, those guests would be turned away each time.
        const int male =
            restroom->wcPositionsSetting.Where([](const WCPosition& stall) { return stall.IsMale; }).Count();
        EXPECT_TRUE(male > 0 && male < restroom->wcPositionsSetting.Count());
    }
    EXPECT_GT(game.GetPowerRoomEnergy(), 0);
}

TEST_P(WorldDataTest, FullyUpgradedItIsPoweredAndEveryPlaceCanBeReached) {
    Furnish(*driver, GetParam());
    GameManager& game = Director();
    // The belt's build energy is asked for on top of what the game counts as used. A world without
    // a belt adds 0.
    const int conveyorEnergy = game._ConveyorRoomController ? game.buildData.GetBuildEnergy(RoomID::ConveyorRoom) : 0;
    EXPECT_GE(game.GetPowerRoomEnergy(), game.GetTotalEnergyUsed() + conveyorEnergy);
    for (IRoomController* room : All<IRoomController>()) {
        SCOPED_TRACE(room->node->name);
        // Power and Manager serve no guests and may have no service time. For the other rooms the
        // time must stay above zero even after all the cuts from upgraded items.
        const bool serves = room->GetRoomID() != RoomID::Power && room->GetRoomID() != RoomID::Manager;
        EXPECT_TRUE(!serves || room->GetTimeServiceCurrent() > 0);
        for (int item = 0; item < room->GetTotalModel(); ++item) {
            EXPECT_GE(room->GetLevelItem(item), 5);
            EXPECT_TRUE(Sprites::Has(room->GetSpriteItem(item))) << room->GetSpriteItem(item);
        }
    }

    // The walks are checked at full upgrade, when the largest furniture stands in the way. The
    // street ends are places too, so each must be reachable from the others.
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

TEST_P(WorldDataTest, EachRoomIsWithinReachOfThoseBeforeIt) {
    // Stars count across worlds, and the player arrives with no more than this one asks.
    const int stars = ProfileManager::Config().worldDataAsset->GetDataByLevel(GetParam())->starNeededToUnlock;
    // A world that asks for 5 stars gets (5 - 1) * 100 = 400 points here. The maximum keeps a
    // world that asks for none from storing -100. The points must be saved before the world is
    // entered.
    Player().SaveUpgradeProcess(std::max(stars - 1, 0) * kPointsPerStar);
    EnterWorld(*driver, GetParam());
    GameManager& game = Director();
    game.SaveRateGame();
    game.IsPauseGame = true;
    // Says whether the player could build the room now: its sign is showing, and its stars and
    // energy are met. Cash is left out, as it can always be earned. Rooms without a sign return
    // early, so their build data is not touched.
    const auto isAllowed = [&](const IRoomController* room) {
        const auto* spot = room->node->GetInChildren<UIBuildTarget>();
        if (!spot || !spot->IsShown()) return false;
        const BuildDataSetting& needs = *game.buildData.GetData(room->GetRoomID());
        return Player().GetTotalStarEarned() >= needs.starRequire && game.IsEnoughEnergy(needs.energyRequire);
    };

    // Upgrades bring stars and energy, which allow more rooms, which bring more upgrades. The
    // rounds go on until one builds nothing, and a room still closed by then could never be opened
    // by a player.
    for (bool hasGrown = true; std::exchange(hasGrown, false);) {
        UpgradeOpenRooms();
        for (IRoomController* room : All<IRoomController>()) {
            if (!isAllowed(room)) continue;
            const Node& sign = *room->node->Find("Sign");
            // Aims two units above the foot of the sign. A building in front of it would catch the
            // tap and leave the room out of reach.
            EXPECT_TRUE(TapHits(sign.WorldPosition() + kUp * 2.0f, room->node)) << room->node->name;
            game.BuildRoom(room->GetRoomID(), 0);
            hasGrown = true;
        }
        Wait(2);
    }

    for (const IRoomController* room : All<IRoomController>())
        EXPECT_TRUE(game.IsOpen(room->GetRoomID())) << room->node->name;
    EXPECT_EQ(game.PowerRoom->GetTotalEnergyUsed(), 0) << "a generator must never wait for energy";
}

TEST_P(WorldDataTest, TheCameraShowsEveryRoomAndEverySleeperCanBeTapped) {
    Furnish(*driver, GetParam());
    CameraMove& rig = *CameraMove::instance;
    Camera& camera = *rig.camera;

    for (const IRoomController* room : All<IRoomController>()) {
        SCOPED_TRACE(room->node->name);
        const Vec3 middle = room->node->WorldPosition();
        // The rig goes below the room's middle so that the room appears higher in the picture,
        // clear of its panel. The borders must allow that lowered position too.
        const Vec3 focus = middle - kUp * 6.5f;
        EXPECT_TRUE(IsWithinBorders(focus));
        EXPECT_TRUE(TapHits(middle + kUp, room->node));

        rig.node->SetWorldPosition(focus);
        camera.orthographicSize = 40;
        // With an orthographic camera the ray starts on the near plane, so the height of its
        // origin at this corner shows whether tall scenery would be cut.
        EXPECT_GT(camera.ScreenPointToRay({0, 0}).origin.y, kTallestScenery) << "the near plane cuts the picture";

        rig.node->SetWorldPosition(middle);
        camera.orthographicSize = 25;
        for (const Node* end : Director().resDespawnPositions) {
            const Vec2 seenAt = camera.WorldToViewportPoint(end->WorldPosition());
            // One coordinate outside 0 to 1 is enough to be out of sight: (1.2, 0.5) clamps to (1,
            // 0.5) and so differs.
            EXPECT_NE(seenAt, glm::clamp(seenAt, 0.0f, 1.0f))
                << "people appear from nowhere at street end " << end->SiblingIndex();
        }
    }

    for (SleepyStaff* worker : All<SleepyStaff>()) {
        // The sleep object is switched on for the tap and off again afterwards, so that it cannot
        // catch the tap meant for the next worker.
        worker->_SleepObject->SetActive(true);
        EXPECT_TRUE(TapHits(worker->defaultPos() + kUp * 1.3f, worker->node))
            << worker->node->Path() << " " << worker->_StaffIndex;
        worker->_SleepObject->SetActive(false);
    }
}

// The rig may stand anywhere within the borders: on the ground where a drag leaves it, or lowered, where a glide shows
// a room above its panel. From there the player zooms out as far as allowed, and the story opens wider still.
TEST_P(WorldDataTest, GroundFillsEveryViewThatAPlayerCanReach) {
    EnterWorld(*driver, GetParam());
    CameraMove& rig = *CameraMove::instance;
    const Camera& camera = *rig.camera;
    const Ground ground;
    // The lowered height is measured from a real glide instead of being written down here, so it
    // follows any change to the focus.
    rig.FocusRoom(*Director().LobbyRoom->node);
    ASSERT_TRUE(WaitUntil([&] { return !rig.IsGliding(); }, 5));
    const float lowered = rig.node->WorldPosition().y;
    // The window size is global, so it is kept here and put back at the end for the tests that
    // follow.
    const Vec2 screen = Input::ScreenSize();

    std::vector<std::string> bare;
    // Gaps are collected, not reported at once, so that a single run lists each bare view with its
    // window, position and size.
    const auto expectFilled = [&] {
        const Vec3 at = rig.node->WorldPosition();
        for (const std::string& edge : ground.BareEdges(camera)) {
            bare.push_back(FormatText("{0}x{1} at ({2}, {3}, {4}) size {5}: {6}", Input::ScreenSize().x,
                                      Input::ScreenSize().y, at.x, at.y, at.z, camera.orthographicSize, edge));
        }
    };
    // Three windows times eight positions make 24 views. Only the corners of the allowed box are
    // tried, since the view reaches furthest over the ground from there.
    for (const glm::ivec2 window : {glm::ivec2(540, 960), glm::ivec2(540, 1260), glm::ivec2(1280, 720)}) {
        Input::SetScreenSize(window);
        for (const float x : {rig.BorderX_Left, rig.BorderX_Right}) {
            for (const float z : {rig.BorderZ_Bottom, rig.BorderZ_Top}) {
                for (const float y : {0.0f, lowered}) {
                    rig.node->SetWorldPosition({x, y, z});
                    // Asks for far more than is allowed, so the rig stops at its own widest zoom
                    // for this window.
                    rig.Zoom(-std::numeric_limits<float>::max());
                    expectFilled();
                }
            }
        }
        if (GetParam() != kFirstWorld) continue;
        rig.Story1();
        ASSERT_TRUE(WaitUntil([&] { return !rig.IsGliding(); }, 5));
        expectFilled();
    }
    Input::SetScreenSize(screen);
    EXPECT_THAT(bare, testing::IsEmpty());
}

TEST_P(WorldDataTest, DustKeepsClearOfWallsAndTheBeltHoldsItsDishes) {
    EnterWorld(*driver, GetParam());
    for (const NavObstacle* wall : All<NavObstacle>()) {
        // Only walls matter here. Dust may lie close to other obstacles.
        if (wall->node->name != "Wall") continue;
        for (const Node* point : All<DustCreater>().at(0)->DustPoints) {
            // In the wall's own space it is a box around the origin, however it is turned. The
            // absolute value folds its four sides into one case.
            const Vec3 offset = glm::abs(wall->node->ToLocal(point->WorldPosition()));
            // One axis with enough room will do. For a wall of 10 by 0.5 and a point at (2, 0,
            // 1.5), the gaps are 2 - 5 = -3 and 1.5 - 0.25 = 1.25, so it passes.
            EXPECT_GE(std::max(offset.x - wall->size.x / 2, offset.z - wall->size.y / 2), kDustScatter)
                << "dust point " << point->SiblingIndex();
        }
    }

    for (const Conveyor* belt : All<Conveyor>()) {
        EXPECT_FALSE(belt->IsShown()) << "it must not run before it is built";
        float loop = 0;
        // Starting from the last node makes the first leg the one that closes the loop.
        const Node* from = belt->nodes.back();
        for (const Node* to : belt->nodes)
            loop += glm::distance(std::exchange(from, to)->WorldPosition(), to->WorldPosition());
        EXPECT_GE(loop, kShortestBelt);
    }
}

// The scene name becomes part of the test name, so it must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Worlds, WorldDataTest, testing::Values(1, 2, 3, kChristmasWorld),
                         [](const auto& world) { return WorldSceneName(world.param); });

// A tutorial step cannot be declined, so world 1 must always be able to afford what it asks.
TEST_F(WorldTest, TheFirstWorldCanPassItsTutorials) {
    Enter();
    const BuildData& builds = Director().buildData;
    // What is left after the first table must still pay for its waiter. With 1000 in cash and a
    // table at 600, for instance, a waiter could cost 400 at most.
    const int spare = static_cast<int>(Director().GetCash()) - builds.GetBuildCashPrice(RoomID::Table1);
    const IRoomController& table = Room(RoomID::Table1);
    EXPECT_GE(table.GetStaffSetting()->staffData.costPerStaff, 200);
    EXPECT_LE(table.GetStaffSetting()->staffData.costPerStaff, spare);
    // The tutorial leads to these rooms, so they must not wait for stars.
    for (const RoomID room : {RoomID::Restroom, RoomID::Clean, RoomID::VIPRoom})
        EXPECT_EQ(builds.GetData(room)->starRequire, 0);

    // The camera must be able to stand at the step's aim, and a tap there must hit the room in
    // question. The step has to exist in the config, as the search result is used unchecked.
    const auto expectUnderSpotlight = [](TutorialStepID id, RoomID target) {
        const auto& steps = ProfileManager::Config().tutorialConfig->steps;
        const Vec3 aim = std::ranges::find(steps, id, &TutorialStep::stepID)->cameraPos;
        EXPECT_TRUE(IsWithinBorders(aim) && TapHits(aim, Room(target).node)) << EnumName(id);
    };
    expectUnderSpotlight(TutorialStepID::BuildTable, RoomID::Table1);
    expectUnderSpotlight(TutorialStepID::BuildPower, RoomID::Power);
    expectUnderSpotlight(TutorialStepID::BuildRestroom, RoomID::Restroom);
    expectUnderSpotlight(TutorialStepID::BuildClean, RoomID::Clean);
    expectUnderSpotlight(TutorialStepID::BuildVIP, RoomID::VIPRoom);
    // The first chef to doze is the one at the first post.
    const auto& steps = ProfileManager::Config().tutorialConfig->steps;
    const Vec3 wakeUpAim = std::ranges::find(steps, TutorialStepID::WakeupStaff, &TutorialStep::stepID)->cameraPos;
    const Node& firstPost = *Director().KitchenRoom->staffSetting->config->staffPositions.at(0);
    EXPECT_LT(glm::length(Flat(wakeUpAim - firstPost.WorldPosition())), 1);
    // The story opens on the whole restaurant.
    CameraMove& rig = *CameraMove::instance;
    const Vec3 aimBefore = rig.node->WorldPosition();
    // Sets the wide view and keeps the old size. Both size and position are restored below,
    // because the later spotlight checks project through this same camera.
    const float sizeBefore = std::exchange(rig.camera->orthographicSize, 40);
    rig.node->SetWorldPosition({-40, 30, -35});
    for (const IRoomController* room : All<IRoomController>()) {
        const Vec2 seenAt = rig.camera->WorldToViewportPoint(room->node->WorldPosition());
        // Each room must keep a margin of 15 percent from the edges of the picture, not merely be
        // in view.
        EXPECT_EQ(seenAt, glm::clamp(seenAt, 0.15f, 0.85f)) << room->node->name;
    }
    rig.node->SetWorldPosition(aimBefore);
    rig.camera->orthographicSize = sizeBefore;

    Director().BuildRoom(RoomID::Table1, 0);
    // These two steps come after the table is built, so the tap is tried against the finished room
    // and not its sign.
    expectUnderSpotlight(TutorialStepID::HireStaff, RoomID::Table1);
    expectUnderSpotlight(TutorialStepID::UpgradeTable, RoomID::Table1);
    // The upgrade asked for here must be a first purchase that needs no energy, or the player
    // could be stuck without a generator.
    EXPECT_EQ(table.GetLevelItem(4), 0);
    EXPECT_EQ(table.GetEnergyRequireItem(4), 0);

    Room(RoomID::Table1).OnHireStaff();
    // Read after the hire, so that the waiter's price does not count against the takings.
    const float before = Director().GetCash();
    Wait(200);
    EXPECT_GT(Director().GetCash() - before, 5 * Director().salaryPerHour) << "one table must well out-earn its staff";
    // One hour's income must cover the negotiation that the tutorial asks for.
    EXPECT_LE(Director().negotiationManager->GetNegotiationTutorial()->cost, Director().GetIncomePerHour());
}

}  // namespace
}  // namespace velliora
