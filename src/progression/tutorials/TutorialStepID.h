#pragma once

#include "engine/core/Enum.h"

namespace velliora {

/// What a tutorial step asks for. The names are written into the keys of the stored flags.
NAMED_ENUM(TutorialStepID, BuildVIP, BuildTable, UpgradeTable, HireStaff, BuildPower, BuildRestroom, BuildClean,
           ActiveMarketingCampaign, AdBoost, WakeupStaff, SelectNewWorld, ClaimQuest, Research, None);

}  // namespace velliora
