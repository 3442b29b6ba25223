/*
 * Shows the final amount and offers two ways on: an ad to continue, which is left to
 * SimulationManager, or a reload of the scene.
 */
#include "minigame/screens/MNGameOverUI.h"

#include "engine/scene/Scenes.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "minigame/SimulationManager.h"

namespace velliora::minigame {

REGISTER_BEHAVIOUR(MNGameOverUI);

void MNGameOverUI::Bind(FieldReader& field) {
    field("rewardTxt", rewardTxt);
    field("continueAdsBtn", continueAdsBtn);
    field("getRewardBtn", getRewardBtn);
}

void MNGameOverUI::OnFirstFrame() {
    continueAdsBtn->clicked.Connect(this, &MNGameOverUI::OnWatchContinueAds);
    getRewardBtn->clicked.Connect(this, &MNGameOverUI::OnGetReward);
}

// Sets only the text; the screen itself is opened by MinigameUI::OpenGameOverUI.
void MNGameOverUI::GameOver(float amount, bool /*win*/) {
    rewardTxt->SetText(ToText(amount));
}

void MNGameOverUI::OnWatchContinueAds() {
    SimulationManager::Instance->WatchAdsToContinue();
}

void MNGameOverUI::OnGetReward() {
    Scenes::Reload();
}

}  // namespace velliora::minigame
