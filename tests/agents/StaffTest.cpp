/*
 * Plays the restaurant's workers in a running game and checks their templates, saved head counts,
 * outfits, sleep, pay and closing hours. The tests share a fixture that asks a worker's state
 * machine where it stands, taps the worker through the camera and closes the restaurant. Time
 * moves only when a test lets it, through calls such as Pass, Frames and Await, so a test sets the
 * day, outfit or event first and then lets the game respond.
 */
#include "agents/AgentTest.h"
#include "agents/staff/Chef.h"
#include "agents/staff/Cleaner.h"
#include "agents/staff/LobbyReception.h"
#include "agents/staff/StaffStates.h"
#include "agents/staff/Waiter.h"
#include "engine/animation/Figure.h"
#include "engine/gfx/Camera.h"
#include "foundation/events/EventManager.h"
#include "progression/outfits/SkinItemData.h"
#include "progression/outfits/SkinManager.h"
#include "world/managers/CleanManager.h"
#include "world/managers/Dust.h"

namespace velliora {
namespace {

class StaffTest : public AgentTest {
protected:
    template <class State>
    static bool IsIn(BaseStaff& worker) {
        return worker.StateMachine().isInState(State::Instance());
    }
    void Tap(const BaseStaff& worker) {
        // The camera moves first, because the tap's screen point is projected through it; a point
        // taken before the move would no longer lie over the worker.
        Camera::Main()->node->Parent()->SetWorldPosition(worker.node->WorldPosition());
        hand.Tap(Vec2(Camera::Main()->WorldToScreenPoint(worker.node->WorldPosition() + kUp)));
    }

    static void Close() {
        // The hour changes before the event goes out, so a handler that reads the clock finds it
        // at 0.
        Clock().hours = 0;
        EventManager::TriggerEvent(EventName::CloseRestaurant);
    }
};

TEST_F(StaffTest, EveryKindHasATemplateAndTexts) {
    for (const StaffID kind : EnumValues<StaffID>()) {
        const BaseStaffData data = BaseStaffData::Of(kind);
        EXPECT_NE(Instantiate(data.modelStaff)->Get<BaseStaff>(), nullptr) << EnumName(kind);
        EXPECT_NE(data.GetName(), "") << EnumName(kind);
        EXPECT_NE(data.GetDes(), "") << EnumName(kind);
    }
}

TEST_F(StaffTest, AStoredCountIsClampedAndChefsOnlyManStationsThatAreBought) {
    BaseStaffSetting& chefs = *Room(RoomID::Kitchen).GetStaffSetting();
    // One count lies above the total and one below zero: 99 must come back as the total, and -3 as
    // 0.
    for (const int stored : {99, -3}) {
        // A copy is edited and saved, so the setting's own record stays as it was until it loads
        // the save.
        auto record = std::make_shared<StaffConfig>(*chefs.config);
        record->totalStaffCurrent = stored;
        Player().SaveStaffData(record);
        chefs.LoadStaffFromSave();

        EXPECT_EQ(chefs.GetTotalStaffCurrent(), stored > 0 ? chefs.GetTotalStaff() : 0);
        EXPECT_EQ(std::ssize(chefs.listStaffTrans), stored > 0 ? chefs.GetTotalStaffAvaiableHire() : 0);
        EXPECT_EQ(Scenes::Root()->GetAllInChildren<Chef>().size(), chefs.listStaffTrans.size());
    }
    // Keeps the check above meaningful: were the two limits equal, a chef for each one hired would
    // look the same as a chef for each station.
    EXPECT_LT(chefs.GetTotalStaffAvaiableHire(), chefs.GetTotalStaff());
}

TEST_F(StaffTest, AnOutfitShortensJobsAndItsSkillLastsThirtySeconds) {
    LobbyReception& worker = *Shown<LobbyReception>();
    SkinItem outfit;
    outfit.workEfficiency = 50;
    worker._SkinUsing = &outfit;
    // CalculateWorkEfficiencyBySkin changes its argument in place. The job is a copy here, and the
    // comma hands back its changed value: at 50 per cent, 6 seconds become 3.
    const auto secondsFor = [&](float job) { return worker.CalculateWorkEfficiencyBySkin(job), job; };
    EXPECT_FLOAT_EQ(secondsFor(6), 3);

    outfit.specialSkillChance = 100;
    EXPECT_FLOAT_EQ(secondsFor(6), 1);
    // With the chance at 0 no new skill can begin, so what still shortens the job must be the one
    // already running. It holds after 29 seconds and is gone after 31.
    outfit.specialSkillChance = 0;
    Pass(29);
    EXPECT_FLOAT_EQ(secondsFor(6), 1);
    Pass(2);
    EXPECT_FLOAT_EQ(secondsFor(6), 3);

    // Full efficiency takes away the whole job, and an order with no time left must still
    // complete, within a frame.
    outfit.workEfficiency = 100;
    worker.StartOrder(6);
    Frames(1);
    EXPECT_TRUE(worker.IsCompletedOrder());
}

TEST_F(StaffTest, ASleeperWakesAtATapOrWhenSleepIsSkipped) {
    Clock().dayInGame = 2;
    Chef& chef = *Shown<Chef>();
    const auto isAsleep = [&] { return IsIn<BaseStaffSleep>(chef); };
    ASSERT_TRUE(Await(isAsleep));
    EXPECT_EQ(Director()._EmployeeSleeping.size(), 1u);

    Tap(chef);
    EXPECT_TRUE(chef.IsEnableStartWork());
    EXPECT_TRUE(Director()._EmployeeSleeping.empty());

    // The tap ended the first sleep, so the chef has to fall asleep again before skipping can be
    // seen to wake it.
    ASSERT_TRUE(Await(isAsleep));
    Director().IsSkipSleep = true;
    Frames(1);
    EXPECT_FALSE(isAsleep());
}

TEST_F(StaffTest, AnIdleWaiterDozesFromTheSecondDayAndSleepsForTwoMinutes) {
    Open({RoomID::Table1});
    BaseStaff::PassedTutorialSleep();
    Waiter& waiter = *Shown<Waiter>();
    // Thousands of idle ticks, without the frames around them.
    const auto dozesOff = [&] {
        // Steps only the waiter and stops as soon as it sleeps. The limit lets the call end with
        // false on a day when it never dozes.
        for (int step = 0; step < 500'000 && !IsIn<BaseStaffSleep>(waiter); ++step) waiter.Step();
        return IsIn<BaseStaffSleep>(waiter);
    };
    // The sleep tutorial already counts as passed, so only the day is left to keep the waiter
    // awake.
    EXPECT_FALSE(dozesOff());

    Clock().dayInGame = 2;
    ASSERT_TRUE(dozesOff());
    // Brackets the two minutes: still asleep after 119 seconds, ready for work after 121.
    Pass(119);
    EXPECT_FALSE(waiter.IsEnableStartWork());
    Pass(2);
    EXPECT_TRUE(waiter.IsEnableStartWork());

    ASSERT_TRUE(dozesOff());
    Tap(waiter);
    EXPECT_TRUE(waiter.IsEnableStartWork());
}

TEST_F(StaffTest, WakingACleanerPaysOnlyWhenItIsTapped) {
    Open({RoomID::Clean});
    Cleaner& cleaner = *Shown<Cleaner>();
    const float cash = Player().GetCash();
    const float pay = Room(RoomID::Clean).GetTotalMoneyEarn();

    cleaner.StateMachine().ChangeState(BaseStaffSleep::Instance());
    Tap(cleaner);
    EXPECT_TRUE(cleaner.isFree);
    EXPECT_FLOAT_EQ(Player().GetCash(), cash + pay);

    // This sleep ends by closing instead of a tap. The cash must stay at one payment, and the
    // director's list of sleepers must be emptied all the same.
    cleaner.StateMachine().ChangeState(BaseStaffSleep::Instance());
    Close();
    Pass(1);
    EXPECT_TRUE(IsIn<StaffOurRestaurant>(cleaner));
    EXPECT_TRUE(Director()._EmployeeSleeping.empty());
    EXPECT_FLOAT_EQ(Player().GetCash(), cash + pay);
}

TEST_F(StaffTest, OnlyTheChosenWorkerChangesIntoAnOutfitAndBack) {
    // The test needs workers 0 and 1, so the hire comes before the chefs are collected.
    Room(RoomID::Kitchen).OnHireStaff();
    const std::vector<Chef*> chefs = Scenes::Root()->GetAllInChildren<Chef>();
    const auto worn = [&](int chef) { return std::string(chefs.at(chef)->_WorkObj->Get<Figure>()->Worn("body")); };
    const std::string plain = worn(0);
    SkinManager& outfits = *Player().skinManager;
    const SkinItem* outfit = outfits.GetListSkinConfigByStaffType(StaffID::Chef).back();

    outfits.UpdateSkin(outfit->id, 1);
    // Sent after the choice is recorded, so that workers who answer it look up the new outfit.
    EventManager::TriggerEvent(EventName::UpdateStaffSuit, StaffID::Chef);
    EXPECT_EQ(chefs[1]->_SkinUsing, outfit);
    EXPECT_NE(worn(1), plain);
    EXPECT_EQ(worn(0), plain);

    outfits.UnUseSkin(1, StaffID::Chef);
    EventManager::TriggerEvent(EventName::UpdateStaffSuit, StaffID::Chef);
    EXPECT_EQ(chefs[1]->_SkinUsing, nullptr);
    EXPECT_EQ(worn(1), plain);
}

TEST_F(StaffTest, ACleanerFinishesItsSpotBeforeGoingHomeAndIsBackInTheMorning) {
    Open({RoomID::Clean});
    Cleaner& cleaner = *Shown<Cleaner>();
    ASSERT_TRUE(Await([&] { return IsIn<StaffDoWork>(cleaner); }, 160));
    // Read while the spot is still being cleaned, so the later rise shows that the job was
    // finished and paid after closing.
    const float cash = Player().GetCash();
    Close();
    EXPECT_TRUE(IsIn<StaffDoWork>(cleaner));

    ASSERT_TRUE(Await([&] { return IsIn<StaffOurRestaurant>(cleaner); }));
    EXPECT_GT(Player().GetCash(), cash);
    Clock().SkipNight();
    EXPECT_TRUE(Await([&] { return IsIn<StaffDoWork>(cleaner); }));
    Chef& chef = *Shown<Chef>();
    EXPECT_TRUE(Await([&] { return chef.IsEnableStartWork(); }));
    EXPECT_LT(glm::distance(chef.node->WorldPosition(), chef.defaultPos()), 0.01f);
}

}  // namespace
}  // namespace velliora
