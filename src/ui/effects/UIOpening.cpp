/*
 * Plays the entrance by posing the widget from the time since it was shown, measured against the
 * resting place noted on creation.
 */
#include "ui/effects/UIOpening.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Group.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIOpening);

void UIOpening::Bind(FieldReader& field) {
    field("fromOffset", fromOffset);
    field("fromScale", fromScale);
    field("seconds", seconds);
}

void UIOpening::OnCreate() {
    group = node->Get<Group>();
    rest = node->Position();
}

void UIOpening::LateStep() {
    // This also keeps a duration of zero from reaching the division below.
    if (elapsed >= seconds) return;
    // Unscaled: a panel may open just as an ad stops the clock.
    elapsed += Time::UnscaledDelta();
    Pose(Clamp01(elapsed / seconds));
}

// Rewinds the clock for the next showing, but leaves the widget at rest, where other code expects
// to find it.
void UIOpening::OnHidden() {
    elapsed = 0;
    Pose(1);
}

void UIOpening::Pose(float progress) {
    node->SetPosition(rest + Vec3(fromOffset * (1 - Eased(Ease::OutCubic, progress)), 0));
    // `OutBack` runs past 1 before it settles, so a scale that starts below 1 briefly overshoots
    // full size.
    node->SetScale(fromScale + (1 - fromScale) * Eased(Ease::OutBack, progress));
    if (group) group->SetAlpha(Eased(Ease::OutCubic, progress));
}

}  // namespace velliora
