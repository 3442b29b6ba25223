#pragma once

#include <string>

#include "progression/cards/CardInfo.h"

// What every view of a card has in common.
namespace velliora {

class Image;

/// The player's progress on a card of either type; level 0 while it is not owned.
struct OwnedCard {
    explicit OwnedCard(const CardInfo& card);

    bool IsMaxLevel() const { return needed == 0; }
    bool CanUpgrade() const { return !IsMaxLevel() && currentAmount >= needed; }
    /// "3/5"
    std::string CountText() const;
    /// How far the spare copies go towards the next level, from 0 to 1.
    float Progress() const;

    int level = 0;
    int currentAmount = 0;
    int needed = 0;  ///< Copies that the next level takes.
};

namespace CardLook {

std::string Frame(Rarity rarity, CardType type);
/// The picture in its frame or, for a card that is not owned, its silhouette in a grey one.
void Dress(Image& frame, Image& icon, const CardInfo& card, bool isOwned);
void PlayRaritySound(Rarity rarity);

}  // namespace CardLook

}  // namespace velliora
