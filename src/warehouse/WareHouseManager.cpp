/*
 * Keeps the stored state of the merge board: its items, a creation allowance and cooldown for each
 * kind, energy that refills by the clock, and chests. LoadData reads the record, mends it and
 * credits the time away; Update then adds energy one unit at a time against the same target date.
 * Creating an item is paid for through PayForCreation, and a pair is combined through
 * MergeMaterials.
 */
#include "warehouse/WareHouseManager.h"

#include <algorithm>
#include <array>

#include "engine/core/Format.h"
#include "engine/storage/Settings.h"
#include "engine/time/DateTime.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/profile/StoredRecord.h"
#include "progression/RealTime.h"

namespace velliora {
namespace {

constexpr const char* kKey = "WareHouseManager";
constexpr double kEnergyRefillSeconds = 180;
constexpr double kSkippedSecondsPerGem = 10;
constexpr int kEnergyWorthANotice = 20;

/// In the order of WareHouseMaterialType.
constexpr std::array kCreateSaves = {&WareHouseManager::biscuitCreateSave, &WareHouseManager::melonCreateSave,
                                     &WareHouseManager::candyCreateSave, &WareHouseManager::sushiCreateSave,
                                     &WareHouseManager::potatoCreateSave};

bool IsKind(WareHouseMaterialType type) {
    // A negative kind, such as the -1 of a new WareHouseMaterialSave, turns into a huge number in
    // the cast, so one comparison rejects both ends.
    return static_cast<std::size_t>(type) < kCreateSaves.size();
}

// One template serves const and non-const callers: the pointer is to const when the manager is. It
// is null for an unknown kind, so each caller tests it.
auto* CreateSaveOf(auto& manager, WareHouseMaterialType type) {
    return IsKind(type) ? &(manager.*kCreateSaves[static_cast<std::size_t>(type)]) : nullptr;
}

WHTabCreateSave Rested() {
    return {.countCreate = WareHouseManager::countCreateMax};
}

// An empty date is valid and means that there is no cooldown.
bool IsUnreadable(const std::string& date) {
    return !date.empty() && !DateTime::Parse(date);
}

}  // namespace

WareHouseManager& WareHouse() {
    return *ProfileManager::PlayerData().wareHouseManager;
}

void WareHouseManager::LoadData() {
    // When LoadRecord returns false the state is saved as it stands, so the full allowances have
    // to be set before it.
    for (const auto save : kCreateSaves) this->*save = Rested();
    if (!LoadRecord(kKey, *this)) return SaveData();
    MendRecord();
    RefillForTimeAway();
}

void WareHouseManager::TakeLeast() {
    *this = {};
    // An empty date means nothing to wait for: CatchUpCreations and RefillForTimeAway would fill
    // everything up at once. Dates counted from now make the player wait instead.
    for (const auto member : kCreateSaves) (this->*member).strTimeTarget = DateIn(kCreateCooldownSeconds);
    targetTimeAddEnergy = DateIn(kEnergyRefillSeconds);
}

void WareHouseManager::MendRecord() {
    std::erase_if(wareHouseMaterialSaves,
                  [](const WareHouseMaterialSave& item) { return !IsKind(item.wareHouseMaterialType); });
    for (const auto member : kCreateSaves) {
        WHTabCreateSave& save = this->*member;
        // A cooldown without a readable end cannot be counted down, so the kind starts over with a
        // full allowance and no date.
        if (IsUnreadable(save.strTimeTarget)) save = Rested();
    }
}

void WareHouseManager::RefillForTimeAway() {
    if (currentEnergy >= countEnergyMax) return;
    if (targetTimeAddEnergy.empty()) {
        currentEnergy = countEnergyMax;
    } else {
        // The unit of the target itself comes with the first frame. A clock set back takes none away, and does not
        // put the next one further off than a refill.
        const int refills = ToInt(TimeAwaySince(targetTimeAddEnergy) / kEnergyRefillSeconds);
        // For a target 400 seconds past, 400 / 180 gives 2 refills, and the target moves to -400 +
        // 360, which is still 40 seconds past. Update then adds the third unit, which makes up
        // those due at 0, 180 and 360 seconds.
        ChangeCurrentEnergy(refills, false);
        // The target moves past the refills given, so that a save made before the first frame gives them once.
        if (refills > 0)
            targetTimeAddEnergy = DateIn(SecondsUntil(targetTimeAddEnergy) + refills * kEnergyRefillSeconds);
        if (SecondsUntil(targetTimeAddEnergy) > kEnergyRefillSeconds) SetTimeTargetAddEnergy();
    }
}

void WareHouseManager::SaveData() {
    SaveRecord(kKey, *this);
}

std::string WareHouseManager::GetJsonData() const {
    return Settings::GetString(kKey);
}

void WareHouseManager::Update() {
    if (currentEnergy >= countEnergyMax) {
        // The zero also hides the countdown in PanelWareHouse.
        timeRemaining = 0;
        return;
    }
    if (targetTimeAddEnergy.empty()) {
        currentEnergy = countEnergyMax;
        return;
    }
    timeRemaining = static_cast<float>(SecondsUntil(targetTimeAddEnergy));
    if (timeRemaining > 0) return;
    ChangeCurrentEnergy(1, false);
    // With the old target left in the past, every further call would add a unit. At the cap none
    // is needed, as UsingEnergy sets a new one when energy leaves the cap.
    if (currentEnergy < countEnergyMax) SetTimeTargetAddEnergy();
}

void WareHouseManager::AddWareHouseMaterialSaves(const WareHouseMaterial& material, int level) {
    AddWareHouseMaterialSaves(material.wareHouseMaterialType, level);
}

void WareHouseManager::AddWareHouseMaterialSaves(WareHouseMaterialType type, int level) {
    // Unlike the removal and the level-up, this does not save; the item is stored with the next
    // SaveData.
    wareHouseMaterialSaves.push_back({type, level});
}

void WareHouseManager::RemoveWareHouseMaterialSaves(WareHouseMaterialType type, int level) {
    // Items of the same kind and level are interchangeable, so the first match will do. Without a
    // match nothing changes and nothing is saved.
    const auto item = std::ranges::find(wareHouseMaterialSaves, WareHouseMaterialSave{type, level});
    if (item == wareHouseMaterialSaves.end()) return;
    wareHouseMaterialSaves.erase(item);
    SaveData();
}

void WareHouseManager::LevelUpWareHouseMaterial(WareHouseMaterialType type, int level) {
    const auto item = std::ranges::find(wareHouseMaterialSaves, WareHouseMaterialSave{type, level});
    if (item == wareHouseMaterialSaves.end()) return;
    ++item->level;
    SaveData();
}

// The caller must pass a kind and level that the list holds twice. Of two items at level 2, one is
// removed and the other rises to 3. At level 5 the next would be 6, beyond the ladder, so both are
// removed and a chest is added.
void WareHouseManager::MergeMaterials(WareHouseMaterialType type, int level) {
    RemoveWareHouseMaterialSaves(type, level);
    if (!IsMaxLevel(type, level + 1)) return LevelUpWareHouseMaterial(type, level);
    RemoveWareHouseMaterialSaves(type, level);
    ChangeWareHouseChest(1);
}

bool WareHouseManager::IsMaxLevel(WareHouseMaterialType type, int level) const {
    return IsKind(type) && level > WareHouseDataConfig::kTopLevel;
}

const std::vector<WareHouseMaterialSave>& WareHouseManager::GetListMaterialsSaver() {
    // This reorders the stored list itself, and the result refers to that live list, so adding or
    // removing an item can invalidate iterators into it. The last element has the lowest level,
    // which MergeUpdate relies on.
    std::ranges::stable_sort(wareHouseMaterialSaves, std::greater{}, &WareHouseMaterialSave::level);
    return wareHouseMaterialSaves;
}

int WareHouseManager::GetCountCreate(WareHouseMaterialType type) const {
    const WHTabCreateSave* save = CreateSaveOf(*this, type);
    return save ? save->countCreate : 0;
}

void WareHouseManager::ChangeCountCreate(WareHouseMaterialType type, int value) {
    if (WHTabCreateSave* save = CreateSaveOf(*this, type))
        save->countCreate = std::clamp(SaturatingAdd(save->countCreate, value), 0, countCreateMax);
    SaveData();
}

void WareHouseManager::ResetCountCreate(WareHouseMaterialType type) {
    if (WHTabCreateSave* save = CreateSaveOf(*this, type)) *save = Rested();
    SaveData();
}

void WareHouseManager::SetTargetTime(WareHouseMaterialType type) {
    if (WHTabCreateSave* save = CreateSaveOf(*this, type)) save->strTimeTarget = DateIn(kCreateCooldownSeconds);
    SaveData();
}

std::string WareHouseManager::GetTargetTime(WareHouseMaterialType type) const {
    const WHTabCreateSave* save = CreateSaveOf(*this, type);
    return save ? save->strTimeTarget : "";
}

void WareHouseManager::PayForCreation(WareHouseMaterialType type) {
    // Neither payment refuses: energy and allowance just stop at 0. Callers have to check
    // IsHaveEnergy and GetCountCreate beforehand.
    UsingEnergy();
    ChangeCountCreate(type, -1);
    if (GetCountCreate(type) == 0) SetTargetTime(type);
}

void WareHouseManager::CatchUpCreations(WareHouseMaterialType type) {
    const std::string target = GetTargetTime(type);
    // A target 400 seconds past adds 2 creations to those left, up to the maximum of 10.
    ChangeCountCreate(type, target.empty() ? countCreateMax : ToInt(SecondsSince(target) / kCreateCooldownSeconds));
}

double WareHouseManager::GetCooldownLeft(WareHouseMaterialType type) const {
    return SecondsUntil(GetTargetTime(type));
}

int WareHouseManager::GetSkipPrice(WareHouseMaterialType type) const {
    // With 60 seconds left the price is 6 gems. A finished cooldown has a negative time left,
    // which the floor turns into a price of 0.
    return std::max(ToInt(GetCooldownLeft(type) / kSkippedSecondsPerGem), 0);
}

void WareHouseManager::ChangeCurrentEnergy(int value, bool overMax) {
    currentEnergy = std::max(SaturatingAdd(currentEnergy, value), 0);
    // The flag is worked out from the new energy, before the cap is applied. At 25, adding 20
    // gives 45 with overMax but 30 without it. Spending then keeps the surplus until energy falls
    // to 29, which clears the flag.
    moreThanEnergyMax = (moreThanEnergyMax || overMax) && currentEnergy >= countEnergyMax;
    if (!moreThanEnergyMax) currentEnergy = std::min(currentEnergy, countEnergyMax);
    SaveData();
}

void WareHouseManager::UsingEnergy() {
    // Spending one at a time passes through exactly 30 even from 45, so the countdown starts
    // there. Below the cap one is running already, and restarting it would put off the next unit.
    if (currentEnergy == countEnergyMax) SetTimeTargetAddEnergy();
    ChangeCurrentEnergy(-1, false);
}

void WareHouseManager::SetTimeTargetAddEnergy() {
    targetTimeAddEnergy = DateIn(kEnergyRefillSeconds);
    SaveData();
}

void WareHouseManager::ChangeWareHouseChest(int value) {
    // Nothing stops this at 0, so whoever spends chests checks IsHaveEnoughChest first, as
    // OpenWareHouseChests does.
    wareHouseChest = SaturatingAdd(wareHouseChest, value);
    SaveData();
}

bool WareHouseManager::IsHasNotify() const {
    return wareHouseChest > 0 || currentEnergy >= kEnergyWorthANotice;
}

}  // namespace velliora
