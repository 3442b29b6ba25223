#pragma once

#include "engine/core/Enum.h"

namespace velliora {

/// Names an offer of the shop. Not every one is in the catalogue.
NAMED_ENUM(OfferID, ManagerDeal, DirectorDeal, NoAds, OfferForBegginer, OfferForExperts, OfferForPros, AllUnderControll,
           FreeChest, NormalChest, AdvancedChest, Gem1, Gem2, Gem3, Gem4, Gem5, Gem6, Gem8750, DeputyWarden, Tarnwick,
           Pellowen, Moradine, Accountant, FinanceExpert, Vip1Pack, Vip2Pack, AdvancedChestPack, Vip3Pack, TimeSkipPack,
           ADTicket1, ADTicket2, ADTicket3, TimeTrave_1H, TimeTrave_4H, TimeTrave_24H, NormalSkinBox, AdvancedSkinBox,
           ExpertSkinBox, ResearcherPack1, ResearcherPack2, WareHouse_DeliciousPackage, WareHouse_YummyPackage,
           WareHouse_SuperTastyPackage, NoAds2, GemAds);

}  // namespace velliora
