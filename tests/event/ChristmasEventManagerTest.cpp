/*
 * Drives the Christmas event through the profile that owns it, from its scheduling to its closing
 * for good. The tests trigger the event, move the clock with Skip or Restart, and then read the
 * event's state, its texts or its stored record. Because its start is stored as a date, they also
 * check that late launches, a clock set back and damaged records neither lose earned progress
 * early nor open the event again to pay twice.
 */
#include "event/ChristmasEventManager.h"

#include <algorithm>

#include "engine/data/Fields.h"
#include "engine/storage/Settings.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

constexpr double kDay = 86400;
// Seconds from the trigger to the start. It equals the default of 30 minutes that applies when no
// usable remote wait is set.
constexpr double kWait = 1800;

class ChristmasEventTest : public ProfileTest {
protected:
    // Looks the manager up anew at each call, so no test holds a reference to it across a Restart
    // or ReloadWith.
    static ChristmasEventManager& Event() { return *Player().christmasEventManager; }
};

TEST_F(ChristmasEventTest, IsScheduledOnceAndRunsFiveDays) {
    EXPECT_FALSE(Event().IsInCommingEvent());
    Event().TriggerIncomingEvent();
    Restart(55);
    // A second trigger must not begin the wait again. Of 1800 seconds 55 have gone, so 1745
    // remain, which reads 29m 05s; a new schedule would show the full half hour.
    Event().TriggerIncomingEvent();
    EXPECT_TRUE(Event().IsInCommingEvent());
    EXPECT_FALSE(Event().IsHasEvent());
    EXPECT_EQ(Event().RemainIncomingTimeToString(), "0h 29m 05s ");

    Skip(kWait - 55);
    EXPECT_TRUE(Event().IsHasEvent());
    EXPECT_EQ(Event().RemainTimeToString(), "5d 00h 00m");
    // Leaves 3548 seconds of the five days, which is 59 minutes and 8 seconds. The text drops days
    // and hours once they are zero.
    Skip(5 * kDay - 3548);
    EXPECT_EQ(Event().RemainTimeToString(), "59m 08s");
    Skip(3548);
    // At the very second of the end the event no longer runs but still counts as scheduled. One
    // second later both are false.
    EXPECT_FALSE(Event().IsHasEvent());
    EXPECT_TRUE(Event().IsInCommingEvent());
    Skip(1);
    EXPECT_FALSE(Event().IsInCommingEvent());
}

TEST_F(ChristmasEventTest, ProgressLastsUntilADayAfterTheEnd) {
    Event().TriggerIncomingEvent();
    Skip(kWait);
    Player().ChangeSelectedWorld(kChristmasWorld);
    Player().IncreaseCustomerServe(15);
    Player().AddCash(500);
    EXPECT_TRUE(Event().missionCustomers.at(0).IsClaimable(Event().totalCustomer));
    EXPECT_FALSE(Event().missionCustomers.at(1).IsClaimable(Event().totalCustomer));
    // The argument is a mission's id, which counts from 1: claiming 1 marks the entry at index 0.
    Event().OnClaimEvent(1);
    Event().SetEventPassKey(true);

    // The clock stood at the start of the event, so six days are its five days and the one day of
    // grace. This is the last moment at which progress is still there.
    Restart(6 * kDay);
    EXPECT_EQ(Event().totalCustomer, 15);
    EXPECT_TRUE(Event().missionCustomers.at(0).isClaimed);

    Restart(1);
    // One second past the grace the world is back at its first cash and the missions and counts
    // are emptied. The start date and the pass key stay, and the trigger below schedules nothing
    // new.
    EXPECT_EQ(Player().GetCash(), 2000);
    EXPECT_EQ(Event().GetJsonData(),
              R"({"IsActive":false,"missionStars":[],"missionCustomers":[],"dayShowNotify":0,"totalCustomer":0,)"
              R"("gemEarned":0,"cashEarned":0,"eventPassKeyUnlock":true,"strStartDate":"2030-01-07T12:30:00",)"
              R"("maxCutomerOffline":0,"maxHoursOffline":0,"Free_Customer_Ads_Watched":0})");
    Event().TriggerIncomingEvent();
    EXPECT_FALSE(Event().IsInCommingEvent());

    // Closed for good by its own record, even once the clock's record no longer tells how late it was.
    Skip(-4 * kDay);
    // The clock now stands two days and one second after the old start, inside the five days. The
    // date alone would call the event running, so the record itself has to say that it is closed.
    ReloadWith("CustomTimeManager", "{}");
    EXPECT_FALSE(Event().IsInCommingEvent());
    EXPECT_THAT(Saved("SpecialEventManagerSave"), testing::HasSubstr(R"("missionCustomers":[])"));
}

TEST_F(ChristmasEventTest, ADamagedRecordIsFittedToTheMissions) {
    ChristmasEventManager stored;
    stored.IsActive = true;
    stored.strStartDate = "?";
    stored.totalCustomer = 12;
    // Thirty entries are stored for twenty missions: an unknown id, mission 1, and mission 2
    // repeated, all claimed. Loading gives one entry per mission. Mission 2 comes back unclaimed:
    // its target lies above 15, as the test before shows, and only 12 customers are stored.
    stored.missionCustomers = {{99, 0, true}, {1, 0, true}};
    stored.missionCustomers.resize(30, {2, 0, true});
    ReloadWith("SpecialEventManagerSave", ToJson(stored));

    ASSERT_EQ(Event().missionCustomers.size(), 20u);
    EXPECT_TRUE(Event().missionCustomers[0].isClaimed);
    EXPECT_FALSE(Event().missionCustomers[1].isClaimed);
    EXPECT_EQ(Event().missionCustomers[19].GetTarget(), 3000);
    Event().TriggerIncomingEvent();
    EXPECT_TRUE(Event().IsInCommingEvent());

    // An event that has ended keeps its start when it closes: damage to that start does not open it once more.
    stored.IsActive = false;
    ReloadWith("SpecialEventManagerSave", ToJson(stored));
    Event().TriggerIncomingEvent();
    Skip(kWait);
    EXPECT_FALSE(Event().IsInCommingEvent());
    Restart();
    Event().TriggerIncomingEvent();
    Skip(kWait);
    EXPECT_FALSE(Event().IsInCommingEvent()) << "closed only until the next launch";
}

// A record that cannot be read may have held an event long over: it never opens a second event whose missions pay
// again, and the damaged text is kept.
TEST_F(ChristmasEventTest, ADamagedRecordOpensNoSecondEvent) {
    for (const char* damaged : {"junk", "{}", R"({"IsActive": "yes", "strStartDate": ""})"}) {
        SCOPED_TRACE(damaged);
        // Removed in each round, so that the copy checked below can come only from this round's
        // damage.
        Settings::DeleteKey("SpecialEventManagerSave.damaged");
        // Active with no start is the state from which a trigger can schedule, whatever the round
        // before left behind.
        Event().IsActive = true;
        Event().strStartDate.clear();
        Restart();
        Event().TriggerIncomingEvent();
        Skip(kWait);
        Player().ChangeSelectedWorld(kChristmasWorld);
        Player().IncreaseCustomerServe(15);
        Event().OnClaimEvent(1);
        Player().SaveData();

        ReloadWith("SpecialEventManagerSave", damaged);
        EXPECT_EQ(Settings::GetString("SpecialEventManagerSave.damaged"), damaged);
        Event().TriggerIncomingEvent();
        Skip(kWait);
        Player().IncreaseCustomerServe(15);
        EXPECT_FALSE(Event().IsInCommingEvent());
        // No mission may be both reached and unclaimed, since that is one the player could be paid
        // for a second time.
        EXPECT_TRUE(std::ranges::none_of(Event().missionCustomers, [](const ChristmasEventProcess& mission) {
            return !mission.isClaimed && mission.GetTarget() <= Event().totalCustomer;
        })) << Saved("SpecialEventManagerSave");
        Restart();
        EXPECT_FALSE(Event().IsInCommingEvent()) << "closed for good";
        Player().ChangeSelectedWorld(kFirstWorld);
    }
}

TEST_F(ChristmasEventTest, OnlyAUsableRemoteWaitReplacesTheDefault) {
    const std::pair<const char*, int> cases[] = {{"45", 45},          {"", 30},           {"4.5", 30}, {"soon", 30},
                                                 {"99999999999", 30}, {"-2000000000", 30}};
    for (const auto& [text, minutes] : cases) {
        // A trigger leaves an existing start alone, so it is cleared before each case. Text that
        // is empty, fractional, not a number, too large for an int or far below zero gives the
        // default 30 minutes.
        Event().strStartDate.clear();
        Event().SetWaitTime(text);
        Event().TriggerIncomingEvent();
        EXPECT_EQ(Event().strStartDate, (now + TimeSpan::FromMinutes(minutes)).ToString()) << text;
    }
}

}  // namespace
}  // namespace velliora
