#pragma once

#include "shop/offers/PanelOffer.h"

namespace velliora {

enum class PremiumResearcherPack { Pack1, Pack2 };

/// Sells the first of the two researcher packs that the player does not own.
class PanelPremiumResearcherPack : public PanelOffer {
public:
    PanelPremiumResearcherPack() : PanelOffer(UIPanelType::PanelPremiumResearcherPack) {}

    void OnBuy() override;
    void OnClose() override;

    void Bind(FieldReader& field) override;
    void OnShown() override;

private:
    const char* ProductID() const;

    Ref<Node> objPack1, objPack2;
    PremiumResearcherPack packType = PremiumResearcherPack::Pack1;
};

}  // namespace velliora
