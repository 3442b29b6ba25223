#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "progression/tutorials/TutorialStepID.h"

namespace velliora {

/// One thing that the tutorial asks the player to do, once.
struct TutorialStep {
    static constexpr int kUpgradedItem = 4;  ///< The first table's slot that UpgradeTable asks for.

    int ID = 0;
    TutorialStepID stepID = TutorialStepID::None;
    int levelRequire = 1;  ///< The world in which it runs.
    std::vector<int> textLocalizeIds;
    bool IsTutNonUI = false;  ///< The target is in the restaurant, not on the HUD.
    Vec3 cameraPos{};
    Vec3 blockerCenterPos{};
    bool IsFinish = false;

    /// The star rank at which SelectNewWorld falls due.
    static int StarsForNextWorld();

    /// Loads the done flag, and finishes the step if its goal has been reached some other way.
    void CheckFinish();
    void FinishTut();
    void ResetTutorial();
    bool IsEnoughConditionShow() const;

    void Fields(auto& field) {
        field("ID", ID);
        field("stepID", stepID);
        field("levelRequire", levelRequire);
        field("textLocalizeIds", textLocalizeIds);
        field("IsTutNonUI", IsTutNonUI);
        field("cameraPos", cameraPos);
        field("blockerCenterPos", blockerCenterPos);
    }
};

}  // namespace velliora
