/*
 * Ties the HUD to SimulationManager: Step refreshes the time and the progress, while the balance
 * and the customer count change only through UpdateProcess. The first frame fetches the
 * checkpoints, sizes the bar and then places the markers, which need the bar's final size. Money
 * icons move between a list of free ones and a list of those in flight.
 */
#include "minigame/screens/MinigameUI.h"

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Joystick.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "minigame/DishRunner.h"
#include "minigame/SimulationManager.h"
#include "minigame/screens/CheckpointOnUI.h"
#include "minigame/screens/FlyingCash.h"
#include "minigame/screens/MNGameOverUI.h"
#include "minigame/screens/MNStartUI.h"

namespace velliora::minigame {
namespace {

struct BarWidth {
    float screenPixels;
    float canvasUnits;
};
constexpr BarWidth kBarWidths[] = {{1440, 1300}, {1080, 940}};
constexpr float kBarHeight = 20;

SimulationManager& Director() {
    return *SimulationManager::Instance;
}

}  // namespace

REGISTER_BEHAVIOUR(MinigameUI);

void MinigameUI::Bind(FieldReader& field) {
    field("mnStartUI", mnStartUI);
    field("mnGameOverUI", mnGameOverUI);
    field("joystick", joystick);
    field("zoomInBtn", zoomInBtn);
    field("zoomOutBtn", zoomOutBtn);
    field("moneyTxt", moneyTxt);
    field("customerTxt", customerTxt);
    field("timedownTxt", timedownTxt);
    field("processSlider", processSlider);
    field("checkPointUI", checkPointUI);
    field("checkPointBar", checkPointBar);
    field("progress", progress);
    field("flyingCashToActive", flyingCashToActive);
    field("cashStart", cashStart);
}

void MinigameUI::OnCreate() {
    Instance = this;
    zoomInBtn->clicked.Connect(this, &MinigameUI::OnZoomInClick);
    zoomOutBtn->clicked.Connect(this, &MinigameUI::OnZoomOutClick);
}

void MinigameUI::OnFirstFrame() {
    checkPoints = Director().GetCheckPointData();
    // The last checkpoint stands for the full bar, so the list must not be empty, and its last
    // count must be above 0 because Step divides by it.
    lastCheckPointCount = checkPoints.back().checkpoint;
    SizeBar();
    PlaceMarkers();
    OpenStartUI();
}

void MinigameUI::Step() {
    timedownTxt->SetText(Director().GetTimeRemain());
    processSlider->SetValue(static_cast<float>(Director().GetServerdCustomer()) / lastCheckPointCount);
}

void MinigameUI::SizeBar() {
    for (const BarWidth& width : kBarWidths) {
        // Only an exact match counts: on a screen of another width the bar keeps the size it
        // already has, and just the scaling below applies.
        if (Input::ScreenSize().x != width.screenPixels) continue;
        checkPointBar->SetSize({width.canvasUnits, kBarHeight});
        checkPointBar->SetPosition({width.canvasUnits / 2, checkPointBar->Position().y});
    }
    // The canvas is as wide on every screen, so a longer bar has to be drawn smaller.
    progress->node->SetScale(progress->Size().x / checkPointBar->Size().x);
}

void MinigameUI::PlaceMarkers() {
    const float width = checkPointBar->Size().x * checkPointBar->node->Scale().x;
    for (std::size_t i = 0; i < checkPoints.size(); ++i) {
        CheckpointOnUI& marker = *checkPointUI.at(i);
        marker.node->SetActive(true);
        // On a bar 900 wide with the last checkpoint at 30, one at 10 stands at 300.
        marker.node->SetPosition({width * checkPoints[i].checkpoint / lastCheckPointCount, 0, 0});
        marker.Setup(checkPoints[i]);
    }
    checkPointUI.front()->AboutToGet();
}

void MinigameUI::NextCheckPointReach(int index) {
    checkPointUI.at(index)->ClaimCheckPoint();
    // The claimed marker comes from the index but the next one from a separate counter, so calls
    // must come once for each checkpoint, in order from 0. After the last, no further marker is
    // animated.
    if (index + 1 < std::ssize(checkPoints)) checkPointUI.at(++nextCheckPoint)->AboutToGet();
}

Vec3 MinigameUI::GetJoystictSignal() const {
    return Director().IsGameOver() ? Vec3(0) : Vec3(Input::Axis("Horizontal"), 0, Input::Axis("Vertical"));
}

void MinigameUI::UpdateProcess() {
    moneyTxt->SetText(ToText(Director().GetProperty()));
    customerTxt->SetText(ToText(Director().GetServerdCustomer()));
}

void MinigameUI::OpenStartUI() {
    mnStartUI->node->SetActive(true);
    // Play counts as over behind the start screen, which keeps GetJoystictSignal at zero.
    Director().SetGameOver(true);
}

void MinigameUI::CloseStartUI() {
    mnStartUI->node->SetActive(false);
}

void MinigameUI::OpenGameOverUI() {
    mnGameOverUI->node->SetActive(true);
}

void MinigameUI::CloseGameOverUI() {
    mnGameOverUI->node->SetActive(false);
}

void MinigameUI::OnZoomInClick() {
    Director().mnCameraManager.ZoomIn();
}

void MinigameUI::OnZoomOutClick() {
    Director().mnCameraManager.ZoomOut();
}

void MinigameUI::CallFlyingMoney() {
    if (flyingCashToActive.empty()) return;
    FlyingCash* cash = flyingCashToActive.front();
    // Icons leave at the front and return at the back, so they are used in turn.
    flyingCashToActive.erase(flyingCashToActive.begin());
    flyingCashCalled.push_back(cash);
    AimCashAtRunner();
    cash->node->SetActive(true);
    cash->Spawn();
}

void MinigameUI::AimCashAtRunner() {
    const Vec2 pixel(Camera::Main()->WorldToScreenPoint(Director().dishRunner->node->WorldPosition() + kUp));
    // Moves the origin to the middle of the screen, then turns pixels into canvas units: on a
    // screen 1080 wide with a scale factor of 2, pixel 740 becomes (740 - 540) / 2 = 100.
    cashStart->SetWorldPosition(Vec3((pixel - Input::ScreenSize() / 2.0f) / Canvas::ScaleFactor(), 0));
}

void MinigameUI::FlyingMoneyCameBack(FlyingCash* fc) {
    fc->node->SetActive(false);
    std::erase(flyingCashCalled, fc);
    flyingCashToActive.push_back(fc);
}

}  // namespace velliora::minigame
