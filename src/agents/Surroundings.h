#pragma once

// What guests and staff keep asking about the day around them.
namespace velliora {

class ResearchManager;

bool IsGamePaused();
/// From midnight to six.
bool IsRestaurantClosed();
ResearchManager& Recipes();

}  // namespace velliora
