#pragma once

#include "engine/core/Enum.h"

namespace velliora {

NAMED_ENUM(Ease, Linear, InQuad, OutQuad, InOutQuad, InCubic, OutCubic, InOutSine, InBack, OutBack, OutElastic,
           OutBounce);

/// Maps progress 0..1 through the easing.
float Eased(Ease ease, float t);

}  // namespace velliora
