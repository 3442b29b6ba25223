/*
 * Plays a shop whose receipts live in one state file, read afresh for each step. A purchase goes
 * from Offer through the sheet to Pay, which records it as unfinished before Deliver hands it to
 * the listener. It leaves the unfinished list only on confirmation, so a purchase cut short is
 * delivered again at the next start. The products in memory carry a copy of the receipt details,
 * renewed by NoteReceipts after each write.
 */
#include "platform/local/LocalStore.h"

#include <algorithm>

#include "engine/core/Find.h"
#include "engine/core/Format.h"
#include "engine/data/Assets.h"
#include "engine/scene/Template.h"
#include "engine/time/DateTime.h"
#include "platform/local/PurchaseSheet.h"

namespace velliora::platform {
namespace {

struct Listing {
    void Fields(auto& field) {
        field.Required("title", title);
        field.Required("price", price, kAuthoredAmount<double>);
    }

    std::string title;
    double price = 0;  ///< In US dollars.
};

using Listings = std::map<std::string, Listing>;

// A definition with no listing still becomes a product, but one that cannot be bought. A listed
// price of 1.5 reads "$1.50".
Product Describe(const ProductDefinition& definition, const Listings& listings) {
    Product product{.definition = definition, .storeSpecificId = definition.id};
    if (const auto listing = listings.find(definition.id); listing != listings.end()) {
        product.availableToPurchase = true;
        product.localizedTitle = listing->second.title;
        product.localizedPrice = listing->second.price;
        product.localizedPriceString = "$" + FormatFixed(listing->second.price, 2);
        product.isoCurrencyCode = "USD";
    }
    return product;
}

}  // namespace

// All that the store remembers between runs. A non-consumable is in both lists from payment until
// it is confirmed, a consumable only in the unfinished one.
struct LocalStore::Receipts {
    void Fields(auto& field) {
        field("owned", owned);
        field("unfinished", unfinished);
        field("transactions", transactions);
        field("paymentCount", paymentCount);
    }

    // Empty once the purchase is finished. An unfinished one with no recorded payment falls back
    // on its product id.
    std::string TransactionOf(const std::string& id) const {
        if (!Contains(unfinished, id)) return {};
        return transactions.contains(id) ? transactions.at(id) : id;
    }

    std::vector<std::string> owned;                   ///< Non-consumables.
    std::vector<std::string> unfinished;              ///< Paid for, and not yet granted.
    std::map<std::string, std::string> transactions;  ///< Each product's latest payment.
    // Numbers the payments and stops at the largest int instead of overflowing.
    int paymentCount = 0;
};

LocalStore::LocalStore(Responder& responder, const std::string& folder)
    : StandIn(responder), file(folder, "store.json") {}

void LocalStore::Initialize(std::vector<ProductDefinition> definitions, Object* owner, StoreListener& newListener) {
    // This reference stands guard over the bare listener pointer: once the owner is gone,
    // Listener() gives null and no more calls are made.
    listenerOwner = owner;
    listener = &newListener;
    Later([this, definitions] { Open(definitions); });
}

void LocalStore::Open(const std::vector<ProductDefinition>& definitions) {
    if (!Listener()) return;
    const auto receipts = ReadReceipts();
    if (!receipts) return listener->OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);

    const auto listings = Assets::Load("data/store.json").As<Listings>();
    products.clear();
    for (const auto& definition : definitions) products.push_back(Describe(definition, listings));
    if (std::ranges::none_of(products, &Product::availableToPurchase)) {
        // Leaves FindProduct with nothing to find after a failed start.
        products.clear();
        return listener->OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
    }
    // Done before the listener is told, so that it already sees which products have receipts.
    NoteReceipts(*receipts);
    listener->OnInitialized();
    // Walks this method's own copy of the list, since confirming a delivery rewrites the stored
    // one.
    for (const std::string& id : receipts->unfinished) Deliver(id);
}

const Product* LocalStore::FindProduct(const std::string& id) const {
    const auto found = std::ranges::find(products, id, [](const Product& product) { return product.definition.id; });
    // Points into the product list, so it holds only until Open fills that list again.
    return found == products.end() ? nullptr : &*found;
}

void LocalStore::InitiatePurchase(const Product& product) {
    // The product is copied, as the caller's may be gone or replaced by the time the offer is
    // made.
    Later([this, product] { Offer(product); });
}

void LocalStore::Offer(const Product& product) {
    const std::string& id = product.definition.id;
    const auto receipts = ReadReceipts();
    if (!receipts) return Fail(product, PurchaseFailureReason::PurchasingUnavailable);
    if (!product.availableToPurchase) return Fail(product, PurchaseFailureReason::ProductUnavailable);
    // The reference empties when the sheet's node is destroyed, so one purchase at a time can be
    // waiting for an answer.
    if (sheet) return Fail(product, PurchaseFailureReason::ExistingPurchasePending);
    // Payment itself adds a non-consumable to this list, so it is refused here even while its
    // delivery is unfinished.
    if (Contains(receipts->owned, id)) return Fail(product, PurchaseFailureReason::DuplicateTransaction);
    // Already paid for, so it is handed over again instead of being sold twice.
    if (Contains(receipts->unfinished, id)) return Deliver(id);

    sheet = Instantiate<PurchaseSheet>("Platform/PurchaseSheet", responder->node);
    sheet->Ask(product, WhileAlive(this, [this, product](bool confirmed) {
                   confirmed ? Pay(product)
                             : Later([this, product] { Fail(product, PurchaseFailureReason::UserCancelled); });
               }));
}

void LocalStore::Pay(const Product& product) {
    const std::string& id = product.definition.id;
    // Read again because the receipts may have changed while the sheet was open.
    auto receipts = ReadReceipts();
    if (receipts) {
        receipts->unfinished.push_back(id);
        receipts->paymentCount = SaturatingAdd(receipts->paymentCount, 1);
        // The time keeps it unique even if this file is deleted and the count starts again.
        receipts->transactions[id] = FormatText("{0} #{1}", DateTime::Now().ToString(), receipts->paymentCount);
        if (product.definition.type == ProductType::NonConsumable) receipts->owned.push_back(id);
    }
    // The payment counts only once it is on disk. If reading or writing fails, nothing is
    // delivered and the buyer hears of a declined payment.
    const bool isPaid = receipts && WriteReceipts(*receipts);
    Later([this, product, isPaid] {
        isPaid ? Deliver(product.definition.id) : Fail(product, PurchaseFailureReason::PaymentDeclined);
    });
}

void LocalStore::Deliver(const std::string& id) {
    const Product* product = FindProduct(id);
    // A pending answer leaves the purchase unfinished, so the game must call
    // ConfirmPendingPurchase later or receive it again at the next start.
    if (!product || !Listener() || listener->ProcessPurchase(*product) == PurchaseProcessingResult::Pending) return;
    ConfirmPendingPurchase(*product);
}

void LocalStore::ConfirmPendingPurchase(const Product& product) {
    // Reads the file directly, so a purchase can be finished even while failing is set.
    auto receipts = file.ReadAs<Receipts>();
    // Writes only if something was removed. A restored item that was finished long ago therefore
    // costs no write.
    if (receipts && std::erase(receipts->unfinished, product.definition.id) > 0) WriteReceipts(*receipts);
}

void LocalStore::RestoreTransactions(std::function<void(bool)> done) {
    Later([this, done] {
        const auto receipts = ReadReceipts();
        if (receipts) {
            NoteReceipts(*receipts);
            // Hands over each owned product again, whether or not it was finished before.
            for (const std::string& id : receipts->owned) Deliver(id);
        }
        // True means that the receipts could be read, even if nothing was owned.
        if (done) done(receipts.has_value());
    });
}

void LocalStore::Fail(const Product& product, PurchaseFailureReason reason) {
    if (Listener()) listener->OnPurchaseFailed(product, reason);
}

std::optional<LocalStore::Receipts> LocalStore::ReadReceipts() const {
    return failing ? std::nullopt : file.ReadAs<Receipts>();
}

bool LocalStore::WriteReceipts(const Receipts& receipts) {
    if (!file.WriteAs(receipts)) return false;
    // Comes after the write, so the products never show a receipt that the file failed to take.
    NoteReceipts(receipts);
    return true;
}

void LocalStore::NoteReceipts(const Receipts& receipts) {
    for (Product& product : products) {
        const std::string& id = product.definition.id;
        // A consumable loses its receipt when it is confirmed, while its latest transaction stays
        // known. A non-consumable keeps both.
        product.hasReceipt = Contains(receipts.owned, id) || Contains(receipts.unfinished, id);
        product.transactionID = receipts.TransactionOf(id);
        const auto latest = receipts.transactions.find(id);
        product.latestTransactionID = latest == receipts.transactions.end() ? "" : latest->second;
    }
}

}  // namespace velliora::platform
