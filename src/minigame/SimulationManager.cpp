/*
 * Directs a round: while time is left and the game is not over, each frame compares the customers
 * seated with the next checkpoint and then runs the clock, and either can end the game. Tables and
 * customers report back through the public methods, which refresh the UI when the balance or the
 * count changes. GameOver fixes the reward, and ClaimReward pays it out separately.
 */
#include "minigame/SimulationManager.h"

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "minigame/CountDown.h"
#include "minigame/DishRunner.h"
#include "minigame/screens/MNGameOverUI.h"
#include "minigame/screens/MinigameUI.h"
#include "minigame/tables/TableToClean.h"

namespace velliora::minigame {
namespace {

constexpr float kBonusCash = 360;
constexpr float kContinueSeconds = 60;
constexpr int kSecondsPerMinute = 60;

}  // namespace

REGISTER_BEHAVIOUR(SimulationManager);

void SimulationManager::Bind(FieldReader& field) {
    field("dishRunner", dishRunner);
    field("payPerDish", payPerDish, kAuthoredAmount<float>);
    field("spawnPos", spawnPos);
    field("minigameData", minigameData);
    field("tables", mnTablesManager.tables);
    field("camera", mnCameraManager.camera);
    field("totalCustomers", totalCustomers);
    field("timedownCounter", timedownCounter);

    if (GetCheckPointData().empty() || GetCheckPointData().back().checkpoint <= 0) {
        field.Source().Fail("the last checkpoint must ask for some customers");
    }
    // More prices than tables are accepted; fewer are not.
    if (GetTableData().size() < mnTablesManager.tables.size()) field.Source().Fail("each table needs a price");
}

void SimulationManager::Step() {
    if (timedownCounter > 0 && !gameOver) {
        CheckProcess();
        if (CountDown(timedownCounter)) {
            // The last frame usually overshoots, say to -0.01. Zero keeps the displayed time from
            // going negative and lets a continue add its full 60 seconds.
            timedownCounter = 0;
            // Running out of time is a loss at first, but counts as a win once the player has
            // continued.
            GameOver(adsWatched);
        }
    }
    ZoomControl();
}

void SimulationManager::StartMiniGame() {
    mnTablesManager.LoadTable();
    mnCustomerManager.CallCustomerOnStart();
    gameOver = false;
}

void SimulationManager::CheckProcess() {
    const auto& checkPoints = GetCheckPointData();
    if (nextCheckPoint == std::ssize(checkPoints)) return;
    if (checkPoints[nextCheckPoint].checkpoint > static_cast<float>(totalCustomers)) return;
    // Takes one checkpoint a frame, so several reached together are reported on successive frames.
    // The UI gets the index of the one just reached, and nextCheckPoint then equals the number
    // reached: with goals of 10 and 20 and 12 customers, index 0 is reported and the 20 is
    // awaited.
    MinigameUI::Instance->NextCheckPointReach(nextCheckPoint++);
    if (nextCheckPoint == std::ssize(checkPoints)) GameOver(true);
}

void SimulationManager::ZoomControl() {
    if (Input::KeyHeld(Key::Up)) {
        mnCameraManager.ZoomIn();
    } else if (Input::KeyHeld(Key::Down)) {
        mnCameraManager.ZoomOut();
    }
}

void SimulationManager::GameOver(bool win) {
    gameOver = true;
    // Only the latest checkpoint reached pays, not the sum: after two it is the amount of entry 1,
    // and after none it is 0.
    reward = nextCheckPoint > 0 ? GetCheckPointData()[nextCheckPoint - 1].reward.amount : 0;
    MinigameUI::Instance->OpenGameOverUI();
    MinigameUI::Instance->mnGameOverUI->GameOver(static_cast<float>(reward), win);
}

void SimulationManager::ClaimReward() {
    ProfileManager::PlayerData().AddGem(reward);
}

void SimulationManager::OnActiveWatchBonusADSSuccess() {
    AddProperty(kBonusCash);
}

void SimulationManager::OnActiveWatchContinueADSSuccess() {
    gameOver = false;
    adsWatched = true;
    timedownCounter += kContinueSeconds;
    MinigameUI::Instance->CloseGameOverUI();
}

void SimulationManager::CleanDishUpdate() {
    ++dishCleaned;
    AddProperty(payPerDish);
}

void SimulationManager::AddCustomerCount() {
    if (gameOver) return;
    ++totalCustomers;
    MinigameUI::Instance->UpdateProcess();
}

void SimulationManager::AddProperty(float amount) {
    property += amount;
    MinigameUI::Instance->UpdateProcess();
}

bool SimulationManager::SubProperty(float amount) {
    // A price equal to the balance is accepted and leaves 0.
    if (property < amount) return false;
    AddProperty(-amount);
    return true;
}

void SimulationManager::UnlockNewTable() {
    mnCustomerManager.CallCustomerOnStart();
    MinigameUI::Instance->UpdateProcess();
}

Vec3 SimulationManager::GetSpawnPos() const {
    return spawnPos->WorldPosition();
}

std::string SimulationManager::GetTimeRemain() const {
    // Minutes are not folded into hours: 3700 seconds read "61:40".
    const int seconds = ToInt(timedownCounter);
    return FormatText("{0}:{1}", seconds / kSecondsPerMinute, seconds % kSecondsPerMinute);
}

}  // namespace velliora::minigame
