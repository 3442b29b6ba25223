/*
 * Runs the talk between the manager and a famous guest. Both currentManagerStaff and
 * famousCustomer must be set before OnNegotiationStart. Either OnAcceptNegotiation or
 * OnFinishNegotiation then ends the talk, records the outcome and stops the camera from following.
 */
#include "world/managers/ManagerRoom.h"

#include "agents/famous/FamousCustomer.h"
#include "agents/staff/ManagerStaff.h"
#include "engine/scene/Scripting.h"
#include "world/CameraMove.h"

namespace velliora {

REGISTER_BEHAVIOUR(ManagerRoom);

void ManagerRoom::Bind(FieldReader& field) {
    field("movePositions", movePositions);
    field("chairPosition", chairPosition);
    // The chair getters read indices 1 and 2, so a shorter list is rejected at loading instead of
    // throwing during a talk.
    if (chairPosition.size() < 3 || movePositions.empty())
        field.Source().Fail("needs three chairs and a standing point");
}

void ManagerRoom::OnCreate() {
    instance = this;
}

void ManagerRoom::OnNegotiationStart() {
    currentManagerStaff->OnEnableTalk();
    famousCustomer->OnTalk();
}

void ManagerRoom::OnAcceptNegotiation() {
    IsAccpetNegotiation = true;
    currentManagerStaff->OnFinishNegotiation();
    // The guest may be gone by now; the manager and the camera are released all the same.
    if (famousCustomer) {
        famousCustomer->ShowFunnyEmoji();
        famousCustomer->ForceOutRestaurant();
    }
    CameraMove::instance->StopFollow();
}

void ManagerRoom::OnFinishNegotiation() {
    IsAccpetNegotiation = false;
    if (famousCustomer) {
        famousCustomer->ForceOutRestaurant();
        famousCustomer->ShowSadEmoji();
    }
    currentManagerStaff->OnFinishNegotiation();
    CameraMove::instance->StopFollow();
}

}  // namespace velliora
