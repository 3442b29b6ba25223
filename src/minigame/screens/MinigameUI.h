#pragma once

#include <vector>

#include "engine/core/Math.h"
#include "engine/scene/Behaviour.h"
#include "minigame/MinigameDataAsset.h"

namespace velliora {
class Button;
class Joystick;
class Rect;
class Slider;
class Text;
}  // namespace velliora

namespace velliora::minigame {

class CheckpointOnUI;
class FlyingCash;
class MNGameOverUI;
class MNStartUI;

/// The minigame's HUD, and the keeper of its two screens.
class MinigameUI : public Behaviour {
public:
    static inline Ref<MinigameUI> Instance;

    /// Where the player steers, along the ground; zero while the game is over.
    Vec3 GetJoystictSignal() const;
    /// Shows the balance and the count of customers.
    void UpdateProcess();
    void NextCheckPointReach(int index);

    void OpenStartUI();
    void CloseStartUI();
    void OpenGameOverUI();
    void CloseGameOverUI();
    void OnZoomInClick();
    void OnZoomOutClick();

    /// Does nothing while every icon is in flight.
    void CallFlyingMoney();
    void FlyingMoneyCameBack(FlyingCash* fc);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;

    Ref<MNStartUI> mnStartUI;
    Ref<MNGameOverUI> mnGameOverUI;

private:
    void SizeBar();
    void PlaceMarkers();
    void AimCashAtRunner();

    Ref<Joystick> joystick;
    Ref<Button> zoomInBtn, zoomOutBtn;
    Ref<Text> moneyTxt, customerTxt, timedownTxt;
    Ref<Slider> processSlider;
    std::vector<MinigameCheckPoint> checkPoints;
    int nextCheckPoint = 0;
    float lastCheckPointCount = 0;
    std::vector<Ref<CheckpointOnUI>> checkPointUI;
    Ref<Rect> checkPointBar;
    Ref<Rect> progress;  ///< Holds the bar and its markers.
    std::vector<Ref<FlyingCash>> flyingCashToActive, flyingCashCalled;
    Ref<Node> cashStart;
};

}  // namespace velliora::minigame
