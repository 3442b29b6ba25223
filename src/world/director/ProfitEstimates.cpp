/*
 * Estimates takings by arithmetic instead of simulating guests: a span of seconds is cut into
 * whole visits for each kind of room, multiplied by guests and by what the room earns, and summed.
 * The finance rate is applied once, on top of that sum, by the methods that pay or quote an
 * amount. Offline pay, free cash and warehouse cash rest on this one sum, so a change to it moves
 * all three. cashRateTime and freeCashRate carry the state of the free cash offer between claims.
 */
#include "world/director/ProfitEstimates.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/core/Random.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/rewards/ItemType.h"
#include "progression/research/ResearchManager.h"
#include "ui/UIManager.h"
#include "world/CustomTimeManager.h"
#include "world/director/CardRates.h"
#include "world/director/RoomDirectory.h"
#include "world/director/Screen.h"

namespace velliora {

namespace {

// How many seconds a guest is reckoned to take between two payments in each room.
constexpr int kMealSeconds = 120;
constexpr int kRestroomSeconds = 240;
constexpr int kBarSeconds = 360;
constexpr int kCoffeeSeconds = 480;

constexpr int kGuestsPerTable = 2;
constexpr float kReputationPerMeal = 0.8f;
constexpr float kLeastFreeCash = 2000;
constexpr int kWarehouseCashStep = 500;
constexpr int kLeastWarehouseCash = 5000;

/// Claiming free cash again within `seconds` pays for fewer minutes.
struct EarlyClaim {
    float seconds;
    int minutes;
};
// Must stay sorted by seconds, because GetFreeCashAdsProfit searches it with upper_bound.
constexpr EarlyClaim kEarlyClaims[] = {{25, 8}, {40, 12}, {60, 15}};

int SecondsAway() {
    return ProfileManager::PlayerData().timeManager->GetOfflineTime();
}

int SeatsAt(const IRoomController& table) {
    return IsBigTable(table.GetRoomID()) ? 4 : 2;
}

float VisitProfit(const IRoomController& room, int guests, int visits) {
    return room.IsUnlocked() ? room.GetTotalMoneyEarn() * static_cast<float>(guests) * static_cast<float>(visits) : 0;
}

}  // namespace

int ProfitEstimates::CustomerPerTurn() const {
    // Counts two guests for a big table too, whereas SeatsAt gives it four in the food and
    // reputation sums.
    return kGuestsPerTable * rooms.GetTablesUnlock();
}

float ProfitEstimates::CalculateProfitFood(int time) const {
    // Only whole turns count: 300 seconds gives 2. A big table with its 4 seats then earns 8 times
    // the table, kitchen and lobby takings together.
    const int wholeMeals = time / kMealSeconds;
    const auto turns = static_cast<float>(wholeMeals);
    float sum = 0;
    for (const IRoomController* table : rooms.GetTables()) {
        if (!table->IsUnlocked()) continue;
        const float meal =
            table->GetTotalMoneyEarn() + rooms.KitchenRoom->GetTotalMoneyEarn() + rooms.LobbyRoom->GetTotalMoneyEarn();
        sum += turns * meal * static_cast<float>(SeatsAt(*table));
    }
    return sum;
}

float ProfitEstimates::CalculateProfitRestroom(int time) const {
    float sum = 0;
    for (const auto& room : rooms.WCRooms) sum += VisitProfit(*room, CustomerPerTurn(), time / kRestroomSeconds);
    return sum;
}

float ProfitEstimates::CalculateProfitBar(int time) const {
    return VisitProfit(*rooms.BarRoom, CustomerPerTurn(), time / kBarSeconds);
}

float ProfitEstimates::CalculateProfitCoffee(int time) const {
    return VisitProfit(*rooms.CoffeeRoom, CustomerPerTurn(), time / kCoffeeSeconds);
}

float ProfitEstimates::AllRoomsProfit(int time) const {
    return CalculateProfitFood(time) + CalculateProfitRestroom(time) + CalculateProfitBar(time) +
           CalculateProfitCoffee(time);
}

void ProfitEstimates::CalculateProfitOffline() {
    // Below one meal nothing is paid and offlineProfit keeps its earlier value.
    if (SecondsAway() < kMealSeconds) return;
    offlineProfit = AllRoomsProfit(SecondsAway()) * rates.financeRate;
    if (offlineProfit <= 0 || !UIManager::instance) return;

    // Paid before anything is shown: from this frame on the clock takes the absence as over, so a game killed with
    // the panel open must have its earnings already. The panel only offers to raise them.
    PlayerData& player = ProfileManager::PlayerData();
    player.AddCash(offlineProfit);
    // During a tutorial the cash is shown alone, with neither research value nor the offline
    // panel.
    if (IsTutorialShown()) return UIManager::instance->ShowUIMoneyProfit(offlineProfit);
    player.researchManager->AddResearchValueByCustomer(GetTotalReputationOffline());
    UIManager::instance->ShowPanelBalanceOffline();
}

int ProfitEstimates::GetTotalCustomerOffline() const {
    // Half a turn of guests per minute, in step with the two-minute meal: 3 tables over 600
    // seconds give 6 * 10 / 2 = 30.
    return CustomerPerTurn() * (SecondsAway() / 60) / 2;
}

int ProfitEstimates::GetTotalReputationOffline() const {
    int seats = 0;
    for (const IRoomController* table : rooms.GetTables()) seats += table->IsUnlocked() ? SeatsAt(*table) : 0;
    const int wholeMeals = SecondsAway() / kMealSeconds;
    return ToInt(static_cast<float>(wholeMeals * seats) * kReputationPerMeal);
}

int ProfitEstimates::GetCashProfit(int time) const {
    return ToInt(AllRoomsProfit(ToInt(time * 60.0)) * rates.financeRate);
}

int ProfitEstimates::GetFreeCashAdsProfit() const {
    // Finds the first row whose seconds exceed the time since the last claim: 10 seconds picks 8
    // minutes, exactly 25 picks 12, and 60 or more finds no row and falls back to freeCashRate,
    // which starts at 15 and is raised to 18 at most.
    const auto early = std::ranges::upper_bound(kEarlyClaims, cashRateTime, {}, &EarlyClaim::seconds);
    const int leastMinutes = early == std::end(kEarlyClaims) ? freeCashRate : early->minutes;
    const int minutes = Random::Range(leastMinutes, leastMinutes + 5);
    const float profit = AllRoomsProfit(minutes * 60) * (rates.financeRate * Random::Range(1.0f, 1.1f));
    // A small profit is replaced, not topped up: 1500 is dropped for 2000 plus a random multiple
    // of ten.
    return profit > kLeastFreeCash ? ToInt(profit) : ToInt(kLeastFreeCash) + 10 * Random::Range(10, 50);
}

void ProfitEstimates::IncreaseFreeCashRate() {
    freeCashRate = std::min(freeCashRate + 1, kMostFreeCashRate);
}

void ProfitEstimates::ResetFreeCashRate() {
    freeCashRate = kLeastFreeCashRate;
    cashRateTime = 0;
}

int ProfitEstimates::GetFreeGemAdsProfit() {
    return 5 * Random::Range(4, 7);
}

int ProfitEstimates::GetRewardValueForWareHouse(ItemType itemType) const {
    switch (itemType) {
        case ItemType::Gem: return 5 + 5 * Random::Range(0, 3);
        case ItemType::Cash:
            // Integer division drops to the step below, so 7340 becomes 7000. 4900 becomes 4500,
            // which the floor then lifts to 5000.
            return std::max(GetCashProfit(Random::Range(6, 10)) / kWarehouseCashStep * kWarehouseCashStep,
                            kLeastWarehouseCash);
        case ItemType::Reputation: return ToInt(Random::Range(1.0f, 1.5f) * 100);
        default: return 0;
    }
}

}  // namespace velliora
