#pragma once

#include <vector>

#include "engine/data/Range.h"
#include "foundation/rewards/ItemType.h"

namespace velliora {

/// One item of a gift code.
struct ItemPackage {
    ItemType type = ItemType::Gem;
    int amount = 0;

    void Fields(auto& field) {
        field("type", type);
        field("amount", amount, kAuthoredAmount<int>);
    }
};

/// The contents of one gift code to generate.
struct ItemFromGift {
    std::vector<ItemPackage> itemPackages;
};

/// The gift codes waiting to be generated. Every run starts with none.
struct ItemPackagesData {
    std::vector<ItemFromGift> gifts;
};

}  // namespace velliora
