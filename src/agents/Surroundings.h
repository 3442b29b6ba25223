#pragma once

// What guests and staff keep asking about the day around them.
namespace velliora {

class ResearchManager;

bool IsGamePaused();
/// From midnight to six.
bool IsRestaurantClosed();
/// The opening story, in which one guest is followed through a first meal.
bool IsStoryRunning();
ResearchManager& Recipes();

}  // namespace velliora
