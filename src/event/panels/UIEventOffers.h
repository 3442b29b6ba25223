#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Text;

NAMED_ENUM(UIEventCustomerPackType, ADS, Cus_180, Cus_500);

/// Customers that count towards the event's missions: a few for an ad or a ticket, or many from the store.
class UIEventCustomerPack : public Behaviour {
public:
    void LoadInfo();
    void OnBuy();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override { LoadInfo(); }

private:
    UIEventCustomerPackType type{};
    Ref<Button> btnBuy;
    Ref<Text> txtAmount;
    Ref<Text> txtPrice;  ///< A bought pack has this, and the free one the rest.
    Ref<Text> txtFreeADS;
    Ref<Node> notifyADS, BlockADS, TicketADS;
};

/// Sells the event's key pass.
class UIEventPassKeyPanel : public Behaviour {
public:
    void OnBuyPassKey();
    /// The store has granted it by now.
    void OnBuyPassKeySuccess();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;

private:
    void ShowOwned();

    Ref<Text> txtPrice, txtProfit;
    Ref<Button> btnBuyPasskey;
    Ref<Node> objKeyUnlock;
};

}  // namespace velliora
