/*
 * Works out what the restaurant earns, owes and consumes, from the rooms, the card rates and the
 * player's profile. Cash, gems and research live in the profile, and this class only passes them
 * on. Wages are a stored total: CalculateSalaryPerHour must run after staff or pay change, because
 * PayCashPerHour charges the last result. Income gathers in a running counter that is saved per
 * world when the hour is closed.
 */
#include "world/director/Economy.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "agents/staff/BaseStaffSetting.h"
#include "engine/core/Format.h"
#include "engine/storage/Settings.h"
#include "event/ChristmasEventManager.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/cards/CardManager.h"
#include "ui/UIManager.h"
#include "ui/hud/UIStarUpgradeProcess.h"
#include "world/director/CardRates.h"
#include "world/director/RoomDirectory.h"
#include "world/director/Screen.h"

namespace velliora {

namespace {

constexpr const char* strIncomePerHour = "IncomePerHour";
constexpr int kSkinPriceStep = 200;

PlayerData& Player() {
    return ProfileManager::PlayerData();
}

std::string IncomeKey() {
    return strIncomePerHour + ToText(Player().GetSelectedWorld());
}

// Staff kinds without a salary card are paid at the full rate of 1.
float SalaryRate(StaffID kind) {
    const CardManager& cards = *Player().cardManager;
    switch (kind) {
        case StaffID::Chef: return cards.GetChefSalaryRate();
        case StaffID::Cleaner: return cards.GetCleanerSalaryRate();
        case StaffID::Waiter: return cards.GetWaiterSalaryRate();
        default: return 1;
    }
}

bool IsFullyStaffed(const BaseStaffSetting& setting) {
    return setting.GetTotalStaffCurrent() >= setting.GetTotalStaff();
}

}  // namespace

float Economy::GetTotalIncomeRate() const {
    const ChristmasEventManager& event = *Player().christmasEventManager;
    const float rate = rates.financeRate + (event.IsPlayingEvent() ? event.KeyPassFinanceRate() : 0);
    return Player().adBoostManager->IsBoostFinanceActive() ? rate * 2 : rate;
}

void Economy::AddCash(float amount) {
    Player().AddCash(amount);
}

void Economy::ConsumeCash(float amount) {
    Player().ConsumeCash(amount);
}

float Economy::GetCash() const {
    return Player().GetCash();
}

int Economy::GetGem() const {
    return Player().GetGem();
}

int Economy::GetResearchValue() const {
    return Player().GetResearchValue();
}

int Economy::GetSkinDefaultPrice(int index) {
    // The price grows by the index plus a power of two, in steps of 200: index 0 costs 200, index
    // 1 costs 600, and index 3 costs (3 + 8) * 200 = 2200.
    return ToInt(std::trunc(index + std::pow(2.0, index)) * kSkinPriceStep);
}

const BaseStaffSetting& Economy::Chefs() const {
    return *rooms.KitchenRoom->staffSetting;
}

const BaseStaffSetting& Economy::Waiters() const {
    // The first small-table room speaks for all waiters, here and in the wage list.
    return *rooms.SmallTablesRoom.front()->staffSetting;
}

int Economy::GetTotalChef() const {
    return Chefs().GetTotalStaffCurrent();
}

bool Economy::IsMaxChef() const {
    return IsFullyStaffed(Chefs());
}

int Economy::GetTotalCleaner() const {
    return rooms.CleanRoom->staffSetting->GetTotalStaffCurrent();
}

int Economy::GetTotalWaiter() const {
    return Waiters().GetTotalStaffCurrent();
}

bool Economy::IsMaxWaiter() const {
    return IsFullyStaffed(Waiters());
}

std::vector<BaseStaffSetting*> Economy::GetAllStaffSettingInRoom() const {
    std::vector<BaseStaffSetting*> settings = {rooms.LobbyRoom->staffSetting, rooms.KitchenRoom->staffSetting,
                                               rooms.SmallTablesRoom.front()->staffSetting};
    // Optional rooms join only once unlocked, so locked ones add no wages; the three above are
    // read unconditionally and must exist.
    if (rooms.IsUnlockCleanRoom()) settings.push_back(rooms.CleanRoom->staffSetting);
    if (rooms.IsUnlockBarRoom()) settings.push_back(rooms.BarRoom->staffSetting);
    if (rooms.IsUnlockCoffeeRoom()) settings.push_back(rooms.CoffeeRoom->staffSetting);
    return settings;
}

int Economy::GetSalaryForPerStaff(const BaseStaffSetting& staffSetting) const {
    return ToInt(static_cast<float>(staffSetting.GetSalaryPerHour()) * SalaryRate(staffSetting.config->staffID));
}

int Economy::GetSalaryForStaff(const BaseStaffSetting& staffSetting) const {
    // The wage is made whole per person before it is multiplied. The product is taken as a double
    // because two ints could overflow before ToInt sees the result.
    return ToInt(static_cast<double>(GetSalaryForPerStaff(staffSetting)) * staffSetting.GetTotalStaffCurrent());
}

// Wages that turned over past the largest int would be owed to the player, and paid each hour.
void Economy::CalculateSalaryPerHour() {
    salaryPerHour = 0;
    for (const BaseStaffSetting* setting : GetAllStaffSettingInRoom())
        salaryPerHour = SaturatingAdd(salaryPerHour, GetSalaryForStaff(*setting));
}

void Economy::PayCashPerHour() {
    // Comes before the early return, so the hour's income is closed even when no wages are due,
    // during the tutorial or before the first small table is unlocked.
    ResetIncomePerHour();
    if (IsTutorialShown() || !rooms.IsUnlockSmallTable(0)) return;
    ConsumeCash(static_cast<float>(salaryPerHour));
    if (UIManager::instance) UIManager::instance->ShowUIMoneyCost(static_cast<float>(salaryPerHour));
}

void Economy::AddIncomePerHour(int cash) {
    IncomePerHour = SaturatingAdd(IncomePerHour, cash);
}

void Economy::ResetIncomePerHour() {
    // An hour without income leaves the saved figure alone, so the last earning hour stays on
    // record.
    if (IncomePerHour > 0) Settings::SetInt(IncomeKey(), IncomePerHour);
    IncomePerHour = 0;
}

int Economy::GetIncomePerHour() const {
    // Shows the saved hour until the current one beats it: with 500 saved, a running 200 reads 500
    // and a running 650 reads 650.
    return std::max(Settings::GetInt(IncomeKey()), IncomePerHour);
}

void Economy::UpdateStarProcess() {
    int points = 0;
    for (const IRoomController* room : rooms.GetOpenRooms())
        points = SaturatingAdd(points, room->GetTotalUpgradePoint());
    Player().SaveUpgradeProcess(points);
    // Only the world's own rooms and recipes tell all its stars.
    ResourceSave& resources = Player().ResourceSave;
    // The flag is cleared as it is read, so lost claims are restored once and not at each update.
    if (std::exchange(resources.isRankClaimsLost, false)) resources.TakeRankClaimsOf(Player().GetTotalStarEarned());
    UpdateStarUpgrade();
}

void Economy::UpdateStarUpgrade() {
    if (UIStarUpgradeProcess::instance) UIStarUpgradeProcess::instance->UpdateStarUpgrade();
}

int Economy::GetTotalEnergyUsed() const {
    int used = 0;
    for (const IRoomController* room : rooms.GetOpenRooms()) {
        const RoomID id = room->GetRoomID();
        // The power room supplies energy, so it is left out of the use.
        if (id == RoomID::Power) continue;
        // Each open room counts its current needs, and those that had to be built add their
        // building entry on top.
        used += room->GetTotalEnergyRequireCurrent();
        // Both restrooms take what the first one's entry says.
        if (!IsAlwaysOpen(id)) used += rooms.buildData.GetBuildEnergy(IsRestroom(id) ? RoomID::Restroom : id);
    }
    return used;
}

int Economy::GetPowerRoomEnergy() const {
    // While the power room is locked the supply is zero and the room itself isn't touched.
    return rooms.IsUnlockPowerRoom() ? rooms.PowerRoom->totalEnergyEarn : 0;
}

bool Economy::IsEnoughEnergy(int amount) const {
    // Something that needs no energy passes even when use already exceeds supply. Otherwise, with
    // 100 supplied and 90 used, 10 fits and 11 doesn't.
    return amount <= 0 || GetPowerRoomEnergy() - GetTotalEnergyUsed() >= amount;
}

}  // namespace velliora
