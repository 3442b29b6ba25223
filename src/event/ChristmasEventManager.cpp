/*
 * Keeps the player's one Christmas event: its schedule, its mission progress and its claims. The
 * state rests on IsActive and strStartDate: active without a start is waiting to be scheduled,
 * active with a start is coming, running or just over, and inactive with a start is closed for
 * good. SinceStart turns the two into an elapsed time that the queries and countdowns are built
 * on. LoadData comes first, then the wait time is set, and only then does TriggerIncomingEvent fix
 * the start. Some changes are saved at once, while others stay in memory until SaveData is called.
 */
#include "event/ChristmasEventManager.h"

#include <algorithm>
#include <climits>

#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"
#include "engine/time/DateTime.h"
#include "foundation/numbers/TimeUtil.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"
#include "services/remote/Keys.h"
#include "services/remote/TovelFirebaseManager.h"
#include "ui/UIManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {
namespace {

constexpr const char* kKey = "SpecialEventManagerSave";
/// How long the progress outlives the event.
constexpr int kGraceDays = 1;

const EventData& EventOf(EventID id) {
    return *ProfileManager::Config().eventDataConfig->GetEventData(id);
}

/// Gives each mission one entry, matched by position. A claim stands only while `progress` still meets its target.
void FitToMissions(std::vector<ChristmasEventProcess>& entries, const std::vector<MissionTarget>& missions,
                   int progress) {
    // Strangers go first, so that they cannot lend their claim to a mission. With missions 1, 2, 3
    // and entries 1, 2, 9, the entry for 9 is dropped and 3 gets a fresh, unclaimed one.
    std::erase_if(entries, [&](const ChristmasEventProcess& entry) {
        return !FindBy(missions, &MissionTarget::missionID, entry.missionID);
    });
    entries.resize(missions.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        entries[i].missionID = missions[i].missionID;
        // The target is looked up by missionID, so this must follow the assignment above. A claim
        // on a target of 50 is lifted when progress is only 40.
        if (entries[i].isClaimed) entries[i].isClaimed = entries[i].IsClaimable(progress);
    }
}

std::string DaysHoursMinutes(TimeSpan span) {
    return FormatText("{0}d {1}h {2}m", span.Days(), FormatPadded(span.Hours(), 2), FormatPadded(span.Minutes(), 2));
}

}  // namespace

ChristmasEventManager& ChristmasEvent() {
    return *ProfileManager::PlayerData().christmasEventManager;
}

bool ChristmasEventProcess::IsClaimable(int process) {
    currentProcess = process;
    return process >= GetTarget();
}

int ChristmasEventProcess::GetTarget() const {
    const MissionTarget* mission = EventOf(EventID::Christmas).GetMissionByID(missionID);
    // A mission that the event does not have gets a target that is practically out of reach.
    return mission ? mission->checkPoint : INT_MAX;
}

void ChristmasEventManager::LoadData(EventID eventID) {
    _EventID = eventID;
    LoadRecord(kKey, *this);
    // These start from zero at each load, whatever was stored.
    dayShowNotify = maxCutomerOffline = maxHoursOffline = 0;
    // Only an event that has ended is stored inactive with a start. It stays closed for good, whatever the device's
    // clock says later, and even if its start is damaged: it never opens afresh with missions that pay once more.
    IsActive = IsActive || strStartDate.empty();
    // An active event whose start cannot be read counts as not yet scheduled, and
    // TriggerIncomingEvent may date it again.
    if (IsActive && !DateTime::Parse(strStartDate)) strStartDate.clear();
    InitEvent();
    CheckEndedEvent();
}

void ChristmasEventManager::SaveData() {
    SaveRecord(kKey, *this);
}

std::string ChristmasEventManager::GetJsonData() const {
    // The text as last stored; changes since the last save are not in it.
    return Settings::GetString(kKey);
}

void ChristmasEventManager::InitEvent() {
    incomeEventTime = kDefaultWaitMinutes;
    // A closed event keeps its lists as they are, so no missions come back to be claimed.
    if (!IsActive) return;
    FitToMissions(missionStars, EventOf(_EventID).missionStars, GetStarRoomEvent());
    FitToMissions(missionCustomers, EventOf(_EventID).missionCustomers, totalCustomer);
}

void ChristmasEventManager::CheckEndedEvent() {
    const auto elapsed = SinceStart();
    // Five days of event and one of grace: at exactly six days the progress is still kept, and
    // past that it is wiped.
    if (!elapsed || *elapsed <= TimeSpan::FromDays(eventTimeDay + kGraceDays)) return;
    // Must precede ResetData, which saves the record; otherwise the event would be stored as still
    // active.
    IsActive = false;
    ResetData();
}

void ChristmasEventManager::TakeLeast() {
    IsActive = false;
    missionStars.clear();
    missionCustomers.clear();
    totalCustomer = gemEarned = 0;
    cashEarned = 0;
    eventPassKeyUnlock = false;
    // Leaves no free packs, as GetFreePacksLeft then gives 0.
    Free_Customer_Ads_Watched = Max_Free_Ads;
    // Any start that can be read keeps a closed event closed.
    strStartDate = GameNow().ToString();
}

void ChristmasEventManager::ResetData() {
    // strStartDate is deliberately left alone here: LoadData reopens an inactive event that has no
    // start.
    missionStars.clear();
    missionCustomers.clear();
    totalCustomer = 0;
    gemEarned = 0;
    cashEarned = 0;
    SaveData();
    ProfileManager::PlayerData().ResetEvent();
}

void ChristmasEventManager::GetRemoteEventTime() {
    const TovelFirebaseManager* remote = TovelFirebaseManager::Instance;
    // InitEvent puts the default wait back, so this has effect only after loading and before the
    // event is scheduled. A start that is already set does not move.
    SetWaitTime(remote ? remote->GetConfigValue(Tovel::Keys::key_remote_christmas_wait_time).StringValue() : "");
}

void ChristmasEventManager::SetWaitTime(std::string_view minutesText) {
    incomeEventTime = kDefaultWaitMinutes;
    const auto minutes = ParseInt(minutesText);
    if (!minutes) return;
    const DateTime start = GameNow() + TimeSpan::FromMinutes(*minutes);
    // Strict at both ends, so a start that lands on either limit of the calendar is refused and
    // the default of 30 minutes stays.
    if (start > DateTime::Min() && start < DateTime::Max()) incomeEventTime = *minutes;
}

void ChristmasEventManager::TriggerIncomingEvent() {
    // The start lies in the future, so SinceStart is negative until the wait is over. The test for
    // an empty start makes repeated calls harmless.
    if (IsActive && strStartDate.empty())
        strStartDate = (GameNow() + TimeSpan::FromMinutes(incomeEventTime)).ToString();
}

void ChristmasEventManager::CloseEvent() {
    UIManager::instance->ShowPanelViewProcess();
}

std::optional<TimeSpan> ChristmasEventManager::SinceStart() const {
    const auto start = DateTime::Parse(strStartDate);
    return IsActive && start ? std::optional(GameNow() - *start) : std::nullopt;
}

bool ChristmasEventManager::IsHasEvent() const {
    const auto elapsed = SinceStart();
    // The end is exclusive. From day five until the grace runs out the event no longer runs, yet
    // its progress is still there.
    return elapsed && *elapsed >= TimeSpan{} && *elapsed < TimeSpan::FromDays(eventTimeDay);
}

bool ChristmasEventManager::IsInCommingEvent() const {
    const auto elapsed = SinceStart();
    return elapsed && *elapsed >= TimeSpan::FromDays(-1) && *elapsed <= TimeSpan::FromDays(eventTimeDay);
}

bool ChristmasEventManager::IsPlayingEvent() const {
    return ProfileManager::PlayerData().selectedWorld == GetRequireMapLevel();
}

const EventData& ChristmasEventManager::GetEventData() const {
    return EventOf(_EventID);
}

int ChristmasEventManager::GetRequireMapLevel() const {
    return EventOf(_EventID).selectedWorld;
}

int ChristmasEventManager::GetStarRoomEvent() const {
    return ProfileManager::PlayerData().GetStarWorld(GetRequireMapLevel());
}

std::string ChristmasEventManager::RemainTimeToString() const {
    const TimeSpan length = TimeSpan::FromDays(eventTimeDay);
    // Without a start, the whole length counts as elapsed and nothing is left. After 2 days, 3
    // hours and 30 minutes, the result is "2d 20h 30m".
    const TimeSpan left = length - SinceStart().value_or(length);
    if (left.TotalDays() >= 1) return DaysHoursMinutes(left);
    if (left.TotalHours() >= 1) return FormatText("{0}h {1}m", left.Hours(), FormatPadded(left.Minutes(), 2));
    return FormatText("{0}m {1}s", left.Minutes(), FormatPadded(left.Seconds(), 2));
}

std::string ChristmasEventManager::RemainIncomingTimeToString() const {
    // Flips the sign, as the elapsed time is negative before the start. An event that is not
    // scheduled counts as zero time left.
    const TimeSpan left = TimeSpan{} - SinceStart().value_or(TimeSpan{});
    if (left.Days() > 0) return DaysHoursMinutes(left) + " ";
    return TimeUtil::RemainTimeToString(static_cast<float>(left.TotalSeconds())) + " ";
}

void ChristmasEventManager::IncreaseCustomerServe(int amount) {
    // Sticks at the limit of int rather than wrapping to a negative count.
    totalCustomer = SaturatingAdd(totalCustomer, amount);
}

void ChristmasEventManager::AddGemEarned(int value) {
    gemEarned = SaturatingAdd(gemEarned, value);
}

void ChristmasEventManager::OnClaimEvent(int missionID) {
    // Both lists are searched to the end, so an ID found in each is marked in each. Whether the
    // target was met is not checked here.
    for (auto* entries : {&missionStars, &missionCustomers}) {
        for (ChristmasEventProcess& entry : *entries) {
            if (entry.missionID == missionID) entry.isClaimed = true;
        }
    }
    // Stored at once, so that a claim survives a restart.
    SaveData();
}

int ChristmasEventManager::GetFreePacksLeft() const {
    // Capped so that the result cannot go negative: 2 watched leaves 3, and 7 watched leaves 0.
    return Max_Free_Ads - std::min(Free_Customer_Ads_Watched, Max_Free_Ads);
}

void ChristmasEventManager::GrantFreePack() {
    // The daily limit is not applied here: a sixth call still counts and adds customers.
    ++Free_Customer_Ads_Watched;
    IncreaseCustomerServe(Customer_Ads_Earn);
}

void ChristmasEventManager::SetEventPassKey(bool unlock) {
    eventPassKeyUnlock = unlock;
    SaveData();
}

}  // namespace velliora
