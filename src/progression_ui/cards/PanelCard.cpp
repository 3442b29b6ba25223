/*
 * Fills the collection with one UICard per card, made from a template and sorted into a container
 * by rarity, with the characters in a container of their own. The views are built once, on the
 * first frame, and from then on are refreshed in place. A tap on a view comes back here through
 * `instance` to open the shared detail panel.
 */
#include "progression_ui/cards/PanelCard.h"

#include "progression/cards/CardDataConfig.h"
#include "progression/cards/CardManager.h"
#include "progression/chests/BoxManager.h"
#include "progression_ui/cards/CardLook.h"
#include "progression_ui/cards/UICard.h"
#include "progression_ui/cards/UICardDetail.h"
#include "shop/OfferData.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(PanelCard);

void PanelCard::Bind(FieldReader& field) {
    UIPanel::Bind(field);
    field("cardDetailPanel", cardDetailPanel);
    field.Required("CardTemplate", CardTemplate);
    field("closeButton", closeButton);
    field("goToShopButton", goToShopButton);
    field("cardsCommon", cardsCommon);
    field("cardsRare", cardsRare);
    field("cardsEpic", cardsEpic);
    field("cardsLegendery", cardsLegendery);
    field("charCardContainer", charCardContainer);
    field("cardNotify", cardNotify);
}

void PanelCard::OnCreate() {
    UIPanel::OnCreate();
    // UICard reaches the panel and its detail view through this, so it has to be set before a card
    // can be tapped.
    instance = this;
    OnTap(closeButton, SoundID::BUTTON_CLICK, this, &PanelCard::OnClose);
    OnTap(goToShopButton, SoundID::BUTTON_CLICK, this, &PanelCard::GoToShopButton);
}

void PanelCard::OnShown() {
    // The detail panel may still be open from the last visit; each showing starts from the bare
    // collection.
    SetShown(cardDetailPanel, false);
}

void PanelCard::OnFirstFrame() {
    LoadCards();
    LoadCharacterCard();
}

void PanelCard::LoadCards() {
    // Indexed by the value of Rarity: a new rarity needs a container here, in the enum's order.
    Node* const byRarity[] = {cardsCommon, cardsRare, cardsEpic, cardsLegendery};
    for (const CardInfo& card : ProfileManager::Config().cardData->cardList) {
        // Keeps the order of cardList, both in the container and in uICards.
        uICards.push_back(AddView(card, byRarity[static_cast<int>(card.cardRarity)]));
    }
}

void PanelCard::LoadCharacterCard() {
    for (const CardInfo& card : ProfileManager::PlayerData().cardManager->GetCharacterCardList()) {
        uICharCards.push_back(AddView(card, charCardContainer));
    }
}

UICard* PanelCard::AddView(const CardInfo& card, Node* container) const {
    UICard* view = Instantiate<UICard>(CardTemplate, container);
    view->LoadCard(card);
    return view;
}

void PanelCard::ReloadAllCard() {
    for (UICard* view : uICards) ReloadCard(*view);
    for (UICard* view : uICharCards) ReloadCard(*view);
}

void PanelCard::ReloadCard(UICard& uiCard) {
    // The reference leads back into the view itself, so the card data stays the same; what the
    // call renews is the level and the number of copies, which LoadCard reads from the profile.
    uiCard.LoadCard(uiCard.GetCardInfo());
}

void PanelCard::OpenCardDetail() {
    SetShown(cardDetailPanel, true);
}

void PanelCard::CheckFreeChestNotify() {
    cardNotify->SetActive(ProfileManager::PlayerData().boxManager->IsHasFreeChest());
}

std::string PanelCard::GetCardFrameByRarity(Rarity r) {
    // The type is fixed to NormalCard, so this never gives the frame of a character card.
    return CardLook::Frame(r, CardType::NormalCard);
}

void PanelCard::GoToShopButton() {
    OnClose();
    UIManager::instance->GotoShopPage(TabName::Chest);
}

void PanelCard::OnClose() {
    UIManager::instance->ClosePanelCard();
}

}  // namespace velliora
