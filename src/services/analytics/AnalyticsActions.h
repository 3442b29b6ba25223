/*
 * Lists the gem, research and warehouse actions that TovelAnalyticsManager turns into text with
 * EnumName and sends as the "action" parameter, so renaming a value here changes what is reported.
 */
#pragma once

#include "engine/core/Enum.h"

// Why something happened. Dashboards rely on these names as they are spelt.
namespace velliora {

NAMED_ENUM(GemAction, Earn_IAP, Earn_Ads, Spend_X3_Reputation, Spend_X3_Cash, Spend_SkipResearch,
           Spend_WareHouse_MoreEnergy, Spend_WareHouse_SkipBlockTime, Spend_TimeTravel, Spend_OpenBox, Spend_Skin,
           Spend_BuyReputation, Earn_WareHouse_Box, Earn_RoomProcces, Earn_StarProcess, Earn_Quest, Earn_Ads_Daily);

NAMED_ENUM(ResearchAction, CheckIn, WatchAds_Repulation, UseGem_Repulation, BuyIAP_Repulation, Research, Upgrade,
           WatchAds_SkipTime, UseGem_SkipTime);

NAMED_ENUM(WareHouseAction, CheckIn, Ticket_BuyEnergy, WatchAds_BuyEnergy, UseGem_BuyEnergy, Open1Box, Open10Box,
           UseGem_SkipTime);

}  // namespace velliora
