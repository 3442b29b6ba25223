/*
 * Gives agents short ways to the pause flag, the closing hours and the recipes, each looked up
 * anew at every call.
 */
#include "agents/Surroundings.h"

#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "world/CustomTimeManager.h"
#include "world/director/GameManager.h"

namespace velliora {

bool IsGamePaused() {
    return GameManager::instance->IsPauseGame;
}

bool IsRestaurantClosed() {
    return ProfileManager::PlayerData().timeManager->IsOffRestaurant();
}

ResearchManager& Recipes() {
    return *ProfileManager::PlayerData().researchManager;
}

}  // namespace velliora
