/*
 * Refreshes the finished state of the tutorial steps and lists them, in order, with or without the
 * finished ones.
 */
#include "progression/tutorials/TutorialConfig.h"

namespace velliora {

void TutorialConfig::Load() {
    for (TutorialStep& step : steps) step.CheckFinish();
}

std::vector<TutorialStep*> TutorialConfig::GetTutorialSteps() {
    std::vector<TutorialStep*> pending = GetTutorialStepsDefault();
    std::erase_if(pending, [](const TutorialStep* step) { return step->IsFinish; });
    return pending;
}

std::vector<TutorialStep*> TutorialConfig::GetTutorialStepsDefault() {
    std::vector<TutorialStep*> all;
    // The pointers lead into `steps`, so they dangle once that vector grows or is replaced.
    for (TutorialStep& step : steps) all.push_back(&step);
    return all;
}

}  // namespace velliora
