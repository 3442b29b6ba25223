#pragma once

#include <vector>

#include "progression/tutorials/TutorialStep.h"

namespace velliora {

/// The tutorial steps of all worlds. Of two that are due, the earlier in the list is shown first.
struct TutorialConfig {
    std::vector<TutorialStep> steps;

    void Load();
    /// The steps not done yet.
    std::vector<TutorialStep*> GetTutorialSteps();
    std::vector<TutorialStep*> GetTutorialStepsDefault();

    void Fields(auto& field) { field("steps", steps); }
};

}  // namespace velliora
