#pragma once

#include <vector>

#include "platform/Store.h"
#include "platform/local/LocalFiles.h"
#include "platform/local/Responder.h"

namespace velliora::platform {

class PurchaseSheet;

/// A store that charges nothing. Its listings are assets/data/store.json, and its receipts store.json in the data
/// folder.
class LocalStore : public Store, public StandIn {
public:
    LocalStore(Responder& responder, const std::string& folder);

    void Initialize(std::vector<ProductDefinition> definitions, Object* owner, StoreListener& newListener) override;
    const Product* FindProduct(const std::string& id) const override;
    void InitiatePurchase(const Product& product) override;
    void ConfirmPendingPurchase(const Product& product) override;
    void RestoreTransactions(std::function<void(bool)> done) override;

private:
    struct Receipts;

    std::optional<Receipts> ReadReceipts() const;
    bool WriteReceipts(const Receipts& receipts);
    void NoteReceipts(const Receipts& receipts);
    StoreListener* Listener() const { return listenerOwner ? listener : nullptr; }
    void Open(const std::vector<ProductDefinition>& definitions);
    void Offer(const Product& product);
    void Pay(const Product& product);
    /// Hands a paid purchase over, and finishes it if the game has granted it.
    void Deliver(const std::string& id);
    void Fail(const Product& product, PurchaseFailureReason reason);

    StateFile file;
    std::vector<Product> products;
    Ref<Object> listenerOwner;
    StoreListener* listener = nullptr;
    Ref<PurchaseSheet> sheet;
};

}  // namespace velliora::platform
