/*
 * Reads how far the player has come with a card and turns that into the texts, bar values, sprites
 * and sounds that the card views share. OwnedCard takes a snapshot when it is built, so a view
 * builds a new one after an upgrade.
 */
#include "progression_ui/cards/CardLook.h"

#include "progression/cards/CardManager.h"
#include "ui/PanelTools.h"

namespace velliora {

OwnedCard::OwnedCard(const CardInfo& card) {
    const CardManager& cards = *ProfileManager::PlayerData().cardManager;
    const bool isCharacter = card.cardType == CardType::CharacterCard;
    level = isCharacter ? cards.GetCharacterCardLevelByID(card.ID) : cards.GetCardLevelByID(card.ID);
    currentAmount = isCharacter ? cards.GetCharacterCardAmountByID(card.ID) : cards.GetCardAmountByID(card.ID);
    // At the top level there is no entry to read and `needed` stays 0, which is what IsMaxLevel
    // tests. At level 2 with 3 copies and cardAmountLevel[2] = 5, CountText gives "3/5" and
    // Progress 0.6.
    if (level < card.MaxLevel()) needed = card.cardAmountLevel[level];
}

std::string OwnedCard::CountText() const {
    return FormatText("{0}/{1}", currentAmount, needed);
}

float OwnedCard::Progress() const {
    // The test for the top level comes first because `needed` is 0 there and would be the divisor.
    return IsMaxLevel() ? 1 : Clamp01(static_cast<float>(currentAmount) / static_cast<float>(needed));
}

std::string CardLook::Frame(Rarity rarity, CardType type) {
    return "CardFrame/" + (type == CardType::CharacterCard ? "Character" : EnumName(rarity));
}

void CardLook::Dress(Image& frame, Image& icon, const CardInfo& card, bool isOwned) {
    constexpr Color kSilhouette = Color::Hex(0x9A8FB0);
    frame.SetSprite(isOwned ? Frame(card.cardRarity, card.cardType) : "CardFrame/Locked");
    icon.SetSprite(isOwned ? card.sprOn : card.sprOff);
    icon.look = isOwned ? ImageLook::Normal : ImageLook::Silhouette;
    icon.SetColor(isOwned ? Color{} : kSilhouette);
}

void CardLook::PlayRaritySound(Rarity rarity) {
    // Indexed by the value of Rarity, so the order here must follow the enum.
    constexpr SoundID kByRarity[] = {SoundID::CARD_COMMON, SoundID::CARD_RARE, SoundID::CARD_EPIC,
                                     SoundID::CARD_LEGEND};
    PlayEffect(kByRarity[static_cast<int>(rarity)]);
}

}  // namespace velliora
