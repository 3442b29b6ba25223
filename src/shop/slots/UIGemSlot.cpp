/*
 * Sells gems for money, or gives them for a ticket or an ad when the slot is the free one.
 * InitData sets the amount, price and widgets, and OnBuy picks the path by IsFree. The free path
 * hands AdPayment two steps: one that grants the gems and one that shows them.
 */
#include "shop/slots/UIGemSlot.h"

#include "services/analytics/TovelAnalyticsManager.h"
#include "shop/ShopTools.h"
#include "ui/AdPayment.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIGemSlot);

namespace {

bool AreFreeGemsTaken() {
    return ProfileManager::PlayerData().ResourceSave.IsWatchedFreeGemAds();
}

// Grants the reward without touching the slot: the claim is recorded first, then the gems are
// added and reported.
void OnClaimedFreeGemAds(int gems) {
    PlayerData& player = ProfileManager::PlayerData();
    player.ResourceSave.WatchedFreeGemAds();
    player.AddGem(gems);
    TovelAnalyticsManager::instance->TrackEventGem(GemAction::Earn_Ads_Daily, gems);
}

}  // namespace

void UIGemSlot::Bind(FieldReader& field) {
    UIShopSlot::Bind(field);
    field("btnWatchAds", btnWatchAds);
    field("notifyADS", notifyADS);
    field("BlockADS", BlockADS);
    field("TicketADS", TicketADS);
}

void UIGemSlot::InitData(const OfferData& offer) {
    UIShopSlot::InitData(offer);
    // The amount comes from the first reward, so the offer needs at least one. It serves as the
    // title and as the number of free gems granted.
    reward = offer.itemRewards.front().amount;
    titleText->SetText(ToText(reward));
    if (!IsFree()) priceText->SetText(Shop::PriceText(offer));
    LoadInfoFreeGemAdsState();
}

void UIGemSlot::LoadInfoFreeGemAdsState() {
    // A free slot shows btnWatchAds and notifyADS until the gems are taken, and BlockADS
    // afterwards. A paid slot hides all of these. The ticket mark depends on having a ticket, not
    // on the claim.
    const bool isOnOffer = IsFree() && !AreFreeGemsTaken();
    SetShown(TicketADS, IsFree() && AdPayment::HasTicket());
    SetShown(BlockADS, IsFree() && !isOnOffer);
    SetShown(notifyADS, isOnOffer);
    SetShown(btnWatchAds, isOnOffer);
}

void UIGemSlot::OnBuy() {
    IsFree() ? OnClaimFreeCheck() : BuyFromStore();
}

void UIGemSlot::OnClaimFreeCheck() {
    // The tap itself must check the claim, because OnBuy reaches this point whatever the widgets
    // show.
    if (AreFreeGemsTaken()) return;
    const auto show = [this] {
        PlayEffect(SoundID::IAP);
        Shop::ShowRewards(currentOfferData);
    };
    // The granting step copies the amount and doesn't need the slot, while show uses the slot's
    // offer and is therefore passed along with this.
    AdPayment::ByTicketOrAd(WatchVideoRewardType::FreeGemDaily,
                            {[gems = reward] { OnClaimedFreeGemAds(gems); }, this, show});
}

}  // namespace velliora
