#pragma once

#include <functional>
#include <string>

#include "shop/ShopData.h"
#include "ui/PanelTools.h"

/// What the shop's slots and the offer panels share.
namespace velliora::Shop {

inline constexpr int kHoursText = 169;

const ShopData& Catalogue();

/// The store's price, or the catalogue's when the store only has a test price.
std::string PriceText(const OfferData& offer);
std::string PriceText(const CardIAP& card);

/// Starts a purchase. Once it is granted, and if `screen` is still there, the till rings and `show` follows.
void Buy(const std::string& productID, const Object* screen, std::function<void()> show);
void ShowRewards(const OfferData& offer, bool hasSkin = false);

}  // namespace velliora::Shop
