/*
 * Creates the long-lived service and game objects under the persistent scene at startup. The
 * service bus comes first; the others are collected in a BootList, given their settings, and then
 * woken together in script order. Only after that are calls made that need the finished objects,
 * such as the database setup. Anything an object needs on waking must therefore be set before
 * boot.Create().
 */
#include "app/BootObjects.h"

#include <algorithm>
#include <vector>

#include "engine/data/Assets.h"
#include "engine/data/Fields.h"
#include "engine/scene/Template.h"
#include "foundation/events/EventManager.h"
#include "foundation/profile/ProfileManager.h"
#include "foundation/sound/SoundManager.h"
#include "services/ads/AdmobMediationController.h"
#include "services/ads/AdsManager.h"
#include "services/ads/AppOpenAdsManager.h"
#include "services/ads/MaxMediationController.h"
#include "services/analytics/TovelAnalyticsManager.h"
#include "services/analytics/TovelAppsflyerManager.h"
#include "services/boot/FacebookManager.h"
#include "services/bus/EventManager.h"
#include "services/database/FirebaseDataManager.h"
#include "services/notifications/PushNotificationManager.h"
#include "services/remote/TovelFirebaseManager.h"
#include "services/review/AppReviewManager.h"
#include "shop/GiftCodeManager.h"
#include "shop/MyIAPManager.h"

namespace velliora {
namespace {

/// Objects that are set up first, and then created by their script order. Equals keep the order they were added in.
class BootList {
public:
    // Attaches the component but leaves its node to be woken by Create, so the caller can fill in
    // fields through the returned reference.
    template <class T>
    T& Add(const char* name) {
        Node* node = Scenes::Persistent()->AddChild(name);
        entries.push_back({ScriptOrderOf<T>(), node});
        return *node->Attach<T>();
    }

    void Create() {
        // Orders of 0, -50 and 0 become -50, 0, 0, with the two zeros as they were added. The
        // order of the Add calls thus matters only between equals.
        std::ranges::stable_sort(entries, {}, &Entry::order);
        for (const Entry& entry : entries) entry.node->Wake();
    }

private:
    struct Entry {
        int order;
        Node* node;
    };

    std::vector<Entry> entries;
};

// Reads the settings into an object that already exists, so a component can be configured in
// place.
template <class T>
void Configure(T& object, const Data& settings) {
    Codec<T>::Read(settings, object, {});
}

void AddAds(BootList& boot, const Data& settings) {
    AdsManager& ads = boot.Add<AdsManager>("AdsManager");
    // The controllers share the manager's node, so they have no entry of their own and wake with
    // it, at the manager's place in the order.
    auto* max = ads.node->Attach<MaxMediationController>();
    auto* admob = ads.node->Attach<AdmobMediationController>();
    Configure(*admob, settings["admob"]);
    ads.m_AdsMediationControllers = {max, admob, ads.node->Attach<IronSourceMediationController>()};
    ads.m_SDKSetup = std::make_shared<SDKSetup>(settings["setup"].As<SDKSetup>());
    // Called last, when both the controllers and the setup are in place.
    ads.UpdateAdsMediationConfig();

    Configure(boot.Add<AppOpenAdsManager>("AppOpenAdsManager"), settings["appOpen"]);
}

}  // namespace

void CreateBootObjects() {
    // Ahead of everything: a subscription made before the service bus exists is lost.
    Scenes::Persistent()->AddChild("ServiceBus")->Add<SDK::EventManager>();

    const Data settings = Assets::Load("data/ads.json");
    BootList boot;
    // Assigned before Create, so the ID is there when the object wakes.
    boot.Add<FacebookManager>("FacebookManager").m_FacebookID = settings["socialAppID"].AsString();
    AddAds(boot, settings);
    boot.Add<TovelAnalyticsManager>("TovelAnalyticsManager");
    boot.Add<TovelFirebaseManager>("TovelFirebaseManager");
    boot.Add<TovelAppsflyerManager>("TovelAppsflyerManager");
    boot.Add<AppReviewManager>("AppReviewManager");
    boot.Add<PushNotificationManager>("PushNotificationManager");
    boot.Add<FirebaseDataManager>("FirebaseDataManager");

    boot.Add<ProfileManager>(ProfileManager::kNodeName);
    // A different class from the SDK::EventManager on the ServiceBus node.
    boot.Add<EventManager>(EventManager::kNodeName);
    boot.Add<SoundManager>("SoundManager");
    boot.Add<GiftCodeManager>("GiftCodeManager");
    boot.Add<MyIAPManager>("MyIAPManager");
    // From here on the objects are awake, which the calls below rely on.
    boot.Create();

    // It calls the gift codes, so it waits until they exist.
    FirebaseDataManager::Instance->Setup();
    // A save that fails is told in every scene, from the first.
    Instantiate("SaveNotice", Scenes::Persistent());
}

}  // namespace velliora
