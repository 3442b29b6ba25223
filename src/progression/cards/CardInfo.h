#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/data/Range.h"
#include "progression/cards/Rarity.h"

namespace velliora {

NAMED_ENUM(CardType, NormalCard, CharacterCard);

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
        field("cardValues", cardValues);
        field("description", description);
        field("DesLocalizeID", DesLocalizeID);
        field("sprOn", sprOn);
        field("sprOff", sprOff);
        field("cardAmountLevel", cardAmountLevel, kAmount<int>);
        field("cardType", cardType);
    }
};

}  // namespace velliora
