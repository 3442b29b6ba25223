/*
 * Switches lamps and daylight from the same IsDark answer of the player's clock, so they change
 * over together: when it is dark the lamps are on and the daylight is at 0.
 */
#include "world/props/DayAndNight.h"

#include "engine/gfx/Lighting.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "world/CustomTimeManager.h"

namespace velliora {

REGISTER_BEHAVIOUR(LampManager);
REGISTER_BEHAVIOUR(LightFollowTime);

void LampManager::Bind(FieldReader& field) {
    field("LightLamps", LightLamps);
}

void LampManager::Step() {
    // Asked afresh on each Step, so a jump in the clock needs no separate signal.
    isActiveLamp = ProfileManager::PlayerData().timeManager->IsDark();
    for (Node* lamp : LightLamps) lamp->SetActive(isActiveLamp);
}

void LightFollowTime::Bind(FieldReader& field) {
    field("lightEnviroment", lightEnviroment);
}

void LightFollowTime::Step() {
    lightEnviroment->intensity = ProfileManager::PlayerData().timeManager->IsDark() ? 0 : 1;
}

}  // namespace velliora
