#pragma once

#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "shop/OfferData.h"

namespace velliora {

class Text;
class UICardIAP;
class UIShopSlot;

/// One page of the shop. It fills itself when it first runs.
class UIShopPage : public Behaviour {
public:
    TabName shopName = TabName::None;

    virtual void InitData() {}
    virtual float GetPageHeight() const;

    void Bind(FieldReader& field) override;
    void OnFirstFrame() override { InitData(); }

protected:
    /// Makes a slot for each offer, from this page's template.
    void BuildSlots(const std::vector<OfferData>& offers);

    std::string slotTemplate;
    std::vector<Ref<UIShopSlot>> listSlots;
};

class UIChestPage : public UIShopPage {
public:
    void InitData() override;
};

class UIGemPage : public UIShopPage {
public:
    void InitData() override;
};

class UIADTicketsPage : public UIShopPage {
public:
    void InitData() override;
};

class UITimeTravelPage : public UIShopPage {
public:
    void InitData() override;
};

/// The offline-time cards or the finance cards, and what those that are owned add up to.
class UICardIAPPage : public UIShopPage {
public:
    void InitData() override;

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void Step() override;

private:
    bool IsOffline() const { return shopName == TabName::OfflineTime; }

    std::vector<Ref<UICardIAP>> cardBuffOffers;
    Ref<Text> txtTotalBuff;
    std::string sSub;
};

// These two hold whatever their layout places on them.
class UISalePage : public UIShopPage {};
class UISkinBoxPage : public UIShopPage {};

}  // namespace velliora
