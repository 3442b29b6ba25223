#pragma once

#include <vector>

#include "progression/cards/CardInfo.h"

namespace velliora {

/// The catalogue of the cards that chests yield.
struct CardDataConfig {
    std::vector<CardInfo> cardList;

    const CardInfo* GetCard(int cardID) const;

    void Fields(auto& field) { field("cardList", cardList); }
};

/// A loose set of cards outside the catalogue.
struct CardData {
    std::vector<CardInfo> CardInfoList;

    void Fields(auto& field) { field("CardInfoList", CardInfoList); }
};

}  // namespace velliora
