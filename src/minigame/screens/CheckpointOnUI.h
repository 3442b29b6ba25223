#pragma once

#include "engine/scene/Behaviour.h"
#include "minigame/MinigameDataAsset.h"

namespace velliora {
class Animator;
class Text;
}  // namespace velliora

namespace velliora::minigame {

/// A checkpoint's marker on the progress bar. It stands still until it is the next to reach.
class CheckpointOnUI : public Behaviour {
public:
    void Setup(const MinigameCheckPoint& inPut);
    void AboutToGet() { Animate(false); }
    void ClaimCheckPoint() { Animate(true); }

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    void Animate(bool unlocked);

    MinigameCheckPoint checkPoint;
    Ref<Text> checkpointFlag, checkpointReward;
    Ref<Animator> animator;
};

}  // namespace velliora::minigame
