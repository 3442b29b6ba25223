#pragma once

#include <array>
#include <string>

#include "engine/scene/Behaviour.h"
#include "progression/cards/CardIAP.h"
#include "shop/OfferData.h"

namespace velliora {

class Button;
class Image;
class Text;

/// A store card: somebody who is hired once, for more offline hours or more income.
class UICardIAP : public Behaviour {
public:
    /// Called before the card is first shown.
    void InitData(const CardIAP& card, TabName shopName);
    void BuyCardOffer();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    bool IsOffline() const { return _shopName == TabName::OfflineTime; }

    CardIAP _CurrentCardIAP;
    Ref<Text> nameText, descriptionText, priceText, valueDescription;
    Ref<Image> icon;
    Ref<Button> buyButton;
    std::array<Ref<Node>, 2> rewardIcons;        ///< Offline time, and income.
    std::array<std::string, 2> sprsBtnBuyState;  ///< For sale, and owned.
    std::string strOwner;
    TabName _shopName = TabName::None;
};

}  // namespace velliora
