#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/data/Range.h"
#include "progression/cards/Rarity.h"

namespace velliora {

NAMED_ENUM(CardType, NormalCard, CharacterCard);

/// A card's effect in per cent: at most all of a time or a wage that it lowers, since a wage below nothing would be
/// paid to the player, and at most as much again of a rate that it raises, such as the income's on every payment.
inline constexpr Range<float> kCardPerCents{0, 100};

/// What a collectible card is: its texts, its artwork and its ladder of levels.
struct CardInfo {
    std::string name;
    int NameLocalizeID = 0;
    int ID = 0;
    Rarity cardRarity = Rarity::Common;
    std::vector<float> cardValues;  ///< Per cent; level L is element L - 1.
    std::string description;
    int DesLocalizeID = 0;
    std::string sprOn;
    std::string sprOff;
    std::vector<int> cardAmountLevel;  ///< Element L is the spare copies spent to leave level L.
    CardType cardType = CardType::NormalCard;

    std::string GetName() const;
    std::string GetDes() const;
    std::string RarityToString() const;

    int MaxLevel() const { return static_cast<int>(cardAmountLevel.size()); }
    /// The card's value in per cent; 0 at a level that it does not have.
    float ValueAt(int level) const;

    void Fields(auto& field) {
        field("name", name);
        field("NameLocalizeID", NameLocalizeID);
        field("ID", ID);
        field("cardRarity", cardRarity);
        field("cardValues", cardValues, kCardPerCents);
        field("description", description);
        field("DesLocalizeID", DesLocalizeID);
        field("sprOn", sprOn);
        field("sprOff", sprOff);
        field("cardAmountLevel", cardAmountLevel, kAuthoredAmount<int>);
        field("cardType", cardType);
    }
};

}  // namespace velliora
