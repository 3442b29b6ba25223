/*
 * Drives a restaurant scene from load to exit: it takes its managers from the profile, finds and
 * loads the rooms, then advances the clock, guests and cars frame by frame. OnCreate has to finish
 * before OnFirstFrame, which needs the loaded rooms to work out staff, rates and offline pay.
 * Building a room raises events that come back through the listeners set in OnCreate to refresh
 * staff lists and salaries. IsPauseGame is the shared stop switch: a reload or a journey to
 * another world sets it, and Step does nothing while it is set.
 */
#include "world/director/GameManager.h"

#include <algorithm>

#include "agents/customer/Customer.h"
#include "agents/staff/StaffID.h"
#include "engine/core/Device.h"
#include "engine/input/Input.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Scripting.h"
#include "engine/storage/Settings.h"
#include "event/ChristmasEventManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/QuestSave.h"
#include "foundation/sound/SoundManager.h"
#include "progression/quests/QuestHelperUI.h"
#include "progression/tutorials/Tutorials.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "ui/UIManager.h"
#include "world/CustomTimeManager.h"
#include "world/director/Screen.h"
#include "world/managers/AllRoomManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(GameManager);

namespace {

constexpr float kSkipSleepSeconds = 1800;
constexpr double kMinutesAwayToCatchUp = 2;
constexpr double kHoursBetweenRatePrompts = 4;
constexpr const char* kRatedKey = "RateGame";
constexpr const char* kLastRatePromptKey = "LastTimeShowRate";

/// The staff who start work when a room is built.
constexpr std::pair<RoomID, StaffID> kStaffOfRoom[] = {
    {RoomID::Table1, StaffID::Waiter},
    {RoomID::Clean, StaffID::Cleaner},
    {RoomID::Bar, StaffID::Bartender},
    {RoomID::CoffeeRoom, StaffID::Barista},
};

// Matches by address, not by value. An entry that is not in the list leaves it unchanged, and of
// two equal entries only the earlier goes, so each registration needs its own removal.
template <class T>
void RemoveFirst(std::vector<Ref<T>>& list, const T& entry) {
    const auto found = std::ranges::find(list, &entry, &Ref<T>::Get);
    if (found != list.end()) list.erase(found);
}

}  // namespace

// RoomDirectory and CardRates come first in the class's base list, so they are built before the
// bases that keep references to them. The casts in the last two are needed because a lone *this
// would fit the copy constructor as well as the intended one.
GameManager::GameManager()
    : Economy(*this, *this),
      ProfitEstimates(*this, *this),
      Arrivals(*this, *this),
      RoomPicker(static_cast<const RoomDirectory&>(*this)),
      RewardDispatcher(static_cast<CardRates&>(*this)) {}

void GameManager::Bind(FieldReader& field) {
    field.Required("buildData", buildData);
    field("objCashTipClean", objCashTipClean);
    field("emoji_sad", emoji_sad);
    field("emoji_funny", emoji_funny);
    field("emoji_angry", emoji_angry);
    BindStreet(field);
}

void GameManager::OnCreate() {
    instance = this;
    PlayerData& player = ProfileManager::PlayerData();
    timeManager = player.timeManager.get();
    boostManager = player.adBoostManager.get();
    marketingManager = player.marketingManager.get();
    cardManager = player.cardManager.get();
    negotiationManager = &player.GetNegotiationManager();
    _ChristmasEventManager = player.christmasEventManager.get();
    // Before the rooms load, which may schedule the event.
    _ChristmasEventManager->GetRemoteEventTime();

    FindRooms(*Scenes::Root());
    LoadRoom();
    player.QuestSave->SettleLostClaims(player.GetSelectedWorld());
    LoadRoomCostServer();

    // Listening starts after the rooms are loaded, so an event raised while they load does not
    // reach these handlers.
    EventManager::AddListener(EventName::UpdateStaff, this, &GameManager::UpdateStaffByID);
    EventManager::AddListener(EventName::PayCashPerHour, this, &GameManager::PayCashPerHour);
    EventManager::AddListener(EventName::UpgradeCard, this, &GameManager::LoadCardRate);
    EventManager::AddListener(EventName::CloseRestaurant, this, &GameManager::CloseRestaurant);
}

void GameManager::OnFirstFrame() {
    // A time away measured while no restaurant ran, as when the game came back from the background in the loading
    // scene, is caught up as a launch catches it up, ahead of the offline profit that it pays.
    if (!IsStoryRunning()) timeManager->CatchUp();
    AllRoomManager::instance->UpdateStaffListAll();
    // The rates have to be copied before the offline profit, which is multiplied by financeRate
    // from the same CardRates.
    LoadCardRate();
    CalculateProfitOffline();
    UpdateStarProcess();
}

void GameManager::Step() {
    if (IsPauseGame) return;
    if (Device::Info().isDevelopmentBuild && Input::KeyDown(Key::Delete)) return ProfileManager::Instance().ClearData();

    // A story stops the clock, the guests and the free cash timer, while PickRoom below still
    // runs.
    if (!IsStoryRunning()) {
        cashRateTime += Time::Delta();
        timeManager->Update();
        FillCustomerOnStart();
        UpdateCustomerAndCar();
        UpdateFamousKOLCar();
        UpdateTimeSleep();
    }
    PickRoom();
}

void GameManager::OnPause(bool paused) {
    if (paused) {
        timeManager->SaveData();
        lastPauseTime = DateTime::Now();
        return;
    }
    TakeTimeAway();
    // The restaurant runs from this moment, as it would from its next frame: a save made before that frame holds the
    // absence as over, and its pay with it. A scene that starts afresh pays the absence in its own first frame.
    if (!IsPauseGame && !IsStoryRunning()) timeManager->RunNow();
}

void GameManager::TakeTimeAway() {
    // An absence of 1.9 minutes is ignored here and one of exactly 2 goes on.
    if ((DateTime::Now() - lastPauseTime).TotalMinutes() < kMinutesAwayToCatchUp) return;
    if (IsStoryRunning() || (Tutorials::instance && Tutorials::instance->IsActiveOnScene())) return;

    // The profile has measured the time away, and its timers have taken it.
    timeManager->CatchUp();
    // The absence skipped closing time, so at night the restaurant starts afresh, empty.
    timeManager->IsOffRestaurant() ? ReloadGame() : CalculateProfitOffline();
}

void GameManager::BuildRoom(RoomID buildTarget, int /*GroupID*/) {
    IRoomController* room = GetRoom(buildTarget);
    // A room that the world lacks or that is open already is not unlocked again, yet the star,
    // quest and analytics steps below run all the same.
    if (room && !IsOpen(buildTarget)) {
        UnlockRoom(*room);
        if (buildTarget != RoomID::ConveyorRoom) room->TriggerQuestWhenUnlock();
        AfterBuilding(buildTarget);
    }

    UpdateStarProcess();
    if (QuestHelperUI::instance) QuestHelperUI::instance->TriggerQuestBuildRoom(buildTarget);
    if (TovelAnalyticsManager::instance) {
        TovelAnalyticsManager::instance->TrackUnlockRoom(buildTarget, ProfileManager::PlayerData().GetSelectedWorld());
    }
}

void GameManager::AfterBuilding(RoomID built) {
    if (built == RoomID::Table2) _ChristmasEventManager->TriggerIncomingEvent();
    if (built == RoomID::Clean) EventManager::TriggerEvent(EventName::UnlockCleanRoom);
    // For Bar this raises UpdateStaff with Bartender; the listener set in OnCreate passes it to
    // UpdateStaffByID, which refreshes that staff list and then the salaries. A room without a row
    // raises nothing here.
    for (const auto& [room, staff] : kStaffOfRoom) {
        if (room == built) EventManager::TriggerEvent(EventName::UpdateStaff, staff);
    }
    if (IsBigTable(built) || IsVIPRoom(built) || built == RoomID::Bar || built == RoomID::CoffeeRoom)
        CheckShowRatePopup();
}

void GameManager::LoadCardRate() {
    CopyRatesFrom(*cardManager);
    CalculateSalaryPerHour();
}

void GameManager::UpdateStaffByID(StaffID staffID) {
    AllRoomManager::instance->UpdateStaffList(staffID);
    CalculateSalaryPerHour();
}

void GameManager::UpdateTimeSleep() {
    if (!IsSkipSleep) return;
    // Adds up frame time, so only frames in which Step gets this far count towards the 1800
    // seconds; a pause or a story holds the count.
    deltaTimeSleep += Time::Delta();
    if (deltaTimeSleep < kSkipSleepSeconds) return;
    IsSkipSleep = false;
    deltaTimeSleep = 0;
}

void GameManager::CloseRestaurant() {
    // The member list is emptied before the walk begins. Should a guest unregister itself while it
    // is being forced out, RemoveFirst then works on the empty list and not on the one being
    // walked.
    for (Customer* guest : std::exchange(customersInRes, {})) {
        if (guest) guest->ForceOutRestaurant();
    }
    AllRoomManager::instance->CloseRestaurant();
}

void GameManager::CheatTime() {
    timeManager->SkipNight();
}

void GameManager::RegisterCustomerInRes(Customer& cus) {
    customersInRes.push_back(&cus);
}

void GameManager::UnRegisterCustomerInRes(Customer& cus) {
    RemoveFirst(customersInRes, cus);
}

void GameManager::RegisterEmployeeSleep(Node& employee) {
    _EmployeeSleeping.push_back(&employee);
}

void GameManager::UnRegisterEmployeeSleep(Node& employee) {
    RemoveFirst(_EmployeeSleeping, employee);
}

void GameManager::ReloadGame() {
    Log::Info("Reload Game");
    IsPauseGame = true;
    GameEntityPool().DespawnAll();
    Scenes::Reload();
}

void GameManager::LoadScene(int level) {
    // This scene runs to the end of the frame, when the profile already speaks for the next world.
    IsPauseGame = true;
    // The world is switched before LoadData, so the clock loads with the new world already
    // selected.
    ProfileManager::PlayerData().ChangeSelectedWorld(level);
    if (SoundManager::instance) SoundManager::instance->PlayMusic();
    timeManager->LoadData();
    GameEntityPool().DespawnAll();
    Scenes::Load("LoadScene");
}

void GameManager::CheckShowRatePopup() {
    if (IsRateGame() || IsTutorialShown() || !UIManager::instance) return;
    const DateTime now = DateTime::Now();
    const auto lastPrompt = DateTime::Parse(Settings::GetString(kLastRatePromptKey));
    // A missing or unreadable stamp gives no date and lets the prompt through. With one, 3.9 hours
    // is too soon and 4 is enough.
    if (lastPrompt && (now - *lastPrompt).TotalHours() < kHoursBetweenRatePrompts) return;
    // Stamped when the panel is shown, not when it is answered, so a dismissed prompt also starts
    // the four-hour wait.
    Settings::SetString(kLastRatePromptKey, now.ToString());
    UIManager::instance->ShowPanelRate();
}

bool GameManager::IsRateGame() const {
    return Settings::GetInt(kRatedKey) == 1;
}

void GameManager::SaveRateGame() {
    Settings::SetInt(kRatedKey, 1);
}

}  // namespace velliora
