/*
 * Connects the shop's screens to the catalogue, the store and the reward panel. Prices and
 * purchases go through MyIAPManager::instance, which must exist by then.
 */
#include "shop/ShopTools.h"

#include "shop/MyIAPManager.h"

namespace velliora::Shop {
namespace {

constexpr const char* kTestPrice = "$0.01";

// Only the exact test text is replaced: "$0.01" for offline2 becomes the card's "4.99$".
std::string StorePriceOr(const std::string& productID, const std::string& cataloguePrice) {
    const std::string price = MyIAPManager::instance->GetProductPriceFromStore(productID);
    return price == kTestPrice ? cataloguePrice : price;
}

}  // namespace

const ShopData& Catalogue() {
    return *ProfileManager::Config().shopConfig;
}

std::string PriceText(const OfferData& offer) {
    return StorePriceOr(offer.productID, ToText(offer.price) + "$");
}

std::string PriceText(const CardIAP& card) {
    return StorePriceOr(card.productID, card.price);
}

void Buy(const std::string& productID, const Object* screen, std::function<void()> show) {
    const auto onBought = [show = std::move(show)] {
        PlayEffect(SoundID::IAP);
        if (show) show();
    };
    // No failure callback is passed, so a failed purchase does not report back to the screen.
    MyIAPManager::instance->Buy(productID, WhileAlive(screen, onBought));
}

void ShowRewards(const OfferData& offer, bool hasSkin) {
    UIManager::instance->ShowUIPanelReward(offer.itemRewards, hasSkin);
}

}  // namespace velliora::Shop
