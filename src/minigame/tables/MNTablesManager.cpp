/*
 * Gives each table the price at its own index, and picks a free table by list order.
 */
#include "minigame/tables/MNTablesManager.h"

#include <algorithm>

#include "minigame/SimulationManager.h"
#include "minigame/tables/TableToClean.h"

namespace velliora::minigame {

void MNTablesManager::LoadTable() {
    tabledata = SimulationManager::Instance->GetTableData();
    // The price list needs an entry for every table, in the same order.
    for (std::size_t i = 0; i < tables.size(); ++i) tables[i]->Setup(tabledata[i]);
}

TableToClean* MNTablesManager::GetFreeTable() const {
    const auto found = std::ranges::find_if(tables, [](const TableToClean* table) { return table->IsThisSitFree(); });
    return found == tables.end() ? nullptr : found->Get();
}

}  // namespace velliora::minigame
