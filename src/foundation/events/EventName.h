#pragma once

#include "engine/core/Enum.h"

namespace velliora {

// UpdateStaff and UpdateStaffSuit carry a StaffID; the others carry nothing.
NAMED_ENUM(EventName, UpdateStaff, UpdateEnergy, UpdateMoney, PayCashPerHour, UpdateGem, CloseRestaurant,
           UnlockCleanRoom, UpgradeCard, EventProcessUpdate, UpdateStaffSuit, ChangeRegion);

/// Raised on the game's bus when remove-ads is recorded. The service bus has an unrelated event of this name.
inline constexpr const char* kUpdateRemoteConfigsEvent = "UpdateRemoteConfigs";

}  // namespace velliora
