// Whole days in a furnished world, with a player who meddles at random moments.
// VELLIORA_SOAK_DAYS and VELLIORA_SEED make a longer or another run.

#include "agents/customer/Customer.h"
#include "agents/staff/BaseStaffSetting.h"
#include "agents/staff/StaffStates.h"
#include "drive/Hand.h"
#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "engine/time/Time.h"
#include "progression/boosts/AdBoostManager.h"
#include "support/Environment.h"
#include "support/Occupancy.h"
#include "support/SceneSearch.h"
#include "support/WorldTest.h"
#include "ui/UIManager.h"
#include "world/props/Door.h"

namespace velliora {
namespace {

constexpr int kDays = 3;
constexpr float kLongestQuietSeconds = 12;
/// How far a day's takings may stray from the first day's, which starts short-handed.
constexpr double kLowestShare = 0.75;
// If the first day earns 100 a second, each later day must earn more than 75 and less than 140.
constexpr double kHighestShare = 1.4;

// Plays days and nights by turns in the world given as the parameter. A day measures earnings and
// checks places and doors after each quiet spell. A night checks that closing has released
// everything, and ends only when the restaurant opens, which is where the next day must start.
class SoakTest : public WorldTest, public testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The seed has to be in place before the launch. The staff is cut last, as that step also
        // enters the furnished world.
        options.seed = FromEnvironment("VELLIORA_SEED", 1);
        Launch(kNoWorld);
        Furnish(*driver, GetParam());
        Player().ResourceSave.SetRemoveAds(true);
        LeaveOnePostOfEachKindOpen();
    }

    /// Plays until midnight, and returns what that earned in a second of the restaurant's own time.
    double PlayDay() {
        // Both sums grow only in the quiet frames, so the time that a meddling takes, and the cash
        // it hands out, stay out of the rate.
        double earned = 0;
        double seconds = 0;
        while (!Clock().IsOffRestaurant()) {
            Meddle();
            for (float quiet = Random::Range(0.0f, kLongestQuietSeconds); quiet > 0 && !Clock().IsOffRestaurant();) {
                // An empty till counts every coin, and has nothing for salaries to take.
                Player().ConsumeCash(Player().GetCash());
                driver->Frame();
                earned += Player().GetCash();
                seconds += Time::Delta();
                quiet -= Time::Delta();
            }
            ExpectOnePlaceEach();
            ExpectNobodyInAShutDoor();
        }
        return earned / seconds;
    }

    void PlayNight() {
        // One frame lets closing time take effect before the places are checked.
        driver->Frame();
        EXPECT_THAT(WhatIsHeld(), testing::IsEmpty());

        Clock().FastNight();
        // The second round of checks runs just before opening, when the night must have cleared
        // everything and no new guest may have come.
        ASSERT_TRUE(WaitUntil([] { return Clock().hours == 5 && Clock().minutes == 55; }, 60));
        EXPECT_THAT(WhatIsHeld(), testing::IsEmpty());
        EXPECT_THAT(Director()._EmployeeSleeping, testing::IsEmpty());
        EXPECT_EQ(std::ranges::count_if(All<Customer>(), &Customer::IsShown), 0);
        EXPECT_FALSE(Director().isNegotitationRunning);
        for (BaseStaff* worker : All<BaseStaff>()) {
            EXPECT_TRUE(worker->StateMachine().isInState(StaffOurRestaurant::Instance())) << worker->node->Path();
        }
        ASSERT_TRUE(WaitUntil([] { return !Clock().IsOffRestaurant(); }, 5));
    }

private:
    void LeaveOnePostOfEachKindOpen() {
        for (BaseStaffSetting* staff : All<BaseStaffSetting>()) {
            // A staff of 4 becomes 3, while 1 stays 1, so hiring has something to do later and no
            // kind is left without a worker. The numbers are saved before the world is entered
            // with them.
            staff->config->totalStaffCurrent = std::max(1, staff->GetTotalStaffCurrent() - 1);
            Player().SaveStaffData(staff->config);
        }
        EnterWorld(*driver, GetParam());
    }

    void Meddle() {
        AnswerOffer();
        const std::vector<IRoomController*> rooms = All<IRoomController>();
        IRoomController& room = *Random::Pick(rooms);
        // Roughly 60, 30, 7, 2 and 1 in a hundred draws go to upgrades, hiring, short absences,
        // long ones and the singer.
        const int draw = Random::Range(0, 100);
        if (draw < 60) {
            // At its top level an item is made anew, seats and all, and earns what it did.
            for (int item = 0; item < room.GetTotalModel(); ++item) room.OnUpgradeItem(item);
        } else if (draw < 90) {
            room.OnHireStaff();
        } else if (draw < 97) {
            driver->Away(Random::Range(1.0f, 100.0f));
        } else if (draw < 99) {
            StayAwayForHours();
        } else {
            BookSinger();
        }
    }

    void AnswerOffer() {
        // Pays for whatever upgrade or hire follows. What is left over is thrown away before the
        // day's next counted frame.
        Player().AddCash(1e9f);
        driver->Frame();
        const std::string answer = Random::Range(0, 2) == 0 ? "PanelNegotiation/btnAccept" : "PanelNegotiation/btnDeny";
        if (Hand::FindReachable(answer)) Run("tap " + answer);
    }

    /// Two game hours, unless that would skip closing time.
    void StayAwayForHours() {
        // Two hours for 120 seconds make a game minute a second. The latest start, 19:59, and the
        // longest stay, 179 seconds, then end at 22:58.
        if (Clock().hours > 19) return;
        driver->Away(Random::Range(120.0f, 179.0f));
        UIManager::instance->CloseAllPopup();
    }

    static void BookSinger() {
        AdBoostManager& boosts = *Player().adBoostManager;
        if (boosts.IsBoostSpeedActive()) return;
        boosts.CreatSinger();
        boosts.OnAcceptX2Speed();
        Director().SpawnFamousSingerCar();
    }

    static void ExpectOnePlaceEach() {
        const std::vector<const ICustomer*> holders = PlaceHolders();
        for (const ICustomer* guest : holders) {
            EXPECT_TRUE(guest->IsShown()) << "a guest has left and still holds a place, at " << Clock().ToString();
            // A guest appears in the list once for each place held, so one with two places is
            // counted twice and fails.
            EXPECT_EQ(std::ranges::count(holders, guest), 1) << "at " << Clock().ToString();
        }
    }

    static void ExpectNobodyInAShutDoor() {
        const std::vector<Person*> people = All<Person>();
        for (const Door* door : All<Door>()) {
            // Above 0.8 the leaf stands within about 37 degrees of the door's own direction.
            const bool isShut = glm::dot(door->node->Find("leafR")->Forward(), door->node->Forward()) > 0.8f;
            if (!isShut || !door->IsShown()) continue;
            for (const Person* person : people) {
                // In the door's own space, abs folds both sides together into a box 2 wide and 0.8
                // deep: a person at x -0.5 and z 0.3 stands in it, and at z 0.5 doesn't. Height
                // plays no part.
                const Vec3 offset = glm::abs(door->node->ToLocal(person->node->WorldPosition()));
                EXPECT_FALSE(person->IsShown() && offset.x < 1 && offset.z < 0.4f) << door->node->Path();
            }
        }
    }
};

TEST_P(SoakTest, EveryDayEarnsAlikeAndEveryNightFreesEverything) {
    double firstDay = 0;
    for (int day = 1; day <= FromEnvironment("VELLIORA_SOAK_DAYS", kDays) && !HasFailure(); ++day) {
        SCOPED_TRACE("day " + ToText(day));
        const double takings = PlayDay();
        RecordProperty("day" + ToText(day), ToInt(takings));
        if (day == 1) firstDay = takings;
        // The first day is compared with itself, which holds for any takings above zero and fails
        // for none.
        EXPECT_GT(takings, firstDay * kLowestShare);
        EXPECT_LT(takings, firstDay * kHighestShare);
        PlayNight();
    }
}

INSTANTIATE_TEST_SUITE_P(EveryWorld, SoakTest, testing::Values(1, 2, 3, kChristmasWorld),
                         [](const auto& world) { return WorldSceneName(world.param); });

}  // namespace
}  // namespace velliora
