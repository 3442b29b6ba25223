/*
 * Defines the formats, positions and errors that ads share; AdFormat's order matters, because
 * LocalAdMediator.cpp indexes its label table by it.
 */
#pragma once

#include <string>

#include "engine/core/Enum.h"

namespace velliora::platform {

NAMED_ENUM(AdFormat, Banner, Interstitial, Rewarded, Rectangle, AppOpen);
NAMED_ENUM(AdPosition, Bottom, Top, Center);
NAMED_ENUM(AdErrorCode, NoFill, InvalidUnit, NotReady, DisplayFailed);

struct AdError {
    AdErrorCode code = AdErrorCode::NoFill;
    std::string message;
};

}  // namespace velliora::platform
