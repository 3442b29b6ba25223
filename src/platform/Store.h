#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Enum.h"
#include "engine/core/Object.h"

namespace velliora::platform {

enum class ProductType { Consumable, NonConsumable };
/// A purchase left Pending is delivered again at the next start.
enum class PurchaseProcessingResult { Complete, Pending };

NAMED_ENUM(InitializationFailureReason, PurchasingUnavailable, NoProductsAvailable);
NAMED_ENUM(PurchaseFailureReason, PurchasingUnavailable, ExistingPurchasePending, ProductUnavailable, UserCancelled,
           PaymentDeclined, DuplicateTransaction);

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    ProductDefinition definition;
    std::string storeSpecificId;
    bool availableToPurchase = false;
    /// An owned non-consumable, or a purchase that is not yet complete.
    bool hasReceipt = false;
    /// Names the payment of a purchase that is not yet complete, and stays the same each time it is delivered.
    /// Empty otherwise, so also for a product that is only being restored.
    std::string transactionID;
    /// Names the latest payment that the store has on record for the product, complete or not; empty if it was never
    /// paid for. A product that is used up when granted leaves this as its one receipt.
    std::string latestTransactionID;
    std::string localizedTitle;
    std::string localizedPriceString;
    double localizedPrice = 0;
    std::string isoCurrencyCode;
};

/// What the store tells the game, always on a later frame and on the main thread.
class StoreListener {
public:
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const Product& product) = 0;
    virtual void OnPurchaseFailed(const Product& product, PurchaseFailureReason reason) = 0;

protected:
    ~StoreListener() = default;
};

/// The phone's store.
class Store {
public:
    virtual ~Store() = default;

    /// `listener` is told nothing more once `owner` is gone. Unfinished purchases follow OnInitialized.
    virtual void Initialize(std::vector<ProductDefinition> products, Object* owner, StoreListener& listener) = 0;
    /// Null for an id that was not registered, and until the store is initialised.
    virtual const Product* FindProduct(const std::string& id) const = 0;
    virtual void InitiatePurchase(const Product& product) = 0;
    /// Completes a purchase that the listener had left Pending.
    virtual void ConfirmPendingPurchase(const Product& product) = 0;
    /// Delivers every owned non-consumable to the listener again.
    virtual void RestoreTransactions(std::function<void(bool success)> done) = 0;
};

}  // namespace velliora::platform
