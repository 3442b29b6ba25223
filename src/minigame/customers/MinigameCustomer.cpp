/*
 * Gives a guest its body, pose and speed, and switches it between the states for walking, eating
 * and leaving. Step updates the state machine, whose states call back here on arrival, so the
 * methods that change state are the links of the cycle. The search for a table is the one link
 * that can fail, and then the guest stays in its present state.
 */
#include "minigame/customers/MinigameCustomer.h"

#include "agents/customer/RandomMeshCus.h"
#include "engine/animation/Animator.h"
#include "engine/nav/NavAgent.h"
#include "engine/scene/Scripting.h"
#include "minigame/SimulationManager.h"
#include "minigame/tables/TableToClean.h"

namespace velliora::minigame {
namespace {

constexpr float kSpeedSpread = 2;  // units a second, either way
constexpr int kPlacesInRow = 7;
constexpr float kPlaceGap = 1.25f;

/// Rows in front of the gate, each filled from its middle outwards.
Vec3 PlaceAtGate(int index) {
    // Whole-number division pairs the columns: 0 to 6 give 0, 1, -1, 2, -2, 3 and -3 places aside.
    // Index 8 is column 1 of the second row, so it stands at (1.25, 0, -1.25).
    const int column = index % kPlacesInRow;
    const int aside = (column + 1) / 2 * (column % 2 ? 1 : -1);
    return Vec3(aside, 0, -(index / kPlacesInRow)) * kPlaceGap;
}

}  // namespace

REGISTER_BEHAVIOUR(MinigameCustomer);

void MinigameCustomer::Bind(FieldReader& field) {
    field("navMeshAgent", navMeshAgent);
    field("m_MoveSpeed", m_MoveSpeed);
    field("maleAnimators", maleAnimators);
    field("femaleAnimators", femaleAnimators);
    // The slowest speed drawn is m_MoveSpeed less the spread, and must stay above zero. The
    // default of 3 gives speeds from 1 to 5.
    if (m_MoveSpeed <= kSpeedSpread) field.Source().Fail("so slow a customer might never arrive");
}

void MinigameCustomer::OnFirstFrame() {
    // The index among its siblings differs for each customer under the same parent, so no two of
    // them share a place.
    placeAtGate = PlaceAtGate(node->SiblingIndex());
    node->SetWorldPosition(node->WorldPosition() + placeAtGate);
    InitCustomer();
    OnEnableMove();
    // With no path it counts as having arrived, and so looks for a table at once.
    m_StateMachine.SetCurrentState(mnCustomerLeaving);
}

void MinigameCustomer::InitCustomer() {
    isMale = Random::Range(0, 2) == 0;
    maleAnimators->node->SetActive(isMale);
    femaleAnimators->node->SetActive(!isMale);
    m_Animator = isMale ? maleAnimators : femaleAnimators;
    m_Animator->node->Get<RandomMeshCus>()->RandomMesh();
    m_Animator->SetBool("isMale", isMale);
    m_Animator->SetBool("IsMale", isMale);
    navMeshAgent->speed = m_MoveSpeed;
    navMeshAgent->SetEnabled(true);
    SetPose(false, false);
}

void MinigameCustomer::CustomerOnGoToTable() {
    // The flag keeps a guest who asks at every update from being given a new body each time.
    if (!std::exchange(isWaiting, true)) InitCustomer();
    currentTable = SimulationManager::Instance->mnTablesManager.GetFreeTable();
    if (!currentTable) return;
    navMeshAgent->speed = Random::Range(m_MoveSpeed - kSpeedSpread, m_MoveSpeed + kSpeedSpread);
    m_StateMachine.ChangeState(mnCustomerToTableState);
}

void MinigameCustomer::CustomerOnHasAMeal() {
    SimulationManager::Instance->AddCustomerCount();
    SetPose(false, true);
    m_StateMachine.ChangeState(mnCustomerHasAMeal);
}

// Clears only the sitting and eating flags; the walking one is set by WalkTo when the leaving
// state is entered.
void MinigameCustomer::CustomerLeaving() {
    OnDisableSit();
    OnDisableEat();
    m_StateMachine.ChangeState(mnCustomerLeaving);
}

void MinigameCustomer::WalkTo(Vec3 destination) {
    navMeshAgent->SetDestination(destination);
    OnEnableMove();
}

bool MinigameCustomer::IsFinishMoveOnNavemesh() const {
    return navMeshAgent->HasArrived();
}

void MinigameCustomer::AIRotateToTarget2(const Node* target) {
    node->SetWorldRotation(target->WorldRotation());
}

// Stores both flags before passing them on, so that the callers that change one can hand back the
// other unchanged.
void MinigameCustomer::SetPose(bool moves, bool sits) {
    IsMoving = moves;
    IsSit = sits;
    UpdateAnimator();
}

void MinigameCustomer::UpdateAnimator() {
    m_Animator->SetBool("IsMove", IsMoving);
    m_Animator->SetBool("IsSit", IsSit);
}

void MinigameCustomer::OnEnableEat() {
    m_Animator->SetBool("UseFood", true);
}

void MinigameCustomer::OnDisableEat() {
    m_Animator->SetBool("UseFood", false);
}

}  // namespace velliora::minigame
