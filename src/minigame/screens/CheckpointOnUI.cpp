/*
 * Fills a marker with its checkpoint's count and reward, and leaves its animator off until the
 * marker is announced or claimed.
 */
#include "minigame/screens/CheckpointOnUI.h"

#include "engine/animation/Animator.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Text.h"

namespace velliora::minigame {

REGISTER_BEHAVIOUR(CheckpointOnUI);

void CheckpointOnUI::Bind(FieldReader& field) {
    field("checkpointFlag", checkpointFlag);
    field("checkpointReward", checkpointReward);
    field("animator", animator);
}

void CheckpointOnUI::OnCreate() {
    animator->SetEnabled(false);
}

void CheckpointOnUI::Setup(const MinigameCheckPoint& inPut) {
    checkPoint = inPut;
    checkpointFlag->SetText(ToText(checkPoint.checkpoint));
    checkpointReward->SetText(ToText(checkPoint.reward.amount));
}

void CheckpointOnUI::Animate(bool unlocked) {
    // The animator has been off since OnCreate. False marks the next checkpoint, true a claimed
    // one.
    animator->SetEnabled(true);
    animator->SetBool("Unlocked", unlocked);
}

}  // namespace velliora::minigame
