#pragma once

#include <vector>

#include "foundation/rewards/ItemType.h"
#include "progression/cards/Rarity.h"

namespace velliora {

/// One rarity's share of a chest.
struct CardEarnable {
    Rarity cardRarity = Rarity::Common;
    float earnableChance = 0;  ///< The weights of one chest add up to 100.
    int preEarn = 0;           ///< Cards given for certain, before the weighted draws.
};

/// One kind of chest.
struct BoxInfo {
    ItemType boxType = ItemType::FreeChest;
    int gemPrice = 0;
    int cardEarnAmount = 0;
    std::vector<CardEarnable> cardEarnable;
    float characterCardRate = 0;  ///< The weight of a character card, of which a chest holds one at most.
};

/// The three kinds of chest.
struct BoxDataConfig {
    std::vector<BoxInfo> boxs;

    BoxDataConfig();
};

}  // namespace velliora
