#pragma once

#include "engine/scene/Behaviour.h"
#include "progression/cards/CardInfo.h"

namespace velliora {

class Button;
class Image;
class Slider;
class Text;

/// One card of the collection, with its level and its way to the next.
class UICard : public Behaviour {
public:
    void LoadCard(const CardInfo& cardIn);
    void CardPress();
    void UpgradeCard();

    const CardInfo& GetCardInfo() const { return cardInfo; }
    CardType GetCardType() const { return cardInfo.cardType; }

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    CardInfo cardInfo;
    Ref<Image> cardIcon, cardFrame;
    Ref<Text> cardName, cardLevel, cardCount;
    Ref<Slider> countHolder;
    Ref<Button> btnDetail, btnUpgrade;
    Ref<Node> padlock;
};

}  // namespace velliora
