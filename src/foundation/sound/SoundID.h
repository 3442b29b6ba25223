/*
 * Names the interface's sound effects, which SoundManager ties to clips in sounds.json.
 */
#pragma once

#include "engine/core/Enum.h"

namespace velliora {

NAMED_ENUM(SoundID, CHEST_OPEN, QUEST_CLAIM, BUTTON_CLICK, UPGRADE, CARD_COMMON, CARD_RARE, CARD_EPIC, CARD_LEGEND,
           POPUP_SHOW, CASH_COLLECT, TAB_SWITCH, IAP);

}  // namespace velliora
