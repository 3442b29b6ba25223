#pragma once

#include "engine/core/Enum.h"
#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Text;

NAMED_ENUM(UIResearchCustomerPackType, ADS, Pack1, Pack2);

/// Sells reputation: a little for free or for ads, more for gems (Pack1), and most in the store (Pack2).
class UICustomerResearchPack : public Behaviour {
public:
    void OnBuy();
    void LoadInfo();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override { LoadInfo(); }

private:
    void ClaimDaily();
    void BuyWithGems();
    void BuyInStore();
    void ShowClaimsLeft();

    UIResearchCustomerPackType type = UIResearchCustomerPackType::ADS;
    Ref<Node> notifyADS, BlockADS, TicketADS, btnFree;
    Ref<Text> txtFreeADS, txtPrice, txtTitle;
    Ref<Button> btnBuy, subBtnBuy;
    int Customer_Ads_Earn = 30;
    int Customer_Pack1_Earn = 200;
    int Price_Pack1 = 100;
};

}  // namespace velliora
