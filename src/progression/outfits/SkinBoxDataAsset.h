#pragma once

#include <string>
#include <vector>

#include "foundation/rewards/ItemType.h"
#include "progression/cards/Rarity.h"

namespace velliora {

/// How many outfits of one rarity an outfit box holds.
struct SkinEarnable {
    Rarity skinRarity = Rarity::Common;
    int amount = 0;

    void Fields(auto& field) {
        field("skinRarity", skinRarity);
        field("amount", amount);
    }
};

/// One kind of outfit box.
struct SkinBox {
    std::string skinBoxName;
    ItemType boxType = ItemType::NormalSkinBox;
    std::vector<SkinEarnable> skinEarnable;

    void Fields(auto& field) {
        field("skinBoxName", skinBoxName);
        field("boxType", boxType);
        field("skinEarnable", skinEarnable);
    }
};

/// The kinds of outfit box. The player can own boxes, but nothing opens them.
struct SkinBoxDataAsset {
    std::vector<SkinBox> skinBoxes;

    void Fields(auto& field) { field("skinBoxes", skinBoxes); }
};

}  // namespace velliora
