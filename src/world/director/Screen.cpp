/*
 * Reads flags off the tutorial and interface singletons, testing each pointer first so that a
 * missing one gives false.
 */
#include "world/director/Screen.h"

#include "progression/tutorials/Tutorials.h"
#include "ui/UIManager.h"

namespace velliora {

bool IsTutorialShown() {
    return Tutorials::instance && Tutorials::instance->IsShow;
}

bool IsStoryRunning() {
    return Tutorials::instance && Tutorials::instance->IsRunStory;
}

bool IsPopupOpen() {
    return UIManager::instance && UIManager::instance->isHasPopupOnScene;
}

}  // namespace velliora
