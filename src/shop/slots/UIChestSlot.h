#pragma once

#include "shop/slots/UIShopSlot.h"

namespace velliora {

/// One kind of chest. Its one button opens a chest that is at hand, and otherwise offers the way to get one.
class UIChestSlot : public UIShopSlot {
public:
    void InitData(const OfferData& offer) override;
    void OnBuy() override { OnButtonClick(); }
    void OnButtonClick();
    void OnSkipBlockTicket();

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnShown() override;
    void Step() override;

private:
    bool IsFree() const { return chestType == ItemType::FreeChest; }
    /// Those left today of the free chest, and those owned of the others.
    int ChestCount() const;
    /// The free chest, while the player has to wait for the next one.
    bool IsLocked() const;
    void OpenChest();
    void OnBuyGem();
    void OnWatchAdsChest();

    Ref<Node> btnOff, adsGroup, btnWatchAds, btnOpenFree, btnOutOfBox, btnFreeBoxNotify, objChestCount;
    Ref<Button> btnSkipBlockTicket;
    Ref<Text> txtChestCount, txtCooldownAds;
    int price = 0;  ///< Gems.
    ItemType chestType = ItemType::FreeChest;
};

}  // namespace velliora
