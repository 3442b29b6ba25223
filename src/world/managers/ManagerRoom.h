#pragma once

#include <vector>

#include "engine/scene/Behaviour.h"

namespace velliora {

class FamousCustomer;
class ManagerStaff;

/// The office: its chairs and standing points, and the talk between the manager and a famous guest's assistant.
class ManagerRoom : public Behaviour {
public:
    static inline Ref<ManagerRoom> instance;

    std::vector<Ref<Node>> movePositions;
    std::vector<Ref<Node>> chairPosition;  ///< The desk's, then the manager's and the guest's at the meeting table.
    Ref<ManagerStaff> currentManagerStaff;
    Ref<FamousCustomer> famousCustomer;
    bool IsAccpetNegotiation = false;  ///< How the last talk ended.

    Node* GetChairPositionForManager() const { return chairPosition.at(1); }
    Node* GetChairPositionForFamousPeople() const { return chairPosition.at(2); }
    void OnNegotiationStart();
    void OnAcceptNegotiation();
    /// The offer was declined, or left unanswered.
    void OnFinishNegotiation();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
};

}  // namespace velliora
