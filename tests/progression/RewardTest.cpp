/*
 * Tests the daily reward week and the reward room record on a profile that is saved and loaded
 * again, as a claim has to outlive the session. Daily() and Rooms() ask Player() on every call, so
 * no reference is held across a Reload(). After time moves, a frame runs before the day is read.
 */
#include "progression/cards/CardManager.h"
#include "progression/rewards/DailyRewardsData.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "progression/rewards/RewardRoomManager.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

constexpr double kDay = 86400;

class RewardTest : public ProfileTest {
protected:
    static DailyRewardsManager& Daily() { return *Player().dailyRewardManager; }
    static RewardRoomManager& Rooms() { return *Player()._RewardRoomManager; }

    static int AmountInAWeek(ItemType type) {
        int sum = 0;
        for (const DailyRewards& day : Config().dailyRewardConfig->rewards)
            sum += day.reward.type == type ? day.reward.amount : 0;
        return sum;
    }
};

TEST_F(RewardTest, EachDayPaysOnceEvenThroughAKillAndTheWeekStartsOver) {
    for (int day = 1; day <= 7; ++day) {
        ASSERT_EQ(Daily().GetDayPrefs(), day);
        ASSERT_FALSE(Daily().IsCollectedDay());
        Daily().CollectNow();
        Reload();
        Frames(1);
        // A second try after the reload must add nothing, or the sums below would exceed one
        // week's rewards.
        Daily().CollectNow();
        Skip(kDay);
        Frames(1);
    }
    EXPECT_EQ(Player().GetGem(), AmountInAWeek(ItemType::Gem));
    EXPECT_EQ(Player().GetTimeTravelTicket_1H(), AmountInAWeek(ItemType::TimeSkip_1H));
    EXPECT_FALSE(Player().cardManager->ownedCards.empty());
    EXPECT_EQ(Daily().GetDayPrefs(), 1);
    EXPECT_EQ(Settings::GetInt("DailyGift_Collected_Day_7", -1), 0);
}

TEST_F(RewardTest, AnUncollectedDayWaits) {
    Restart(5 * kDay);
    Frames(1);
    EXPECT_EQ(Daily().GetDayPrefs(), 1);
    // No more time passes after this claim: the date that changed while the reward waited moves
    // the day on.
    Daily().CollectNow();
    Frames(2);
    EXPECT_EQ(Daily().GetDayPrefs(), 2);
}

TEST_F(RewardTest, AStoredDayOutsideTheWeekIsClamped) {
    for (const auto& [stored, day] : {std::pair{-4, 1}, {99, 7}}) {
        Settings::SetInt("DailyRewardDay", stored);
        Reload();
        EXPECT_EQ(Daily().GetDayPrefs(), day);
        EXPECT_FALSE(Daily().IsCollectedDay());
    }
}

TEST_F(RewardTest, ANewDayIsALaterDateAndDamageBringsNone) {
    // 2030-01-07 is the seventh day of its year, and day 741,083 from the first that a date can hold.
    struct Case {
        int stored;
        bool isNewDay;
    };
    // Small values are days of the year, large ones counts of whole days. Today is 7, so 8 can
    // only come from an earlier year and is a new day; 741,082 is yesterday. Values out of range
    // and 0 bring none.
    for (const Case row : {Case{7, false}, Case{6, true}, Case{8, true}, Case{-5, false}, Case{0, false},
                           Case{741'083, false}, Case{741'082, true}, Case{2'000'000'000, false}}) {
        SCOPED_TRACE(row.stored);
        Settings::DeleteAll();
        Reload();
        Daily().CollectNow();
        Settings::SetInt("DayOfYear", row.stored);
        Reload();
        Frames(1);
        EXPECT_EQ(Daily().GetDayPrefs(), row.isNewDay ? 2 : 1);
    }

    // A year to the day later.
    Settings::DeleteAll();
    Reload();
    Daily().CollectNow();
    // The day of the year is 7 again, so the year must count as well.
    Restart(365 * kDay);
    Frames(1);
    EXPECT_EQ(Daily().GetDayPrefs(), 2);
}

TEST_F(RewardTest, ARoomStageIsRememberedForItsWorldAlone) {
    Rooms().CollectReward(RoomID::Table1, RewardRoomType::Stage_2);
    Rooms().CollectReward(RoomID::Table1, RewardRoomType::Stage_2);
    Reload();
    // One entry after two claims. Rooms and stages are saved as numbers, with Stage_2 as 1, so
    // renumbering them would misread old saves.
    EXPECT_EQ(Rooms().GetJsonData(), R"({"_RewardRooms":[{"roomID":1,"type":1,"world":1}]})");
    EXPECT_TRUE(Rooms().IsCollectReward(RoomID::Table1, RewardRoomType::Stage_2));
    EXPECT_FALSE(Rooms().IsCollectReward(RoomID::Table1, RewardRoomType::Stage_1));
    Player().ChangeSelectedWorld(2);
    EXPECT_FALSE(Rooms().IsCollectReward(RoomID::Table1, RewardRoomType::Stage_2));
}

}  // namespace
}  // namespace velliora
