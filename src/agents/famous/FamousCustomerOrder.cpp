#include "agents/famous/FamousCustomerOrder.h"

#include "agents/famous/FamousCustomer.h"
#include "agents/staff/ManagerStaff.h"
#include "engine/scene/Node.h"
#include "engine/time/Time.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "ui/UIManager.h"
#include "world/CameraMove.h"
#include "world/director/Screen.h"
#include "world/managers/ManagerRoom.h"

namespace velliora {
namespace {

constexpr float kSmallTalkSeconds = 2;

/// Until the first negotiation is over, the tutorial on screen is this one's own.
bool IsPlayerBusy() {
    if (IsPopupOpen()) return true;
    return IsTutorialShown() && ProfileManager::PlayerData().GetNegotiationManager().IsPassTutorial;
}

}  // namespace

void FamousCustomerOrder::Enter(FamousCustomer& guest) {
    ManagerRoom& office = *ManagerRoom::instance;
    office.famousCustomer = &guest;
    if (office.currentManagerStaff) office.currentManagerStaff->OnNegotiationWithFamousPeople();
    target = office.GetChairPositionForFamousPeople();
    guest.WalkTo(target->WorldPosition());
    isZoom = false;
    deltaTime = 0;
}

void FamousCustomerOrder::Execute(FamousCustomer& guest) {
    if (guest.IsSit) return Negotiate(guest);
    if (!guest.IsFinishMoveOnNavemesh()) return;
    guest.SitOn(*target);
    ManagerRoom::instance->OnNegotiationStart();
}

void FamousCustomerOrder::Negotiate(FamousCustomer& guest) {
    if (IsPlayerBusy()) return;
    if (!std::exchange(isZoom, true)) CameraMove::instance->SetTargetFollow(guest.node);
    deltaTime += Time::Delta();
    if (deltaTime < kSmallTalkSeconds) return;
    // An answer ends this state. A panel that was swept away unanswered comes back, or the talk would never end.
    deltaTime = 0;
    if (!UIManager::instance) return;
    UIManager::instance->OnShowMainCanvas(true);
    UIManager::instance->ShowPanelNegotiation();
}

}  // namespace velliora
