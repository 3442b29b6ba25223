/*
 * Gives a card's texts, the name of its rarity and its value at a level.
 */
#include "progression/cards/CardInfo.h"

#include "foundation/text/GameText.h"

namespace velliora {
namespace {

/// The names of the other rarities follow it in order.
constexpr int kCommonText = 22;

}  // namespace

std::string CardInfo::GetName() const {
    return GameText::GetTextOr(NameLocalizeID, name);
}

std::string CardInfo::GetDes() const {
    return GameText::GetTextOr(DesLocalizeID, description);
}

std::string CardInfo::RarityToString() const {
    // The rarity is an offset into the texts, so one outside the range would fetch some unrelated
    // text.
    if (cardRarity < Rarity::Common || cardRarity > Rarity::Legendary) return {};
    return GameText::GetTextByID(kCommonText + static_cast<int>(cardRarity));
}

float CardInfo::ValueAt(int level) const {
    // Level 3 reads element 2. Level 0, that of a card not owned, gives 0.
    return level >= 1 && level <= std::ssize(cardValues) ? cardValues[level - 1] : 0;
}

}  // namespace velliora
