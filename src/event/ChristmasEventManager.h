#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "event/EventDataAsset.h"
#include "foundation/profile/Ranges.h"

namespace velliora {

struct TimeSpan;

/// The player's progress on one mission.
struct ChristmasEventProcess {
    int missionID = 0;
    int currentProcess = 0;
    bool isClaimed = false;

    /// Notes `process` as the current progress, and says whether it meets the target.
    bool IsClaimable(int process);
    int GetTarget() const;

    void Fields(auto& field) {
        field("missionID", missionID);
        field("currentProcess", currentProcess, kCounts);
        field("isClaimed", isClaimed);
    }
};

/// Whether the Christmas event is due, running or over, and what the player has achieved in it.
/// It happens once for each save, whatever the calendar says.
class ChristmasEventManager {
public:
    static constexpr int Max_Free_Ads = 5;  ///< Free packs of customers in a day.
    static constexpr int Customer_Ads_Earn = 10;

    bool IsActive = false;  ///< False once the event is closed for good.
    std::vector<ChristmasEventProcess> missionStars;
    std::vector<ChristmasEventProcess> missionCustomers;
    int dayShowNotify = 0;
    int totalCustomer = 0;
    int gemEarned = 0;
    float cashEarned = 0;
    bool eventPassKeyUnlock = false;
    std::string strStartDate;  ///< Empty until the event is scheduled.
    int maxCutomerOffline = 0;
    int maxHoursOffline = 0;
    int Free_Customer_Ads_Watched = 0;

    void LoadData(EventID eventID);
    void SaveData();
    std::string GetJsonData() const;
    /// Fits the stored progress to the event's missions, unless the event is closed for good.
    void InitEvent();
    /// Wipes the progress and the event's world.
    void ResetData();
    /// A damaged record reads as the event closed for good: it could have been, and an event opened afresh would pay
    /// its missions a second time. The event's world is kept as it is.
    void TakeLeast();

    /// Reads how long after being scheduled the event starts.
    void GetRemoteEventTime();
    /// Anything but a whole number of minutes that the calendar can hold means the default.
    void SetWaitTime(std::string_view minutesText);
    /// Schedules the event, unless that has been done before.
    void TriggerIncomingEvent();
    /// Opens the summary of results.
    void CloseEvent();

    /// The event is running.
    bool IsHasEvent() const;
    /// The event is running, or starts within a day.
    bool IsInCommingEvent() const;
    /// The player is in the event's world.
    bool IsPlayingEvent() const;
    /// The event's missions and world.
    const EventData& GetEventData() const;
    /// The event's world.
    int GetRequireMapLevel() const;
    int GetStarRoomEvent() const;
    std::string RemainTimeToString() const;
    std::string RemainIncomingTimeToString() const;

    void IncreaseCustomerServe(int amount);
    void AddGemEarned(int value);
    void AddCashEarned(float value) { cashEarned += value; }
    /// Marks a mission claimed. Granting its reward is the caller's business.
    void OnClaimEvent(int missionID);
    int GetFreePacksLeft() const;
    /// Adds the customers of a free pack, and uses up one of the day's.
    void GrantFreePack();
    void ResetFreeAdsCustomer() { Free_Customer_Ads_Watched = 0; }

    void SetEventPassKey(bool unlock);
    bool GetEventPassKey() const { return eventPassKeyUnlock; }
    // What the key pass adds to the income rate and takes off the arrival interval; 0 without the pass.
    float KeyPassFinanceRate() const { return eventPassKeyUnlock ? keyPassFinanceRate : 0; }
    float KeyPassSpawnCustomerRate() const { return eventPassKeyUnlock ? keyPassSpawnCustomerRate : 0; }
    void SetKeyPassFinanceRate(float rate) { keyPassFinanceRate = rate; }
    void SetKeyPassSpawnCustomerRate(float rate) { keyPassSpawnCustomerRate = rate; }

    void Fields(auto& field) {
        field("IsActive", IsActive);
        field("missionStars", missionStars);
        field("missionCustomers", missionCustomers);
        field("dayShowNotify", dayShowNotify, kCounts);
        field("totalCustomer", totalCustomer, kCounts);
        field("gemEarned", gemEarned, kCounts);
        field("cashEarned", cashEarned, kStoredAmounts);
        field("eventPassKeyUnlock", eventPassKeyUnlock);
        field("strStartDate", strStartDate);
        field("maxCutomerOffline", maxCutomerOffline, kCounts);
        field("maxHoursOffline", maxHoursOffline, kCounts);
        field("Free_Customer_Ads_Watched", Free_Customer_Ads_Watched, Range<int>{0, Max_Free_Ads});
    }

private:
    static constexpr int eventTimeDay = 5;
    static constexpr int kDefaultWaitMinutes = 30;

    /// Negative before the start; nothing unless the event is scheduled and not closed for good.
    std::optional<TimeSpan> SinceStart() const;
    void CheckEndedEvent();

    EventID _EventID = EventID::Christmas;
    int incomeEventTime = kDefaultWaitMinutes;
    float keyPassFinanceRate = 0.5f;
    float keyPassSpawnCustomerRate = 0.3f;
};

/// The player's own.
ChristmasEventManager& ChristmasEvent();

}  // namespace velliora
