#pragma once

#include <vector>

#include "engine/core/Object.h"

namespace velliora::minigame {

class TableToClean;

/// Prices the tables at the start of play, and finds customers a free one.
class MNTablesManager {
public:
    void LoadTable();
    /// The first that is open, cleared and not full, or null.
    TableToClean* GetFreeTable() const;

    std::vector<Ref<TableToClean>> tables;  ///< In buying order.

private:
    std::vector<float> tabledata;
};

}  // namespace velliora::minigame
