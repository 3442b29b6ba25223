/*
 * Holds the ad configuration: the unit ids for two back ends, and which back end serves each kind
 * of ad. AdUnits gives both back ends the same five slots, with a single id per slot for MAX and a
 * list to rotate through for AdMob. SDKSetup joins the two sets and picks a back end for each
 * kind. Each type has a Fields method that hands its members to a visitor by name, and nested
 * types are visited through their own Fields.
 */
#pragma once

#include <string>
#include <vector>

#include "services/ads/AdsType.h"

namespace velliora {

/// One unit id, or a key.
struct AdUnitID {
    const std::string& ID() const { return AndroidID; }
    // The visitor gets the member itself and not a copy, so one method can serve both reading and
    // writing. The text is the name the visitor sees, so changing it changes the key.
    void Fields(auto& field) { field("AndroidID", AndroidID); }

    std::string AndroidID;
};

/// The unit ids to try in turn for one kind of ad.
struct AdScheduleUnitID {
    /// Empty when there is none.
    std::string ID() const { return currentID < AndroidID.size() ? AndroidID[currentID] : ""; }
    // Steps to the next id and wraps at the end: with three ids the index goes 0, 1, 2, 0. With
    // one id or none it stays at 0.
    void ChangeID() { currentID = currentID + 1 < AndroidID.size() ? currentID + 1 : 0; }
    void Refresh() { currentID = 0; }
    // Looks only at whether the list has entries, not at what they contain.
    bool IsActive() const { return !AndroidID.empty(); }
    std::vector<std::string>& CurrentPlatformID() { return AndroidID; }
    // The rotation index is left out, so a visitor sees only the list.
    void Fields(auto& field) { field("AndroidID", AndroidID); }

    std::vector<std::string> AndroidID;
    // Can point past the end if the list is shortened through CurrentPlatformID. With index 2 and
    // one id left, ID gives an empty string, and the next ChangeID returns to 0.
    std::size_t currentID = 0;
};

/// A back end's ids, one entry for each kind of ad.
template <class ID>
struct AdUnits {
    /// Null for a value that is no kind.
    ID* Of(AdsType adsType) {
        // There is no default case, so a compiler that warns about unhandled enumerators can point
        // here when a kind is added.
        switch (adsType) {
            case AdsType::INTERSTITIAL: return &interstitialAdUnitID;
            case AdsType::REWARDED: return &rewardedAdUnitID;
            case AdsType::BANNER: return &bannerAdUnitID;
            case AdsType::MREC: return &mrecAdUnitID;
            case AdsType::APP_OPEN: return &appOpenAdUnitID;
        }
        // Reached only by a value outside the enumerators, such as one cast from a bad number.
        // Callers must be ready for null.
        return nullptr;
    }
    // Reuses the switch above. The cast changes nothing, because that overload only takes an
    // address, and the return type makes the result const again.
    const ID* Of(AdsType adsType) const { return const_cast<AdUnits*>(this)->Of(adsType); }

    void Fields(auto& field) {
        field("interstitialAdUnitID", interstitialAdUnitID);
        field("rewardedAdUnitID", rewardedAdUnitID);
        field("bannerAdUnitID", bannerAdUnitID);
        field("mrecAdUnitID", mrecAdUnitID);
        field("appOpenAdUnitID", appOpenAdUnitID);
    }

    ID interstitialAdUnitID;
    ID rewardedAdUnitID;
    ID bannerAdUnitID;
    ID mrecAdUnitID;
    ID appOpenAdUnitID;
};

struct MaxAdSetup : AdUnits<AdUnitID> {
    // These accessors return references, so assigning to the result edits the set-up in place.
    std::string& SDKKey() { return sdkKey.AndroidID; }
    std::string& InterstitialAdUnitID() { return interstitialAdUnitID.AndroidID; }
    std::string& RewardedAdUnitID() { return rewardedAdUnitID.AndroidID; }
    std::string& BannerAdUnitID() { return bannerAdUnitID.AndroidID; }
    std::string& MrecAdUnitID() { return mrecAdUnitID.AndroidID; }
    std::string& AppOpenAdUnitID() { return appOpenAdUnitID.AndroidID; }

    void Fields(auto& field) {
        field("sdkKey", sdkKey);
        // This class's Fields hides the inherited one, so the base has to be called by name.
        // Without this line only the key would be visited.
        AdUnits::Fields(field);
    }

    AdUnitID sdkKey;
};

// Adds no members of its own, so the inherited Fields already covers it.
struct AdmobAdSetup : AdUnits<AdScheduleUnitID> {
    std::vector<std::string>& InterstitialAdUnitIDList() { return interstitialAdUnitID.AndroidID; }
    std::vector<std::string>& RewardedAdUnitIDList() { return rewardedAdUnitID.AndroidID; }
    std::vector<std::string>& BannerAdUnitIDList() { return bannerAdUnitID.AndroidID; }
    std::vector<std::string>& MrecAdUnitIDList() { return mrecAdUnitID.AndroidID; }
    std::vector<std::string>& AppOpenAdUnitIDList() { return appOpenAdUnitID.AndroidID; }
};

/// Which back end serves each kind of ad, and with which ids. NONE switches a kind off.
struct SDKSetup {
    AdsMediationType GetAdsMediationType(AdsType adsType) const {
        switch (adsType) {
            case AdsType::INTERSTITIAL: return interstitialAdsMediationType;
            case AdsType::REWARDED: return rewardedAdsMediationType;
            case AdsType::BANNER: return bannerAdsMediationType;
            case AdsType::MREC: return mrecAdsMediationType;
            case AdsType::APP_OPEN: return appOpenAdsMediationType;
        }
        // A value that is no kind counts as switched off, so IsActiveAdsType answers false for it.
        return AdsMediationType::NONE;
    }
    bool IsActiveAdsType(AdsType adsType) const { return GetAdsMediationType(adsType) != AdsMediationType::NONE; }
    /// For tools that edit the set-up. Nothing is derived from it, so there is nothing to refresh.
    void OnAdsTypeChanged() {}

    // Shortcuts into the two nested set-ups. They return references, so they can be used to write
    // as well as read.
    std::string& sdkKey_MAX() { return maxAdsSetup.SDKKey(); }
    std::string& interstitialAdUnitID_MAX() { return maxAdsSetup.InterstitialAdUnitID(); }
    std::string& rewardedAdUnitID_MAX() { return maxAdsSetup.RewardedAdUnitID(); }
    std::string& bannerAdUnitID_MAX() { return maxAdsSetup.BannerAdUnitID(); }
    std::string& mrecAdUnitID_MAX() { return maxAdsSetup.MrecAdUnitID(); }
    std::string& appOpenAdUnitID_MAX() { return maxAdsSetup.AppOpenAdUnitID(); }
    std::vector<std::string>& interstitialAdUnitID_ADMOB() { return admobAdsSetup.InterstitialAdUnitIDList(); }
    std::vector<std::string>& rewardedAdUnitID_ADMOB() { return admobAdsSetup.RewardedAdUnitIDList(); }
    std::vector<std::string>& bannerAdUnitID_ADMOB() { return admobAdsSetup.BannerAdUnitIDList(); }
    std::vector<std::string>& mrecAdUnitID_ADMOB() { return admobAdsSetup.MrecAdUnitIDList(); }
    std::vector<std::string>& appOpenAdUnitID_ADMOB() { return admobAdsSetup.AppOpenAdUnitIDList(); }

    void Fields(auto& field) {
        field("maxAdsSetup", maxAdsSetup);
        field("admobAdsSetup", admobAdsSetup);
        field("adsMediationType", adsMediationType);
        field("interstitialAdsMediationType", interstitialAdsMediationType);
        field("rewardedAdsMediationType", rewardedAdsMediationType);
        field("bannerAdsMediationType", bannerAdsMediationType);
        field("mrecAdsMediationType", mrecAdsMediationType);
        field("appOpenAdsMediationType", appOpenAdsMediationType);
    }

    MaxAdSetup maxAdsSetup;
    AdmobAdSetup admobAdsSetup;
    // GetAdsMediationType does not consult this. Setting it alone switches on no kind of ad; each
    // kind needs its own field below.
    AdsMediationType adsMediationType = AdsMediationType::NONE;  ///< The main one.
    AdsMediationType interstitialAdsMediationType = AdsMediationType::NONE;
    AdsMediationType rewardedAdsMediationType = AdsMediationType::NONE;
    AdsMediationType bannerAdsMediationType = AdsMediationType::NONE;
    AdsMediationType mrecAdsMediationType = AdsMediationType::NONE;
    AdsMediationType appOpenAdsMediationType = AdsMediationType::NONE;
};

}  // namespace velliora
