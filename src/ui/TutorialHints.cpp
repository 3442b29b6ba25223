/*
 * Passes the panels' questions and orders on to the tutorial. The questions answer false when
 * there is no tutorial, but the orders use the instance unchecked, so a caller has to know that it
 * exists, for example from IsShown or IsAt.
 */
#include "ui/TutorialHints.h"

#include "engine/scene/Node.h"
#include "engine/ui/Layout.h"
#include "progression/tutorials/Tutorials.h"
#include "ui/UIManager.h"

namespace velliora::TutorialHints {

namespace {

constexpr int kButtonHole = 250;
constexpr int kSpotHole = 300;
constexpr float kMoveSeconds = 0.3f;

// A widget that was shown in this frame has not been given its place yet.
void SettleLayouts() {
    Layout::Rebuild(UIManager::instance->mainCanvas);
}

}  // namespace

bool IsShown() {
    return Tutorials::instance && Tutorials::instance->IsShow;
}

bool IsBlockingInput() {
    return Tutorials::instance && Tutorials::instance->IsBlockInput;
}

bool IsAt(TutorialStepID step) {
    // IsShown comes first because it also guards the use of the instance after it.
    return IsShown() && Tutorials::instance->GetTutorialStep() == step;
}

void PointAt(Behaviour& button) {
    // Has to precede OnShow, or the spotlight could aim at a place the button is about to leave.
    SettleLayouts();
    Tutorials::instance->OnShow(*button.node, kButtonHole);
}

void MoveTo(Node& widget) {
    SettleLayouts();
    Tutorials::instance->ChangeBlockerPos(widget, kMoveSeconds, kSpotHole);
}

void FinishAndClose() {
    Tutorials::instance->FinishTutorial();
    Tutorials::instance->OnCloseTutorial();
}

}  // namespace velliora::TutorialHints
