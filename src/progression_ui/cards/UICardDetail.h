#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

class Button;
class Image;
class Text;
struct CardInfo;

/// One card at large: its rarity, what it does and by how much.
class UICardDetail : public Behaviour {
public:
    static inline Ref<UICardDetail> instance;

    void LoadCardDetail(const CardInfo& cardInfo);
    void ShowLevelUpTitle();
    void CloseLevelUpTitle();
    void OnClose();

    void Bind(FieldReader& field) override;
    void OnCreate() override;

private:
    Ref<Image> cardFrame, cardIcon;
    Ref<Button> closeButton;
    Ref<Text> cardName, cardRarity, cardDescription, cardBuff, cardLevel, ownedCardText;
    Ref<Node> upgradeDecore;
};

}  // namespace velliora
