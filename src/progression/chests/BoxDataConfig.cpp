#include "progression/chests/BoxDataConfig.h"

namespace velliora {

BoxDataConfig::BoxDataConfig() {
    using enum Rarity;
    // Kind, gems, cards, and the weight of each rarity.
    boxs = {
        {ItemType::FreeChest, 0, 10, {{Common, 60}, {Rare, 40}}},
        {ItemType::NormalChest, 200, 40, {{Common, 50}, {Rare, 30}, {Epic, 20}}},
        {ItemType::AdvancedChest, 500, 120, {{Common, 40}, {Rare, 30}, {Epic, 20}, {Legendary, 10}}},
    };
}

}  // namespace velliora
