#pragma once

#include "engine/scene/Behaviour.h"
#include "minigame/customers/MNCustomerStates.h"

namespace velliora {
class Animator;
class NavAgent;
}  // namespace velliora

namespace velliora::minigame {

class TableToClean;

/// A guest who goes from the gate to a table and back, for as long as the scene lasts.
class MinigameCustomer : public Behaviour {
public:
    /// Draws a body and its looks.
    void InitCustomer();
    /// Heads for a free table, if there is one.
    void CustomerOnGoToTable();
    void CustomerOnHasAMeal();
    void CustomerLeaving();

    void WalkTo(Vec3 destination);
    bool IsFinishMoveOnNavemesh() const;
    virtual void AIRotateToTarget2(const Node* target);

    void UpdateAnimator();
    void OnEnableSit() { SetPose(IsMoving, true); }
    void OnDisableSit() { SetPose(IsMoving, false); }
    void OnEnableMove() { SetPose(true, IsSit); }
    void OnDisableMove() { SetPose(false, IsSit); }
    void OnEnableEat();
    void OnDisableEat();

    velliora::StateMachine<MinigameCustomer>& StateMachine() { return m_StateMachine; }

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
    void Step() override { m_StateMachine.Update(); }

    Ref<TableToClean> currentTable;
    Vec3 placeAtGate{0};  ///< From the gate: those who wait do not stand in each other.

private:
    void SetPose(bool moves, bool sits);

    velliora::StateMachine<MinigameCustomer> m_StateMachine{*this};
    Ref<NavAgent> navMeshAgent;
    float m_MoveSpeed = 3;
    bool isWaiting = false;
    bool IsMoving = false, IsSit = false;
    Ref<Animator> maleAnimators, femaleAnimators, m_Animator;
    MNCustomerToTableState mnCustomerToTableState;
    MNCustomerHasAMeal mnCustomerHasAMeal;
    MNCustomerLeaving mnCustomerLeaving;
    bool isMale = false;
};

}  // namespace velliora::minigame
