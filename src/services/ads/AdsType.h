#pragma once

#include <functional>

#include "engine/core/Enum.h"

namespace velliora {

NAMED_ENUM(AdsType, BANNER, INTERSTITIAL, REWARDED, MREC, APP_OPEN);
NAMED_ENUM(AdsMediationType, NONE, MAX, ADMOB, IRONSOURCE);

/// Something to do when an ad event comes. It may be empty.
using AdAction = std::function<void()>;

/// Takes a copy, since running an action may replace it.
inline void RunIfSet(AdAction action) {
    if (action) action();
}

}  // namespace velliora
