/*
 * Holds the body, flags and role switches of a guest who arrives by car. After InitCustomer has
 * reset the guest and a body has been chosen, one of the On... calls changes the state, and Step
 * then drives that state on each unpaused frame. The states call back here to leave, to switch
 * animations and to ask HasTimeLeft, whose answer decides between staying engaged and going for
 * good. The flags must be set before a change of state, because Enter reads them.
 */
#include "agents/famous/FamousCustomer.h"

#include "agents/Surroundings.h"
#include "agents/famous/GetHummanMiddlePoint.h"
#include "engine/animation/Animator.h"
#include "engine/animation/Figure.h"
#include "engine/scene/Template.h"
#include "foundation/profile/PlayerData.h"
#include "foundation/profile/ProfileManager.h"
#include "progression/boosts/AdBoostManager.h"
#include "progression/negotiation/NegotiationManager.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr float kWalkingSpeed = 3;
constexpr float kShadowHeight = 0.01f;

}  // namespace

REGISTER_BEHAVIOUR(FamousCustomer);

FamousCustomer::FamousCustomer() {
    m_MoveSpeed = kWalkingSpeed;
    m_StateMachine.SetCurrentState(customerDefault);
}

void FamousCustomer::Bind(FieldReader& field) {
    Guest::Bind(field);
    field("objShadow", objShadow);
    field("MeshAssistant", MeshAssistant);
    field("MeshMain", MeshMain);
    field("VIPEffectFx", VIPEffectFx);
}

void FamousCustomer::Step() {
    if (!IsGamePaused()) m_StateMachine.Update();
}

// Guests are despawned into a pool, so flags from an earlier visit are cleared here.
// lastPosInNavmesh is set too, because the meal state places the guest there on entry.
void FamousCustomer::InitCustomer() {
    isSinger = false;
    IsRunningTask = false;
    IsOutRetaurant = false;
    IsOutImmediateRetaurant = false;
    initPos = GameManager::instance->famousCustomerInPos->WorldPosition();
    lastPosInNavmesh = initPos;
    PlaceAt(initPos);
    BeginVisit();
    ShowVipFx(true);
}

void FamousCustomer::UpdateMesh(const std::string& mesh) {
    MeshMain->Get<Figure>()->Wear("body", mesh);
    ShowBody(*MeshMain);
}

void FamousCustomer::UpdateMeshAssistant() {
    ShowBody(*MeshAssistant);
}

void FamousCustomer::ShowBody(Node& body) {
    MeshMain->SetActive(&body == MeshMain);
    MeshAssistant->SetActive(&body == MeshAssistant);
    // The animator has to change with the body, or later animation calls would drive the hidden
    // one.
    m_Animator = body.Get<Animator>();
    m_Animator->Restart();
    UpdateAnimator();
    objShadow->SetPosition(kUp * kShadowHeight);
    ShowVipFx(true);
}

void FamousCustomer::UpdateShadowPosition() {
    const auto* middle = MeshMain->Get<GetHummanMiddlePoint>();
    // Takes the body's middle point into the guest's own space and flattens it, so the shadow
    // follows sideways movement but stays 0.01 up. Without the component the shadow stays where it
    // is.
    if (middle) objShadow->SetPosition(Flat(node->ToLocal(middle->GetPoint())) + kUp * kShadowHeight);
}

void FamousCustomer::OnOrderNegotiation() {
    m_StateMachine.ChangeState(customerOrder);
}

void FamousCustomer::OnAcceptNegotiation_KOL() {
    m_StateMachine.ChangeState(customerUseFood);
}

void FamousCustomer::OnAcceptNegotiation_SINGER() {
    m_StateMachine.ChangeState(singer);
}

void FamousCustomer::OnContinueAfterOffline_KOL() {
    // Raised first, because the meal state's Enter reads and clears it to decide between sitting
    // at once and walking.
    IsUseFoodOnInit = true;
    OnAcceptNegotiation_KOL();
}

void FamousCustomer::OnContinueAfterOffline_SINGER() {
    IsSingingOnInit = true;
    OnAcceptNegotiation_SINGER();
}

void FamousCustomer::CheckTimeWhenCreated() {
    if (!IsRestaurantClosed()) return;
    // Has to be set before ForceOutRestaurant, whose state change reads it to put the guest at the
    // street end instead of starting a walk.
    IsOutImmediateRetaurant = true;
    ForceOutRestaurant();
}

void FamousCustomer::ForceOutRestaurant() {
    // Repeated calls do nothing until the flag is lowered by InitCustomer or by the next morning.
    // Without this, each call would enter the leaving state again and could call another car.
    if (std::exchange(IsOutRetaurant, true)) return;
    StopRoutines();
    m_StateMachine.ChangeState(customerDefault);
}

void FamousCustomer::OnStartUseFood() {
    IsStartUseFood = true;
    Trigger("IsEat");
}

void FamousCustomer::OnTalk() {
    Trigger("IsTalk");
}

void FamousCustomer::OnEnableSing() {
    Animate("IsSing", true);
}

void FamousCustomer::OnDisableSing() {
    Animate("IsSing", false);
}

void FamousCustomer::ShowVipFx(bool isShown) {
    VIPEffectFx->SetActive(isShown);
}

// A singer depends on the speed boost and other guests on their contract, where exactly 0 time
// left already counts as over.
bool FamousCustomer::HasTimeLeft() const {
    if (IsAssistant) return false;
    const PlayerData& player = ProfileManager::PlayerData();
    if (isSinger) return player.adBoostManager->IsBoostSpeedActive();
    return player.GetNegotiationManager().GetTimeByID(negotiationSaverID) > 0;
}

}  // namespace velliora
