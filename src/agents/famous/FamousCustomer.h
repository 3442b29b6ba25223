#pragma once

#include <string>

#include "agents/Guest.h"
#include "agents/famous/FamousCustomerDefaultState.h"
#include "agents/famous/FamousCustomerOrder.h"
#include "agents/famous/FamousCustomerUseFood.h"
#include "agents/famous/FamousSinger.h"

namespace velliora {

/// A guest who comes by car: a famous person under contract, the assistant who negotiates one, or the singer.
class FamousCustomer : public Guest {
public:
    FamousCustomer();

    // The director's side: ready it, give it a body, then start a role.
    void InitCustomer();
    void UpdateMesh(const std::string& mesh);
    void UpdateMeshAssistant();
    void OnOrderNegotiation();
    void OnAcceptNegotiation_KOL();
    void OnAcceptNegotiation_SINGER();
    /// Starts the role seated, or singing.
    void OnContinueAfterOffline_KOL();
    void OnContinueAfterOffline_SINGER();
    /// A guest restored at night waits for the morning at a street end.
    void CheckTimeWhenCreated();
    void ForceOutRestaurant();

    void OnStartUseFood() override;
    void OnTalk();
    void OnEnableSing();
    void OnDisableSing();
    void ShowVipFx(bool isShown);
    void UpdateShadowPosition();
    /// Whether the contract, or the singer's boost, is still running. Never for an assistant.
    bool HasTimeLeft() const;

    velliora::StateMachine<FamousCustomer>& StateMachine() { return m_StateMachine; }

    void Bind(FieldReader& field) override;
    void Step() override;

    bool isSinger = false;
    bool IsAssistant = false;
    int negotiationSaverID = 0;  ///< The contract's id.
    Vec3 initPos{0};             ///< Where the car lets its passengers out.
    bool IsOutRetaurant = false;
    bool IsOutImmediateRetaurant = false;
    bool IsUseFoodOnInit = false;
    bool IsSingingOnInit = false;
    bool IsRunningTask = false;  ///< The singer has stepped out of the car already.

    FamousCustomerDefaultState customerDefault;
    FamousCustomerOrder customerOrder;
    FamousCustomerUseFood customerUseFood;
    FamousSinger singer;

private:
    void ShowBody(Node& body);

    velliora::StateMachine<FamousCustomer> m_StateMachine{*this};
    Ref<Node> objShadow;
    Ref<Node> MeshAssistant;
    Ref<Node> MeshMain;
    Ref<Node> VIPEffectFx;
};

}  // namespace velliora
