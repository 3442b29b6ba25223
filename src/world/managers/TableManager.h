#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "world/positions/Positions.h"
#include "world/positions/SeatList.h"

namespace velliora {

class Table;

/// Every open dining table: hands out seats, gives the eating time and takes payment for a meal.
class TableManager : public Behaviour {
public:
    static inline Ref<TableManager> instance;

    std::vector<Ref<Table>> tables;
    int CountCustomer = 0;  ///< Guests seated now. A guest adds itself on sitting down.

    void AddTable(Table& table);
    bool IsHasTableEmpty() const { return !GetListTablePositionEmpty().empty(); }
    SeatList<TablePosition> GetListTablePositionEmpty() const;
    /// Claims any free seat; null when there is none.
    std::shared_ptr<TablePosition> GetTablePosition(Customer& customer);
    /// The eating time in seconds; 0 for a seat of no open table.
    float GetTimeServiceOnTable(const TablePosition& seat) const;
    /// The seat's guest pays for its meal, at a table or in a VIP room.
    void PaymentTable(const TablePosition& seat);
    void MinusCountCustomer();
    /// The model of that recipe's dish under `parent`; null for an id that is no recipe.
    static Node* CreatFood(int id, Node* parent);

    int GetTotalPosition() const;
    /// "3/8"
    std::string GetFillRateCustomer() const;
    float GetTableValue(const TablePosition& seat) const;
    Table* GetTableByPosition(const TablePosition& seat) const;
    void CloseRestaurant();

    void OnCreate() override;
};

}  // namespace velliora
