/*
 * Keeps the player's balances, tickets, boxes and purchase flags, with cash and tips split by
 * world. The methods that change them set `isChangeResource`, most through `Add`, `Consume` or
 * `SetFlag`, and `SaveData` writes the record only when that mark is set, clearing it. Code that
 * changes a field through `GetResourceByWorld` must call `IsMarkChangeData` itself.
 */
#include "foundation/profile/ResourceSave.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

#include "engine/core/Format.h"
#include "foundation/profile/StoredRecord.h"
#include "foundation/profile/WorldID.h"
#include "foundation/rewards/ItemType.h"
#include "services/ads/AdsManager.h"
#include "shop/OfferID.h"

namespace velliora {
namespace {

constexpr const char* kKey = "ResourceSave";

/// Null for an offer that leaves no flag.
bool ResourceSave::*FlagOf(OfferID offerID) {
    // NoAds and NoAds2 share one flag, so buying either makes `IsBought` true for both.
    switch (offerID) {
        case OfferID::NoAds:
        case OfferID::NoAds2: return &ResourceSave::activeRemoveAds;
        case OfferID::Vip1Pack: return &ResourceSave::isBoughtV1Pack;
        case OfferID::Vip2Pack: return &ResourceSave::isBoughtV2Pack;
        case OfferID::Vip3Pack: return &ResourceSave::isBoughtV3Pack;
        default: return nullptr;
    }
}

}  // namespace

void ResourceSave::LoadData() {
    // Set before the read, so that a first run, or a record without the cash field, keeps 1500 or
    // 2000; a damaged record ends at 0 through `TakeLeast`.
    rpw_a.ch = kFirstWorldCash;
    rpw_2.ch = rpw_3.ch = rpw_Christmas.ch = kLaterWorldCash;
    LoadRecord(kKey, *this);
}

void ResourceSave::TakeLeast() {
    *this = {};
    isWatchedFreeGemAds = true;
    isRankClaimsLost = true;
    // Set after the reset, which clears it. The damaged text is already gone from its key, so
    // without a save the next launch would find nothing stored and give the starting cash.
    isChangeResource = true;
}

void ResourceSave::SaveData() {
    if (std::exchange(isChangeResource, false)) SaveRecord(kKey, *this);
}

ResourcePerWorld& ResourceSave::GetResourceByWorld(int world) {
    return ByWorld(world, rpw_a, rpw_2, rpw_3, rpw_Christmas);
}

const ResourcePerWorld& ResourceSave::GetResourceByWorld(int world) const {
    return ByWorld(world, rpw_a, rpw_2, rpw_3, rpw_Christmas);
}

void ResourceSave::AddCash(int world, float amount) {
    Add(GetResourceByWorld(world).ch, amount);
}

// A spending of less than nothing takes nothing, rather than paying the player.
void ResourceSave::ConsumeCash(int world, float amount) {
    float& cash = GetResourceByWorld(world).ch;
    // With 100 in hand, spending 150 gives -50, which the next line lifts to 0. An amount that is
    // not a number passes through `std::max` and is dropped by `Add`.
    Add(cash, -std::max(amount, 0.0f));
    if (cash <= 0) cash = 0;
}

int ResourceSave::GetTipChef(int world) const {
    return ToInt(GetResourceByWorld(world).tcf);
}

int ResourceSave::GetTipWaiter(int world) const {
    return ToInt(GetResourceByWorld(world).twr);
}

int ResourceSave::GetTipCleaner(int world) const {
    return ToInt(GetResourceByWorld(world).tcr);
}

int ResourceSave::GetTipReception(int world) const {
    return ToInt(GetResourceByWorld(world).trn);
}

int ResourceSave::GetTotalTipProfit(int world) const {
    return SaturatingAdd(SaturatingAdd(GetTipChef(world), GetTipWaiter(world)),
                         SaturatingAdd(GetTipCleaner(world), GetTipReception(world)));
}

void ResourceSave::ResetTipProfit(int world) {
    isChangeResource = true;
    ResourcePerWorld& slot = GetResourceByWorld(world);
    slot.tcf = slot.twr = slot.tcr = slot.trn = 0;
}

void ResourceSave::ConsumeSkinBox(ItemType itemType) {
    isChangeResource = true;
    // `Add` has no floor at 0, unlike `Consume`, so the count must be at least 1 here.
    if (itemType == ItemType::NormalSkinBox) Add(normalSkinbox, -1);
    if (itemType == ItemType::AdvancedSkinBox) Add(advancedSkinBox, -1);
    if (itemType == ItemType::ExpertSkinBox) Add(expertSkinBox, -1);
}

void ResourceSave::SetRemoveAds(bool isRemoveAds) {
    isChangeResource = true;
    activeRemoveAds = isRemoveAds;
    AdsManager::FollowBannerPolicy();
}

void ResourceSave::SetBought(OfferID offerID) {
    const auto flag = FlagOf(offerID);
    if (!flag) return;
    // Goes through the setter so that the banner policy is followed too.
    if (flag == &ResourceSave::activeRemoveAds) return SetRemoveAds(true);
    isChangeResource = true;
    this->*flag = true;
}

bool ResourceSave::IsBought(OfferID offerID) const {
    const auto flag = FlagOf(offerID);
    return flag && this->*flag;
}

void ResourceSave::ClaimRewardRank() {
    isChangeResource = true;
    countRewardRank = SaturatingAdd(countRewardRank, 1);
}

void ResourceSave::TakeRankClaimsOf(int stars) {
    // The count only rises: with 3 claimed, 5 stars make it 5, and 2 stars leave it at 3.
    if (stars <= countRewardRank) return;
    isChangeResource = true;
    countRewardRank = stars;
}

void ResourceSave::SetFlag(bool& flag, bool value) {
    if (flag != value) isChangeResource = true;
    flag = value;
}

void ResourceSave::Add(int& count, int amount) {
    isChangeResource = true;
    count = SaturatingAdd(count, amount);
}

void ResourceSave::Add(float& total, float amount) {
    // Clamping to this turns an overflow to infinity into the largest float, so a later sum cannot
    // become infinity minus infinity, which is not a number.
    constexpr float kLargest = std::numeric_limits<float>::max();
    isChangeResource = true;
    // One payment that is not a number would spoil the total for good.
    if (!std::isnan(amount)) total = std::clamp(total + amount, -kLargest, kLargest);
}

void ResourceSave::Consume(int& count, int amount) {
    isChangeResource = true;
    // 3 less 5 gives -2 and then 0, while an amount of -5 counts as 0 and leaves 3. A double holds
    // the difference exactly, where an int could overflow.
    count = std::max(ToInt(static_cast<double>(count) - std::max(amount, 0)), 0);
}

}  // namespace velliora
