/*
 * Declares the card collection panel, which other classes reach through the static `instance`. Its
 * views exist from the first frame on, so a reload before that passes over empty lists and does
 * nothing.
 */
#pragma once

#include <string>
#include <vector>

#include "ui/UIPanel.h"

namespace velliora {

class Button;
class UICard;
class UICardDetail;
struct CardInfo;
enum class Rarity;

/// The card collection: every card of the game by rarity, and the characters in a row of their own.
class PanelCard : public UIPanel {
public:
    static inline Ref<PanelCard> instance;

    PanelCard() : UIPanel(UIPanelType::PanelCard) {}

    Ref<UICardDetail> cardDetailPanel;

    // False until LoadCards has run on the first frame; character cards don't count.
    bool HasCardItems() const { return !uICards.empty(); }
    void ReloadAllCard();
    void ReloadCard(UICard& uiCard);
    void OnOpen() { ReloadAllCard(); }
    void OpenCardDetail();
    void CheckFreeChestNotify();
    void GoToShopButton();
    void OnClose();
    static std::string GetCardFrameByRarity(Rarity r);

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void OnFirstFrame() override;
    // Asks again each frame, so the badge follows a free chest that becomes ready while the panel
    // is open.
    void Step() override { CheckFreeChestNotify(); }

private:
    void LoadCards();
    void LoadCharacterCard();
    UICard* AddView(const CardInfo& card, Node* container) const;

    std::string CardTemplate;
    Ref<Button> closeButton, goToShopButton;
    Ref<Node> cardsCommon, cardsRare, cardsEpic, cardsLegendery, charCardContainer, cardNotify;
    // Kept apart because they come from different lists, the game's configuration and the player's
    // CardManager; ReloadAllCard goes through both.
    std::vector<Ref<UICard>> uICards, uICharCards;
};

}  // namespace velliora
