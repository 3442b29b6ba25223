/*
 * Sends ad, purchase and other named events to the attribution service, and listens to its
 * callbacks. Named events go through SendEvent, which is static and works without an instance; ad
 * revenue uses the service's separate LogAdRevenue call. The instance matters for the callbacks,
 * which OnCreate connects to the four handlers at the end.
 */
#include "services/analytics/TovelAppsflyerManager.h"

#include "engine/core/Format.h"
#include "engine/scene/Scenes.h"
#include "platform/Attribution.h"
#include "platform/Services.h"
#include "services/analytics/ImpressionData.h"

namespace velliora {
namespace {

constexpr float kNetShareOfPrice = 0.63f;

platform::Attribution& Service() {
    return platform::Services::Get().GetAttribution();
}

void SendShowCount(const std::string& prefix, int total) {
    // Zero needs its own test because 0 % 5 is also 0. A total of 10 is sent with "10" at the end
    // of the name, while 11 sends nothing.
    if (total != 0 && total % kImpressionsPerReport == 0) TovelAppsflyerManager::SendEvent(prefix + ToText(total));
}

}  // namespace

void TovelAppsflyerManager::OnCreate() {
    // Returns before the connections below, so a duplicate never subscribes and each callback is
    // handled once.
    if (instance) return node->Destroy();
    instance = this;
    Scenes::Keep(node);
    Service().conversionDataReceived.Connect(this, &TovelAppsflyerManager::onConversionDataSuccess);
    Service().conversionDataFailed.Connect(this, &TovelAppsflyerManager::onConversionDataFail);
    Service().appOpenAttributed.Connect(this, &TovelAppsflyerManager::onAppOpenAttribution);
    Service().appOpenAttributionFailed.Connect(this, &TovelAppsflyerManager::onAppOpenAttributionFailure);
}

// EventValues must be the same type as the vector of string pairs in the header, or this would not
// match the declaration. Numbers therefore have to be turned into text before they get here.
void TovelAppsflyerManager::SendEvent(const std::string& name, const platform::EventValues& values) {
    Service().SendEvent(name, values);
}

void TovelAppsflyerManager::TrackInterstitial_ClickShowButton() {
    SendEvent("af_inter_ad_eligible");
}

void TovelAppsflyerManager::TrackInterstitial_LoadedSuccess() {
    SendEvent("af_inter_api_called");
}

void TovelAppsflyerManager::TrackInterstitial_Displayed() {
    SendEvent("af_inter_ad_completed");
}

void TovelAppsflyerManager::TrackRewarded_ClickShowButton() {
    SendEvent("af_rewarded_ad_eligible");
}

void TovelAppsflyerManager::TrackRewarded_LoadedSuccess() {
    SendEvent("af_rewarded_api_called");
}

void TovelAppsflyerManager::TrackRewarded_Displayed() {
    SendEvent("af_rewarded_ad_completed");
}

// TovelAnalyticsManager passes only multiples of five, which go straight through. The check in
// SendShowCount matters for any other caller.
void TovelAppsflyerManager::TrackRewarded_ShowCount(int total) {
    SendShowCount("af_rewarded_show_count_", total);
}

void TovelAppsflyerManager::TrackInterstitial_ShowCount(int total, float /*revenue*/) {
    SendShowCount("af_inters_show_count_", total);
}

void TovelAppsflyerManager::TrackAppflyerPurchase(const std::string& /*purchaseID*/, double cost,
                                                  const std::string& currency) {
    // A price of 10 is reported as about 6.3, in the same currency. The product is a float, so the
    // last digits may be rounded.
    const float revenue = static_cast<float>(cost) * kNetShareOfPrice;
    SendEvent("af_purchase", {{"af_revenue", ToText(revenue)}, {"af_currency", currency}, {"af_quantity", "1"}});
}

void TovelAppsflyerManager::TrackAppsflyerAdRevenue(const ImpressionData& impression) {
    // The details go along as text, while the call below also passes the revenue as a number.
    const platform::EventValues values = {
        {"ad_platform", "applovin"},
        {"ad_source", impression.ad_source},
        {"ad_unit_name", impression.ad_unit_name},
        {"ad_format", impression.ad_format},
        {"placement", ""},
        {"value", ToText(impression.ad_revenue)},
        {"currency", impression.ad_currency},
    };
    // ImpressionData gives its revenue in US dollars, which is why the currency is fixed here.
    Service().LogAdRevenue({impression.ad_source, platform::MediationKind::MAX, impression.ad_revenue, "USD", values});
}

void TovelAppsflyerManager::onConversionDataSuccess(const std::string& /*conversionData*/) {
    // The game plays the same wherever the install came from.
}

void TovelAppsflyerManager::onConversionDataFail(const std::string& error) {
    // This handler and the two below only pass the text to the service's callback log, under the
    // handler's own name.
    Service().LogCallback("onConversionDataFail", error);
}

void TovelAppsflyerManager::onAppOpenAttribution(const std::string& attributionData) {
    Service().LogCallback("onAppOpenAttribution", attributionData);
}

void TovelAppsflyerManager::onAppOpenAttributionFailure(const std::string& error) {
    Service().LogCallback("onAppOpenAttributionFailure", error);
}

}  // namespace velliora
