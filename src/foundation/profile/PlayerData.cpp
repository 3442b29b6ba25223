/*
 * Ties the player's stored records and the feature managers together and sets the order in which
 * they load, step and save. LoadData must run before the rest is used; from then on Update steps
 * the managers each frame and asks for a commit when the save cycle is due. WriteChanged passes
 * the save on to each record. Calls that name no world go by selectedWorld, which picks the rooms,
 * cash, quests and contracts they touch.
 */
#include "foundation/profile/PlayerData.h"

#include <algorithm>
#include <utility>

#include "engine/core/Format.h"
#include "engine/core/Log.h"
#include "engine/storage/Settings.h"
#include "engine/time/Time.h"
#include "event/ChristmasEventManager.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/NegotiationSave.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/QuestSave.h"
#include "foundation/profile/RoomSave.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/boosts/MarketingManager.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression/offers/SaleOfferManager.h"
#include "progression/outfits/SkinManager.h"
#include "progression/research/ResearchManager.h"
#include "progression/rewards/DailyRewardsManager.h"
#include "progression/rewards/RewardRoomManager.h"
#include "warehouse/WareHouseManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {
namespace {

constexpr const char* kSelectedWorldKey = "SelectedWorld";
constexpr const char* kUnlockedWorldKey = "UnlockedWorld";
constexpr const char* kSelectedEventKey = "SelectedEvent";

constexpr int kProgressPerStar = 100;
/// The first star comes early, and is one more than the hundreds from then on.
constexpr int kFirstStarProgress = 40;

}  // namespace

// Every record and manager exists from construction on, but holds only its defaults until
// LoadData. The types are written with their namespace because several members bear the name of
// their class.
PlayerData::PlayerData()
    : QuestSave(std::make_unique<velliora::QuestSave>()),
      NegotiationSave(std::make_unique<velliora::NegotiationSave>()),
      RoomSave(std::make_unique<velliora::RoomSave>()),
      RoomSave_W2(std::make_unique<velliora::RoomSave>()),
      RoomSave_W3(std::make_unique<velliora::RoomSave>()),
      RoomSave_Christmas(std::make_unique<velliora::RoomSave>()),
      cardManager(std::make_unique<CardManager>()),
      limitOfferManager(std::make_unique<SaleOfferManager>()),
      boxManager(std::make_unique<BoxManager>()),
      marketingManager(std::make_unique<MarketingManager>()),
      adBoostManager(std::make_unique<AdBoostManager>()),
      timeManager(std::make_unique<CustomTimeManager>()),
      christmasEventManager(std::make_unique<ChristmasEventManager>()),
      researchManager(std::make_unique<ResearchManager>()),
      skinManager(std::make_unique<SkinManager>()),
      dailyRewardManager(std::make_unique<DailyRewardsManager>()),
      wareHouseManager(std::make_unique<WareHouseManager>()),
      _RewardRoomManager(std::make_unique<RewardRoomManager>()) {}

// Defaulted here, where the held types are complete; the header only declares them.
PlayerData::~PlayerData() = default;

void PlayerData::LoadData() {
    Log::Info("LoadData");
    // Both world numbers come before the rest, since the star count further down sums the rooms up
    // to unlockedWorld.
    selectedWorld = GetSelectedWorld();
    unlockedWorld = GetUnlockedWorld();
    ResourceSave.LoadData();
    // Ahead of the chests, whose lock counts the time away that the clock measures.
    timeManager->LoadData();
    boxManager->LoadData();
    cardManager->LoadData();
    marketingManager->LoadData();
    adBoostManager->LoadData();
    QuestSave->LoadData();
    NegotiationSave->LoadData();
    // Covers the restaurants only; the event's rooms are loaded further down, and only if there is
    // an event table.
    for (int world = kFirstWorld; world <= kLastWorld; ++world) RoomSaveOf(world).LoadData(world);
    researchManager->LoadData();
    // Has to follow the rooms and the research, because the star total is worked out from both.
    if (ResourceSave.isRankClaimsLost) ResourceSave.TakeRankClaimsOf(GetTotalStarEarned());
    wareHouseManager->LoadData();
    _RewardRoomManager->LoadData();
    // The configuration must be loaded before the profile: with no event table, the Christmas
    // rooms and the event manager keep their defaults.
    if (ProfileManager::Config().eventDataConfig) {
        // The rooms first: the event counts their stars, and wipes them once it is over.
        RoomSave_Christmas->LoadData(kChristmasWorld);
        christmasEventManager->LoadData(EventID::Christmas);
    }
    skinManager->LoadData();
    dailyRewardManager->LoadData();
}

void PlayerData::CountTimeAway() {
    // The clock first: the chests' lock counts the time away that it measures.
    timeManager->MeasureTimeAway();
    boxManager->CountTimeAway();
    marketingManager->CountTimeAway();
    adBoostManager->CountTimeAway();
    NegotiationSave->CountTimeAway();
    wareHouseManager->RefillForTimeAway();
}

void PlayerData::Update() {
    // Ahead of the timers, which count this frame.
    timeManager->SeeFrame();
    adBoostManager->Update();
    marketingManager->Update();
    boxManager->Update();
    NegotiationSave->Update();
    researchManager->Update();
    dailyRewardManager->Update();
    wareHouseManager->Update();

    deltaTimeSaving += Time::UnscaledDelta();
    // isSaving lets one request stand until WriteChanged clears it. Without it, each frame after
    // the tenth second would ask for another commit, since the counter is not reset here.
    if (deltaTimeSaving >= capTimeSaving && !isSaving) {
        isSaving = true;
        // The records are written with the commit, as the frame ends.
        Settings::Commit();
    }
}

void PlayerData::SaveData() {
    Log::Info("SaveData");
    WriteChanged();
    Settings::Commit();
    // WriteChanged restarts the count only for a save that the cycle asked for, so an explicit
    // save has to do it itself. The next automatic one is then a full ten seconds away.
    deltaTimeSaving = 0;
}

void PlayerData::WriteChanged() {
    QuestSave->SaveData();
    // Changes to another world's rooms are not written here, so code that makes them must save
    // those rooms itself, as ResetEvent does.
    if (IsWorld(selectedWorld)) RoomSaveOf(selectedWorld).SaveData(selectedWorld);
    ResourceSave.SaveData();
    NegotiationSave->SaveData();
    timeManager->SaveData();
    adBoostManager->SaveData();
    marketingManager->SaveData();
    boxManager->SaveData();
    cardManager->SaveData();
    christmasEventManager->SaveData();
    researchManager->SaveData();
    skinManager->SaveData();
    wareHouseManager->SaveData();
    SaveUnlockedWorld();
    // The save that the cycle asked for; any other commit leaves the cycle as it is.
    if (std::exchange(isSaving, false)) deltaTimeSaving = 0;
}

void PlayerData::ChangeSelectedWorld(int world) {
    // Saved first: only the selected world's rooms are ever written, and the contracts are about to be reloaded.
    SaveData();
    // From here on, calls without a world act on the new one, so this must not move above the
    // save, which would then write the wrong rooms.
    selectedWorld = world;
    if (IsWorld(world)) RoomSaveOf(world).LoadData(world);
    NegotiationSave->LoadData();
    Settings::SetInt(kSelectedWorldKey, world);
}

int PlayerData::GetSelectedWorld() const {
    const int stored = Settings::GetInt(kSelectedWorldKey, kFirstWorld);
    // A stored number that is no world falls back to the first one.
    return IsWorld(stored) ? stored : kFirstWorld;
}

int PlayerData::GetEventSelected() const {
    return Settings::GetInt(kSelectedEventKey);
}

// Works from storage alone and ignores the unlockedWorld field, so a world unlocked since the last
// save does not show here yet.
int PlayerData::GetUnlockedWorld() const {
    // Never below a world that the rest of the save shows reached: a damaged value would lock the player out of it.
    int reached = std::max(kFirstWorld, GetSelectedWorld());
    // Does not stop at a gap: if the next world has no stored rooms but the one after it does, the
    // later one counts as reached.
    for (int world = reached + 1; world <= kLastWorld; ++world) {
        if (RoomSave::IsStored(world)) reached = world;
    }
    // A value that no play stores is damage, and opens nothing beyond what was reached.
    const int stored = Settings::GetInt(kUnlockedWorldKey, kFirstWorld);
    return IsWorld(stored) && stored >= kFirstWorld ? std::max(stored, reached) : reached;
}

void PlayerData::SaveUnlockedWorld() const {
    Settings::SetInt(kUnlockedWorldKey, unlockedWorld);
}

// Changes only the field, so IsWolrdUnlocked and the star total see the new world at once; storage
// follows when WriteChanged calls SaveUnlockedWorld.
void PlayerData::UnlockWorld(int world) {
    if (GetUnlockedWorld() < world) unlockedWorld = world;
}

// Adds the room progress of each restaurant up to unlockedWorld to the research points. The sum
// saturates, so very large progress stops at the limit of int and does not wrap to a negative
// total.
int PlayerData::TotalProgress() const {
    int total = researchManager->GetResearchPoint();
    if (unlockedWorld > kLastWorld) return total;
    for (int world = kFirstWorld; world <= unlockedWorld; ++world) {
        total = SaturatingAdd(total, RoomSaveOf(world).GetProcessUpgrade());
    }
    return total;
}

float PlayerData::GetTotalUpgradeProcess() const {
    // A float holds whole numbers exactly only up to 16,777,216, which is why the star count uses
    // the integer total and not this method.
    return static_cast<float>(TotalProgress());
}

int PlayerData::GetTotalStarEarned() const {
    const int progress = TotalProgress();
    // Integer division drops the remainder: 39 gives 0 stars, 40 and 99 give 1, 100 gives 2 and
    // 250 gives 3.
    return progress < kFirstStarProgress ? 0 : 1 + progress / kProgressPerStar;
}

// Counts full hundreds only, without the early star of the total: progress of 40 is 0 stars here,
// and 250 is 2. The worlds' stars therefore do not add up to GetTotalStarEarned.
int PlayerData::GetStarWorld(int world) const {
    return RoomSaveOf(world).GetProcessUpgrade() / kProgressPerStar;
}

void PlayerData::SaveUpgradeProcess(int process) {
    if (IsWorld(selectedWorld)) RoomSaveOf(selectedWorld).SaveProcessUpgrade(process);
}

void PlayerData::AddCash(float amount) {
    ResourceSave.AddCash(selectedWorld, amount);
    // Sent after the balance has changed, so that listeners who read it get the new amount. The
    // other cash and gem methods keep the same order.
    EventManager::TriggerEvent(EventName::UpdateMoney);
}

void PlayerData::ConsumeCash(float amount) {
    ResourceSave.ConsumeCash(selectedWorld, amount);
    EventManager::TriggerEvent(EventName::UpdateMoney);
}

void PlayerData::AddGem(int amount) {
    ResourceSave.AddGem(amount);
    EventManager::TriggerEvent(EventName::UpdateGem);
}

void PlayerData::ConsumeGem(int amount) {
    ResourceSave.ConsumeGem(amount);
    EventManager::TriggerEvent(EventName::UpdateGem);
}

// Gives a mutable record even from const methods, because constness stops at the pointer. In this
// class's scope RoomSave alone means the first world's member, while RoomSave:: still finds the
// class.
RoomSave& PlayerData::RoomSaveOf(int world) const {
    return *ByWorld(world, RoomSave, RoomSave_W2, RoomSave_W3, RoomSave_Christmas);
}

template <class T>
std::shared_ptr<BaseRoom<T>> PlayerData::GetRoomData(const BaseRoom<T>& baseRoom) const {
    // A room is looked up by its ID and group together, and only those two fields of the argument
    // are used.
    return RoomSaveOf(selectedWorld).GetRoomSaveData().GetRoomData<T>(baseRoom.roomID, baseRoom.GroupID);
}

template <class T>
void PlayerData::SaveRoomData(const std::shared_ptr<BaseRoom<T>>& room, bool isOverideData) {
    if (!IsWorld(selectedWorld)) return;
    // The mark makes the next write include these rooms. The room itself is shared with the
    // caller, so a later change to it needs a new mark.
    RoomSaveOf(selectedWorld).IsMarkChangeData();
    RoomSaveOf(selectedWorld).GetRoomSaveData().SaveRoomData(room, isOverideData);
}

// Defined here for each kind of room, so that the profile's header need not know the records.
#define INSTANTIATE_ROOM_ACCESS(T)                                                           \
    template std::shared_ptr<BaseRoom<T>> PlayerData::GetRoomData(const BaseRoom<T>&) const; \
    template void PlayerData::SaveRoomData(const std::shared_ptr<BaseRoom<T>>&, bool)
// Each kind of room needs its line here. A caller that uses another kind still compiles, since the
// header declares the templates, but fails to link.
INSTANTIATE_ROOM_ACCESS(LobbyModelType);
INSTANTIATE_ROOM_ACCESS(SmallTableModelType);
INSTANTIATE_ROOM_ACCESS(BigTableModelType);
INSTANTIATE_ROOM_ACCESS(KitchenModelType);
INSTANTIATE_ROOM_ACCESS(CleanModelType);
INSTANTIATE_ROOM_ACCESS(RestroomModelType);
INSTANTIATE_ROOM_ACCESS(BarModelType);
INSTANTIATE_ROOM_ACCESS(CoffeeModelType);
INSTANTIATE_ROOM_ACCESS(PowerModelType);
INSTANTIATE_ROOM_ACCESS(ManagerModelType);
INSTANTIATE_ROOM_ACCESS(VIPRoomModelType);
INSTANTIATE_ROOM_ACCESS(ConveyorModelType);
INSTANTIATE_ROOM_ACCESS(ParkingModelType);

std::shared_ptr<StaffConfig> PlayerData::GetStaffConfigData(const StaffConfig& staffconfig) const {
    return RoomSaveOf(selectedWorld).GetRoomSaveData().GetStaffConfigData(staffconfig);
}

// Staff are kept in the same record as the rooms, so they share its mark and are likewise dropped
// when the selected number is no world.
void PlayerData::SaveStaffData(const std::shared_ptr<StaffConfig>& staffConfig) {
    if (!IsWorld(selectedWorld)) return;
    RoomSaveOf(selectedWorld).IsMarkChangeData();
    RoomSaveOf(selectedWorld).GetRoomSaveData().SaveStaffData(staffConfig);
}

bool PlayerData::CheckInChristmasEvent() const {
    return selectedWorld == christmasEventManager->GetRequireMapLevel();
}

// Both conditions matter: the player may be elsewhere while the event runs, or still be in its
// world after it has ended.
bool PlayerData::IsPlayingRunningEvent() const {
    return CheckInChristmasEvent() && christmasEventManager->IsHasEvent();
}

void PlayerData::IncreaseCustomerServe(int amount) {
    servedSinceLaunch = SaturatingAdd(servedSinceLaunch, amount);
    if (IsPlayingRunningEvent()) christmasEventManager->IncreaseCustomerServe(amount);
    // The boost doubles only what research receives: 3 guests add 3 to the launch count and the
    // event tally, but 6 to research. The doubling saturates too.
    const bool isDoubled = adBoostManager->IsBoostReputationActive();
    researchManager->AddResearchValueByCustomer(isDoubled ? SaturatingAdd(amount, amount) : amount);
}

void PlayerData::AddEventCashEarned(float value) {
    if (IsPlayingRunningEvent()) christmasEventManager->AddCashEarned(value);
}

void PlayerData::AddEventGemEarned(int value) {
    if (IsPlayingRunningEvent()) christmasEventManager->AddGemEarned(value);
}

// Clears the event's rooms, cash, contracts and quests, and leaves research and gems alone. The
// quests, contracts and resources are only marked and go out with the next WriteChanged.
void PlayerData::ResetEvent() {
    RoomSave_Christmas->roomManager_a = {};
    // Fields not named here return to their defaults, so tips or other amounts kept beside the
    // cash do not survive.
    ResourceSave.rpw_Christmas = {.ch = ResourceSave::kLaterWorldCash};
    NegotiationSave->negotiationManager_Christmas = {};
    QuestSave->questManager_Christmas = {};
    ResourceSave.IsMarkChangeData();
    NegotiationSave->IsMarkChangeData();
    QuestSave->IsMarkChangeData();
    // At once: only the selected world's rooms are written with a save, and the event's would come back on travel.
    RoomSave_Christmas->IsMarkChangeData();
    RoomSave_Christmas->SaveData(kChristmasWorld);
}

// The reference belongs to the world selected at the time of the call, so fetch it again after
// travel. Changes made through it are not marked here; IsMarkChangeQuest does that.
QuestManager& PlayerData::GetQuestManager() const {
    return QuestSave->GetQuestManager(selectedWorld);
}

void PlayerData::IsMarkChangeQuest() {
    QuestSave->IsMarkChangeData();
}

// Changes made through this reference are written only once NegotiationSave is marked. Reloading
// assigns into the same object, so the reference stays valid but its contents are replaced.
NegotiationManager& PlayerData::GetNegotiationManager() const {
    return NegotiationSave->GetNegotiationManager(selectedWorld);
}

int PlayerData::GetResearchValue() const {
    return researchManager->researchValue;
}

}  // namespace velliora
