#pragma once

#include <string>

#include "engine/time/Time.h"
#include "foundation/objects/Manager.h"
#include "foundation/objects/ScriptOrder.h"

namespace velliora {

/// Keeps the game's id with the social SDK for the run. The SDK itself is never started.
class FacebookManager : public Manager {
public:
    static constexpr ScriptOrder kScriptOrder{-100};

    /// For the SDK's notice that its own screens cover the game.
    static void OnGameVisibilityChanged(bool isGameShown) { Time::SetScale(isGameShown ? 1 : 0); }

    std::string m_FacebookID;
};

}  // namespace velliora
