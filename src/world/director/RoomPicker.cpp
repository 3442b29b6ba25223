/*
 * Tells a tap from a drag, casts a ray from the tapped point into the scene and opens the panel
 * that fits what was hit. PickRoom drives this: WasTapped follows a press across successive calls,
 * and OnTap chooses between a build spot, a room and the tips. While a tutorial step shows, the
 * two IsCorrectRoomTutorial checks decide whether a tapped spot or room may open its panel.
 * GoToPowerRoom reaches the same panels without a tap and shares selectedRoom with OnTap.
 */
#include "world/director/RoomPicker.h"

#include <algorithm>

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Node.h"
#include "engine/ui/Widgets.h"
#include "progression/tutorials/Tutorials.h"
#include "ui/UIManager.h"
#include "ui/world/UIBuildTarget.h"
#include "world/CameraMove.h"
#include "world/director/RoomDirectory.h"
#include "world/director/Screen.h"

namespace velliora {

namespace {

constexpr float kTapTolerance = 0.1f;  // World units.
constexpr float kTappedRoomSize = 16;
constexpr const char* kTipTag = "TipProfit";

constexpr std::pair<TutorialStepID, RoomID> kBuildLessons[] = {
    {TutorialStepID::BuildVIP, RoomID::VIPRoom}, {TutorialStepID::BuildTable, RoomID::Table1},
    {TutorialStepID::BuildPower, RoomID::Power}, {TutorialStepID::BuildRestroom, RoomID::Restroom},
    {TutorialStepID::BuildClean, RoomID::Clean},
};

}  // namespace

void RoomPicker::PickRoom() {
    // WasTapped stands first in the test so that it runs even for a spent press and its touch
    // state keeps up.
    const bool isTap = WasTapped() && !isPressSpent;
    // Cleared only after isTap has read it: a spent press loses its own release, and the next
    // press counts again.
    if (Input::PointerUp()) isPressSpent = false;
    if (!isTap) return;
    const Collider* hit = Physics::Raycast(Camera::Main()->ScreenPointToRay(Input::PointerPosition()));
    if (Node* target = Widgets::SceneTarget(hit ? hit->node : nullptr)) OnTap(*target);
}

bool RoomPicker::WasTapped() {
    // Any of these drops the press under way. Lifting one of two fingers is then no tap, since
    // only a new PointerDown sets isTouching again.
    if (Input::IsPointerOverWidget() || Input::Touches().size() > 1 ||
        (Tutorials::instance && Tutorials::instance->IsBlockInput)) {
        isTouching = false;
        return false;
    }
    if (Input::PointerDown()) {
        touchDown = Input::PointerPosition();
        isTouching = true;
    }
    if (!isTouching) return false;

    // Once it has strayed it is a drag, even if it comes back to where it began.
    const Camera& camera = *Camera::Main();
    // Both screen points go through the camera as it stands now, so its own movement since the
    // press does not count as straying.
    const float strayed =
        glm::distance(camera.ScreenToWorldPoint(touchDown), camera.ScreenToWorldPoint(Input::PointerPosition()));
    if (strayed >= kTapTolerance) isTouching = false;
    // The exchange runs only on release, so a press held still stays alive and gives one tap at
    // most.
    return Input::PointerUp() && std::exchange(isTouching, false);
}

void RoomPicker::OnTap(Node& hit) {
    // A node that is itself a room takes the other branch, even with a build target among its
    // children.
    if (const auto* spot = hit.GetInChildren<UIBuildTarget>(); spot && !hit.Get<IRoomController>()) {
        if (IsCorrectRoomTutorial(*spot)) UIManager::instance->ShowPanelManagerBuild(spot->target, 0);
    } else {
        // Must come before the assignment, because it acts on the room selected until now.
        StopFocusRoom();
        selectedRoom = hit.Get<IRoomController>();
        if (selectedRoom && IsCorrectRoomTutorial(*selectedRoom)) {
            CameraMove::instance->ZoomOutCamera(kTappedRoomSize);
            UIManager::instance->ShowPanelRoomInfo(selectedRoom);
        }
    }
    if (hit.tag == kTipTag && !IsTutorialShown()) UIManager::instance->ShowPanelTipProfit();
}

bool RoomPicker::IsCorrectRoomTutorial(const UIBuildTarget& selected) const {
    if (!IsTutorialShown()) return true;
    // Step and room must match as a pair: BuildPower lets Power through but not Clean, and a step
    // outside the table lets no build spot through.
    return std::ranges::count(kBuildLessons, std::pair(Tutorials::instance->GetTutorialStep(), selected.target)) > 0;
}

bool RoomPicker::IsCorrectRoomTutorial(const IRoomController& selected) const {
    if (!IsTutorialShown()) return true;
    const TutorialStepID step = Tutorials::instance->GetTutorialStep();
    return (step == TutorialStepID::UpgradeTable || step == TutorialStepID::HireStaff) &&
           selected.GetRoomID() == RoomID::Table1;
}

void RoomPicker::StopFocusRoom() {
    if (selectedRoom) selectedRoom->TurnOffSelectedEffectItem();
}

void RoomPicker::GoToPowerRoom() {
    UIManager::instance->CloseAllPopup();
    StopFocusRoom();
    selectedRoom = rooms.PowerRoom;
    CameraMove::instance->FocusRoom(*selectedRoom->node);
    if (rooms.IsUnlockPowerRoom()) {
        UIManager::instance->ShowPanelRoomInfo(selectedRoom);
    } else {
        UIManager::instance->ShowPanelManagerBuild(RoomID::Power, 0);
    }
}

}  // namespace velliora
