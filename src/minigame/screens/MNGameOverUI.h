#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {
class Button;
class Text;
}  // namespace velliora

namespace velliora::minigame {

/// The result screen.
class MNGameOverUI : public Behaviour {
public:
    /// Shows the amount, which is the same won or lost.
    void GameOver(float amount, bool win);
    void OnWatchContinueAds();
    /// Starts the minigame afresh, and pays nothing.
    void OnGetReward();

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;

private:
    Ref<Text> rewardTxt;
    Ref<Button> continueAdsBtn, getRewardBtn;
};

}  // namespace velliora::minigame
