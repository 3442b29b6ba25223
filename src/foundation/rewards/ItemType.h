#pragma once

#include "engine/core/Enum.h"

namespace velliora {

// The kinds of reward. Their numbers are stored in gift codes.
NAMED_ENUM(ItemType, Gem, FreeChest, NormalChest, AdvancedChest, Card, Cash, PremiumSuit, GodenSuit, OfflineTime,
           IncreaseProfit, RemoveAds, TimeSkip_1H, TimeSkip_4H, TimeSkip_24H, ADTicket, NormalSkinBox, AdvancedSkinBox,
           ExpertSkinBox, VIPMarketing, SpecialCharactor, Uniform, ResearchValue, Researcher, Reputation,
           Reputation_IncreasePercent, Biscuit5, Candy5, Melon5, Potato5, Sushi5);

}  // namespace velliora
