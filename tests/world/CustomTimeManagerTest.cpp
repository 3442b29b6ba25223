#include "world/CustomTimeManager.h"

#include "engine/time/Time.h"
#include "event/ChristmasEventManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/PlayerData.h"
#include "progression/research/ResearchManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

class ClockTest : public ProfileTest {
protected:
    static CustomTimeManager& Clock() { return *Player().timeManager; }

    void ReturnAfter(double seconds, int day, int hours, int minutes) {
        CustomTimeManager stored;
        stored.dayInGame = day;
        stored.hours = hours;
        stored.minutes = minutes;
        stored.trueDateOff = stored.trueDateOff_Christmas = now;
        Skip(seconds);
        ReloadWith("CustomTimeManager", ToJson(stored));
    }
    /// Returns how many real seconds that took.
    float RunUntil(const std::string& time) {
        int frames = 0;
        for (; Clock().ToString() != time && frames < 100'000; ++frames) {
            Frames(1);
            Clock().Update();
        }
        return static_cast<float>(frames) * kFrame;
    }
};

TEST_F(ClockTest, StartsAtSevenAndCatchesUpAnHourForEachMinuteAway) {
    EXPECT_EQ(Clock().ToString(), "07:00");
    EXPECT_EQ(Clock().dayInGame, 1);

    struct Case {
        double away;
        std::string time;
        int day, counted;
    };
    // Whole hours carried, and the minute within the hour; a device's clock behind adds nothing.
    for (const Case& row : {Case{12'030, "06:45", 13, 3600}, Case{50, "23:05", 4, 50}, Case{599, "08:14", 5, 599},
                            Case{-600, "22:15", 4, 0}, Case{-613, "22:15", 4, 0}, Case{-45, "22:15", 4, 0}}) {
        ReturnAfter(row.away, 4, 22, 15);
        EXPECT_EQ(Clock().ToString(), row.time);
        EXPECT_EQ(Clock().dayInGame, row.day);
        EXPECT_EQ(Clock().GetOfflineTime(), row.counted);
    }

    ReturnAfter(93'900, 1, 7, 0);
    EXPECT_EQ(Clock().FormatOfflineTimeToString(), "1d 02h 05m");
    ReturnAfter(4e9, 1, 7, 0);
    EXPECT_EQ(Clock().GetOfflineTimeExactly(), std::numeric_limits<int>::max());
}

TEST_F(ClockTest, AnUnreadableDateIsNoAbsenceAndKeepsTheDay) {
    ReloadWith("CustomTimeManager", R"({"dayInGame": 9, "hours": 15, "minutes": 30, "trueDateOff": "soon"})");
    EXPECT_EQ(Clock().GetOfflineTimeExactly(), 0);
    EXPECT_EQ(Clock().dayInGame, 9);
    EXPECT_EQ(Clock().ToString(), "15:30");
}

TEST_F(ClockTest, ASaveWithoutTheLatestMomentTakesTheLatestOfItsDates) {
    // A clock set back a day in a restaurant, and the event played half an hour ago.
    const std::string restaurant = (now - TimeSpan::FromDays(1)).ToString();
    const std::string event = (now - TimeSpan::FromMinutes(30)).ToString();
    ReloadWith("CustomTimeManager", R"({"dayInGame":4,"hours":10,"minutes":0,"trueDateOff":")" + restaurant +
                                        R"(","trueDateOff_Christmas":")" + event +
                                        R"(","IsFastNight":false,"DayRealPlayed":3})");
    EXPECT_EQ(Clock().GetOfflineTime(), 1800);
    EXPECT_EQ(Clock().dayInGame, 5);
    RunUntil("16:01");
    EXPECT_EQ(Clock().DayRealPlayed, 3) << "today was played already";
}

TEST_F(ClockTest, PaysByDayClosesAtMidnightAndRunsFasterAtNight) {
    ReturnAfter(0, 1, 22, 59);
    std::vector<std::string> raised;
    const Object listener;
    EventManager::AddListener(EventName::PayCashPerHour, &listener,
                              [&] { raised.push_back("pay " + Clock().ToString()); });
    EventManager::AddListener(EventName::CloseRestaurant, &listener,
                              [&] { raised.push_back("close " + Clock().ToString()); });

    RunUntil("23:00");
    Time::SetScale(1.4f);
    // Whole frames at 60 a second: an hour of the day in 40 s, of the night in 24 s. The fast night's 7.5 frames a
    // minute take 8, since a frame passes one game minute at most.
    EXPECT_NEAR(RunUntil("00:00"), 40, 0.001);
    EXPECT_NEAR(RunUntil("01:00"), 24, 0.001);
    Clock().FastNight();
    EXPECT_NEAR(RunUntil("02:00"), 8, 0.001);
    RunUntil("06:09");
    EXPECT_FALSE(Clock().IsOffRestaurant() || Clock().IsAcceptCustomer());
    RunUntil("06:10");
    EXPECT_TRUE(Clock().IsAcceptCustomer());
    EXPECT_EQ(raised, (std::vector<std::string>{"pay 23:00", "close 00:00", "pay 06:00"}));
    EXPECT_EQ(Clock().dayInGame, 2);
}

TEST_F(ClockTest, TwoMinutesOfTheDayPassThreeHours) {
    ReturnAfter(0, 1, 7, 0);
    RunUntil("07:01");
    for (int frame = 0; frame < 120 * 60; ++frame) {
        Frames(1);
        Clock().Update();
    }
    EXPECT_EQ(Clock().ToString(), "10:01");
}

TEST_F(ClockTest, TheDaysFreeAdsComeBackOnlyOnADatePastTheLatestMomentSeen) {
    constexpr double kDay = 86'400;
    ReturnAfter(0, 1, 7, 0);
    PlayerData& player = Player();
    ChristmasEventManager& event = *player.christmasEventManager;
    // In the event's world, where its own free ads are counted too.
    player.selectedWorld = event.GetRequireMapLevel();
    RunUntil("07:01");

    struct Move {
        double seconds;
        bool isNewDay;
    };
    // From noon: a day back, to a minute before the latest moment seen, a minute past it, and the next day.
    for (const Move move : {Move{-kDay, false}, Move{kDay - 60, false}, Move{120, false}, Move{kDay, true}}) {
        player.ResourceSave.WatchedFreeGemAds();
        player.researchManager->Free_Customer_Ads_Watched = 5;
        event.Free_Customer_Ads_Watched = 3;
        const int daysPlayed = Clock().DayRealPlayed;
        Skip(move.seconds);
        Frames(1);
        Clock().Update();
        SCOPED_TRACE(testing::Message() << "at " << now.ToString());
        EXPECT_EQ(player.ResourceSave.IsWatchedFreeGemAds(), !move.isNewDay);
        EXPECT_EQ(player.researchManager->Free_Customer_Ads_Watched, move.isNewDay ? 0 : 5);
        EXPECT_EQ(event.Free_Customer_Ads_Watched, move.isNewDay ? 0 : 3);
        EXPECT_EQ(Clock().DayRealPlayed, daysPlayed + (move.isNewDay ? 1 : 0));
    }
}

TEST_F(ClockTest, TimeRunsInPlayWhileTheDevicesClockIsBehind) {
    ReturnAfter(0, 1, 7, 0);
    RunUntil("07:01");
    const DateTime seen = Clock().Now();
    Skip(-3600);
    for (int frame = 0; frame < 600; ++frame) {
        Frames(1);
        Clock().Update();
    }
    // Ten seconds of play on from the latest moment seen, to the frame's rounding, though the device's clock is behind.
    EXPECT_NEAR((Clock().Now() - seen).TotalSeconds(), 10, 0.01);
    // Once the device's clock is past it again, that clock holds.
    Skip(3600);
    Frames(1);
    Clock().Update();
    EXPECT_EQ(Clock().Now(), now);
}

TEST_F(ClockTest, CountsOneRealDayHoweverManyHavePassed) {
    ReturnAfter(3 * 86'400, 1, 7, 0);
    Player().ResourceSave.WatchedFreeGemAds();
    RunUntil("07:02");
    EXPECT_EQ(Clock().DayRealPlayed, 2);
    EXPECT_FALSE(Player().ResourceSave.IsWatchedFreeGemAds());
}

}  // namespace
}  // namespace velliora
