#pragma once

#include "engine/core/Enum.h"

namespace velliora {

// Ranks cards and outfits, listed from the commonest to the rarest.
NAMED_ENUM(Rarity, Common, Rare, Epic, Legendary);

}  // namespace velliora
