#pragma once

#include "progression/tutorials/TutorialStepID.h"

namespace velliora {

class Behaviour;
class Node;

/// What a panel asks of the tutorial, and how it aims the spotlight.
namespace TutorialHints {

/// How long a panel gets to open before the spotlight comes up in it.
inline constexpr float kOpeningSeconds = 0.7f;

bool IsShown();
bool IsBlockingInput();
/// A tutorial is on screen, and at this step.
bool IsAt(TutorialStepID step);

/// Puts the spotlight on a button at once.
void PointAt(Behaviour& button);
/// Refuses input for a moment, then puts a wider spotlight on the widget.
void MoveTo(Node& widget);
/// Finishes the current step and takes the tutorial off the screen.
void FinishAndClose();

}  // namespace TutorialHints

}  // namespace velliora
