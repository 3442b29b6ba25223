/*
 * Carries a purchase from the request to the saved grant. Buy remembers one product with its two
 * callbacks, the store answers through ProcessPurchase or OnPurchaseFailed, and EndPurchase picks
 * the callback to run. A new paid product is granted, entered in kPurchaseLedger and committed
 * before the store hears that it is complete, so a repeated delivery is recognised by its
 * transaction id. Purchases that arrive without a GameManager wait for Step. Product lookups find
 * nothing until OnInitialized has set m_StoreController.
 */
#include "shop/MyIAPManager.h"

#include <utility>

#include "engine/core/Device.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/Settings.h"
#include "foundation/profile/ProfileManager.h"
#include "platform/Services.h"
#include "services/analytics/TovelAppsflyerManager.h"
#include "shop/Ledger.h"
#include "world/director/GameManager.h"

namespace velliora {

using platform::Product;
using Result = platform::PurchaseProcessingResult;

void MyIAPManager::OnCreate() {
    // A second manager disables itself and leaves `instance` alone, so the remembered callbacks
    // and the waiting purchases stay in one object.
    if (instance) return SetEnabled(false);
    instance = this;
    Scenes::Keep(node);
}

void MyIAPManager::OnFirstFrame() {
    if (!m_StoreController) InitializePurchasing();
}

void MyIAPManager::Step() {
    if (waiting.empty() || !GameManager::instance) return;
    // The queue is emptied before the loop because ProcessPurchase may push onto `waiting`, which
    // must not change while it is being walked.
    for (const Product& product : std::exchange(waiting, {})) {
        // These were answered with Pending when they first came, so the store needs a separate
        // confirmation. One whose commit fails stays unconfirmed.
        if (ProcessPurchase(product) == Result::Complete) m_StoreController->ConfirmPendingPurchase(product);
    }
}

void MyIAPManager::InitializePurchasing() {
    Log::Info("InitializePurchasing");
    platform::Services::Get().GetStore().Initialize(Definitions(), this, *this);
}

void MyIAPManager::OnInitialized() {
    m_StoreController = &platform::Services::Get().GetStore();
    // Must follow the assignment above: without the controller the check returns at once and
    // restores nothing.
    CheckNonComsumePack();
}

void MyIAPManager::OnInitializeFailed(platform::InitializationFailureReason reason) {
    Log::Info("OnInitializeFailed InitializationFailureReason:{}", EnumName(reason));
}

void MyIAPManager::CheckNonComsumePack() {
    if (!m_StoreController) return;
    const auto regrant = [this](const char* id) {
        const bool isOwned = HasReceipt(id);
        if (isOwned) GrantOwnership(id);
        return isOwned;
    };
    // Ids of both platforms share this list. One that the store does not know has no receipt and
    // is passed over.
    for (const char* id : {product_noads, product_noads_ios, product_Offline1_ios, product_Offline1, product_Offline2,
                           product_Offline3, product_Offline4, product_Finance1, product_Finance2}) {
        regrant(id);
    }
    Log::Info("On Check Non Comsume Researcher pack");
    if (!regrant(product_premium_researcher_pack1)) Log::Info("No Has Receipt Researcher pack 1");
    if (!regrant(product_premium_researcher_pack2)) Log::Info("No Has Receipt Researcher pack 2");
    regrant(product_noads2);
    // A pack sold once is a product used up when granted: its latest payment, which the ledger shows as granted,
    // proves it bought even where the records have lost its flag or its parts.
    for (const char* id : {product_vip1pack, product_vip2pack, product_vip3pack}) {
        const Product* product = FindProduct(id);
        if (product && kPurchaseLedger.Has(product->latestTransactionID)) RestoreOneTimePack(id);
    }
}

void MyIAPManager::Buy(const std::string& productId, Callback success, Callback failure) {
    if (!m_StoreController) return Log::Info("BuyProductID FAIL. Not initialized.");
    const Product* product = FindProduct(productId);
    // Leaving here, before anything is stored, keeps the id and callbacks of an earlier Buy that
    // is still running.
    if (!product || !product->availableToPurchase) {
        return Log::Info(
            "BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase");
    }
    Log::Info("Purchasing product asychronously: '{0}'", productId);
    // Only the latest Buy is remembered. After Buy("gem1") and then Buy("gem2"), a payment for
    // gem1 is still granted, but EndPurchase runs no callback for it. The fields are set before
    // InitiatePurchase so that they are ready however soon the answer comes.
    CurrentProductID = productId;
    buySuccess = std::move(success);
    buyFailed = std::move(failure);
    m_StoreController->InitiatePurchase(*product);
}

Result MyIAPManager::ProcessPurchase(const Product& product) {
    Log::Info("Process Purchase ........");
    const std::string& id = product.definition.id;
    if (!FindProduct(id)) {
        Log::Info("ProcessPurchase: FAIL. Unrecognized product: '{0}'", id);
        return Result::Complete;
    }
    // Restored, not paid for anew.
    if (product.transactionID.empty()) {
        GrantOwnership(id);
        return Result::Complete;
    }
    if (!GameManager::instance) {
        // A copy is kept, and Step passes it through this method again once there is a world.
        waiting.push_back(product);
        return Result::Pending;
    }

    // If the game dies after the commit but before the store hears Complete, the purchase comes
    // again with the same transaction id. The ledger then has it, so granting, tracking and the
    // callback are skipped and only the commit and the answer remain.
    const bool isNew = !kPurchaseLedger.Has(product.transactionID);
    if (isNew) OnExecutePurchase(product);
    // Until the goods are on the disk, the store must keep the purchase.
    const bool isSafe = Settings::CommitNow();
    if (isNew) {
        TrackPurchaseSuccess(product);
        EndPurchase(id, true);
    }
    return isSafe ? Result::Complete : Result::Pending;
}

// Needs a live GameManager, which ProcessPurchase checks first. Goods and ledger entry are both
// written before the single CommitNow there, so that neither is committed without the other.
void MyIAPManager::OnExecutePurchase(const Product& product) {
    Log::Info("ProcessPurchase: PASS. Product: '{0}'", product.definition.id);
    Grant(product.definition.id, *GameManager::instance);
    kPurchaseLedger.Add(product.transactionID);
    ProfileManager::PlayerData().SaveData();
}

void MyIAPManager::TrackPurchaseSuccess(const Product& product) {
    const std::string& id = product.definition.id;
    TovelAppsflyerManager::instance->TrackAppflyerPurchase(id, product.localizedPrice, product.isoCurrencyCode);
    TovelAppsflyerManager::SendEvent("iap_" + id);
}

void MyIAPManager::OnPurchaseFailed(const Product& product, platform::PurchaseFailureReason reason) {
    Log::Info("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", product.storeSpecificId,
              EnumName(reason));
    EndPurchase(product.definition.id, false);
}

void MyIAPManager::EndPurchase(const std::string& productID, bool isBought) {
    // Purchases left over from an earlier run end here too, since no Buy of this run asked for
    // them.
    if (productID != CurrentProductID) return;
    // The callback is copied and the fields are cleared before it runs, so it may call Buy itself
    // without having the new request wiped afterwards.
    const Callback callback = isBought ? buySuccess : buyFailed;
    CurrentProductID.clear();
    buySuccess = buyFailed = nullptr;
    if (callback) callback();
}

void MyIAPManager::RestorePurchases() {
    if (!m_StoreController) return Log::Info("RestorePurchases FAIL. Not initialized.");
    if (!IsApplePlatform()) {
        return Log::Info("RestorePurchases FAIL. Not supported on this platform. Current = {}",
                         EnumName(Device::Platform()));
    }
    Log::Info("RestorePurchases started ...");
    m_StoreController->RestoreTransactions([](bool success) {
        Log::Info("RestorePurchases continuing: {}. If no further messages, no purchases available to restore.",
                  success ? "True" : "False");
    });
}

std::string MyIAPManager::GetProductPriceFromStore(const std::string& id) const {
    const Product* product = FindProduct(id);
    return product ? product->localizedPriceString : "";
}

const Product* MyIAPManager::FindProduct(const std::string& id) const {
    return m_StoreController ? m_StoreController->FindProduct(id) : nullptr;
}

bool MyIAPManager::HasReceipt(const std::string& id) const {
    const Product* product = FindProduct(id);
    return product && product->hasReceipt;
}

}  // namespace velliora
