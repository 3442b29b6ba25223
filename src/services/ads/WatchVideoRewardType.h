#pragma once

#include "engine/core/Enum.h"

namespace velliora {
namespace SDK {

// The places where a rewarded ad is offered. Analytics gets them by name.
NAMED_ENUM(WatchVideoRewardType, NONE, X2_Offline, X2_Profit, X2_Tip, FreeCash, FreeGem, FreeNegotiation,
           SkipBlockChest, SkipBlockUpgradeCard, SkipNegotiation, Marketing, X2_Speed, SkipResearch, SkipSleep,
           Christmas_FreeCustomer, Research_FreeCustomer, WareHouse_Energy, UnlockSkin, FreeGemDaily);

}  // namespace SDK

using SDK::WatchVideoRewardType;

}  // namespace velliora
