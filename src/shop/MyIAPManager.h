#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/scene/Behaviour.h"
#include "platform/Store.h"
#include "shop/store/Products.h"

namespace velliora {

/// The game's one link to the phone's store. It grants and saves whatever was paid for exactly once, whether or not
/// the screen that sold it, or the run in which it was bought, is still there.
class MyIAPManager : public Behaviour, public Products, public platform::StoreListener {
public:
    using Callback = std::function<void()>;

    static inline Ref<MyIAPManager> instance;

    /// `success` comes after the goods are saved and is only for show: it never grants. Wrap it in `WhileAlive`.
    /// A purchase that cannot start calls neither.
    void Buy(const std::string& productId, Callback success = {}, Callback failure = {});
    /// Empty until the store is up, and for an unknown id.
    std::string GetProductPriceFromStore(const std::string& id) const;
    /// Apple's store only.
    void RestorePurchases();

    void InitializePurchasing();
    /// Gives back every non-consumable that the store holds a receipt for.
    void CheckNonComsumePack();
    void TrackPurchaseSuccess(const platform::Product& product);

    void OnInitialized() override;
    void OnInitializeFailed(platform::InitializationFailureReason reason) override;
    platform::PurchaseProcessingResult ProcessPurchase(const platform::Product& product) override;
    void OnPurchaseFailed(const platform::Product& product, platform::PurchaseFailureReason reason) override;

    void OnCreate() override;
    void OnFirstFrame() override;
    void Step() override;

private:
    const platform::Product* FindProduct(const std::string& id) const;
    bool HasReceipt(const std::string& id) const;
    void OnExecutePurchase(const platform::Product& product);
    /// Forgets the last `Buy` if it was for this product, and then calls one of its two callbacks.
    void EndPurchase(const std::string& productID, bool isBought);

    /// Null until the store is up. The platform outlives every scene object.
    platform::Store* m_StoreController = nullptr;
    Callback buyFailed;
    Callback buySuccess;
    std::string CurrentProductID;
    /// Paid for while there was no world to grant them in.
    std::vector<platform::Product> waiting;
};

}  // namespace velliora
