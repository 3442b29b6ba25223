/*
 * Treats the seats of all registered tables as one pool. Free seats are gathered afresh for each
 * request, and a seat is traced back to its table by searching, as it is the table's room that
 * sets price and eating time. PaymentTable also handles seats in VIP rooms. CountCustomer is kept
 * by hand, apart from the seats' own occupancy.
 */
#include "world/managers/TableManager.h"

#include "agents/customer/Customer.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/DataConfig.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/research/ResearchData.h"
#include "world/director/GameManager.h"
#include "world/managers/AllRoomManager.h"
#include "world/managers/Service.h"
#include "world/managers/Table.h"
#include "world/managers/VIPRoom.h"
#include "world/managers/VipRoomManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(TableManager);

void TableManager::OnCreate() {
    instance = this;
    AllRoomManager::instance->_TableManager = this;
}

void TableManager::AddTable(Table& table) {
    tables.push_back(&table);
}

SeatList<TablePosition> TableManager::GetListTablePositionEmpty() const {
    SeatList<TablePosition> free;
    for (const Table* table : tables) {
        for (const auto& seat : table->tablePositions.Free()) free.Add(seat);
    }
    return free;
}

std::shared_ptr<TablePosition> TableManager::GetTablePosition(Customer& customer) {
    // The list is temporary, but it shares the tables' own seat objects, so the claim outlives it.
    return GetListTablePositionEmpty().ClaimRandom(customer);
}

Table* TableManager::GetTableByPosition(const TablePosition& seat) const {
    for (Table* table : tables) {
        if (table->IsContainerTablePosition(seat)) return table;
    }
    // Callers rely on this null for a seat of no registered table: time and value become 0.
    return nullptr;
}

float TableManager::GetTimeServiceOnTable(const TablePosition& seat) const {
    const Table* table = GetTableByPosition(seat);
    // A service time of 20 seconds at an eating rate of 0.5 gives 10 seconds.
    return table ? table->roomController->GetTimeServiceCurrent() * GameManager::instance->customerEatingTimeRate : 0;
}

float TableManager::GetTableValue(const TablePosition& seat) const {
    const Table* table = GetTableByPosition(seat);
    return table ? table->GetMoneyEarnInTable() : 0;
}

void TableManager::PaymentTable(const TablePosition& seat) {
    // The VIP room is looked up first, and when one is found its price is used instead of a
    // table's.
    const VIPRoom* vipRoom =
        VipRoomManager::instance ? VipRoomManager::instance->GetVipRoom(seat.OwnerRoomID) : nullptr;
    // Nothing is booked for a seat without a guest, or for one that belongs to neither a VIP room
    // nor a table.
    if (!seat.customer || (!vipRoom && !GetTableByPosition(seat))) return;

    GameManager& game = *GameManager::instance;
    const float money = vipRoom ? vipRoom->GetTotalMoneyEarn() : GetTableValue(seat);
    // A meal worth 100 with income rate 2, VIP rate 1.5 and cleanliness 0.5 pays 100 * 3 * 0.5 =
    // 150.
    const float amount = money * (game.GetTotalIncomeRate() * seat.customer->GetVipRate()) * Cleanliness();
    TakePayment(amount, seat.customer->node);
    // The event total receives the amount after all factors, the same as the cash.
    ProfileManager::PlayerData().AddEventCashEarned(amount);
    game.SpawnCashFx(*seat.customer->node);
}

void TableManager::MinusCountCustomer() {
    // Stops at 0, since a guest may leave after CloseRestaurant has already reset the count.
    CountCustomer = std::max(CountCustomer - 1, 0);
}

Node* TableManager::CreatFood(int id, Node* parent) {
    const Research* recipe = ProfileManager::Config().researchDataConfig->GetResearchByID(id);
    return recipe ? CreateDish(recipe->objFood, parent) : nullptr;
}

int TableManager::GetTotalPosition() const {
    int total = 0;
    // Counts taken seats as well as free ones: two tables of four give 8, however many guests are
    // seated.
    for (const Table* table : tables) total += table->tablePositions.Count();
    return total;
}

std::string TableManager::GetFillRateCustomer() const {
    return FormatText("{0}/{1}", CountCustomer, GetTotalPosition());
}

void TableManager::CloseRestaurant() {
    for (Table* table : tables) table->CloseRestaurant();
    // Reset after the tables have closed, so the count ends at 0 whatever their guests did to it
    // meanwhile.
    CountCustomer = 0;
}

}  // namespace velliora
