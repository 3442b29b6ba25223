#pragma once

namespace velliora {

/// The seven-day login cycle. It moves on once the day's reward is collected and the calendar day has changed.
class DailyRewardsManager {
public:
    static constexpr const char* strCollectedDay = "DailyGift_Collected_Day_";
    static constexpr int kDaysInCycle = 7;

    void LoadData();
    void Update() { CompareTime(); }

    /// The current day of the cycle, from 1.
    int GetDayPrefs() const;
    bool IsCollectedDay() const;
    void CollectNow();
    /// Pays the reward of day `index` and shows it.
    void ClaimReward(int index);

private:
    static constexpr const char* keyDay = "DailyRewardDay";
    /// Named so by the save format; it holds the day on which the current day began, as `ReadDay` reads it.
    static constexpr const char* keyDayOfYear = "DayOfYear";

    void StartCycle();
    void SaveDay(int day);
    void IncreaseDayPrefs();
    int GetDayBeganPrefs() const;
    void CompareTime();

    int dayPrefs = 1;
    int dayBegan = 0;  ///< The day on which the current day began.
};

}  // namespace velliora
