/*
 * Connects the two buttons on the first frame: one starts the game and then closes this screen
 * through MinigameUI, while the other asks for the bonus ad and does not close it.
 */
#include "minigame/screens/MNStartUI.h"

#include "engine/scene/Scripting.h"
#include "engine/ui/Button.h"
#include "minigame/SimulationManager.h"
#include "minigame/screens/MinigameUI.h"

namespace velliora::minigame {

REGISTER_BEHAVIOUR(MNStartUI);

void MNStartUI::Bind(FieldReader& field) {
    field("startBtn", startBtn);
    field("bonusAdsBtn", bonusAdsBtn);
}

void MNStartUI::OnFirstFrame() {
    startBtn->clicked.Connect(this, &MNStartUI::OnStartMiniGame);
    bonusAdsBtn->clicked.Connect(this, &MNStartUI::OnWatchBonusAds);
}

void MNStartUI::OnStartMiniGame() {
    SimulationManager::Instance->StartMiniGame();
    MinigameUI::Instance->CloseStartUI();
}

void MNStartUI::OnWatchBonusAds() {
    SimulationManager::Instance->WatchAdsToGetBonus();
}

}  // namespace velliora::minigame
