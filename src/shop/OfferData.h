#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Enum.h"
#include "foundation/rewards/ItemReward.h"
#include "shop/OfferID.h"

namespace velliora {

/// The shop's tabs and pages.
NAMED_ENUM(TabName, Normal, OfflineTime, Financial, Chest, Gems, Sale, Suggest, None, Tickets, TimeTravel, SkinBox);

/// One thing that the shop sells.
struct OfferData {
    std::string icon;
    std::string titleDeal;
    int titleDealLocalizeID = 0;
    OfferID offerID{};
    std::vector<ItemReward> itemRewards;
    float price = 0;        ///< Dollars for a store product, otherwise gems.
    std::string productID;  ///< Empty for what the store does not sell.
    bool isSaleOff = false;
    double timeExits = 0;

    std::string GetTitleDeal() const;
};

/// A hand-picked page of offers.
struct PageData {
    std::vector<OfferData> offerDatas;
    TabName shopName = TabName::Normal;

    /// Finds an offer by the name of its id, such as "Gem1".
    const OfferData* GetOfferData(std::string_view offerID) const;
};

}  // namespace velliora
