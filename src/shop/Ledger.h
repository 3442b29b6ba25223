#pragma once

#include <string>

namespace velliora {

/// A stored list of the latest things whose goods were given. It is committed together with those goods, so whatever
/// comes again, because the game died before it could answer, is recognised.
class Ledger {
public:
    explicit constexpr Ledger(const char* settingsKey) : key(settingsKey) {}

    bool Has(const std::string& entry) const;
    void Add(const std::string& entry) const;
    void Remove(const std::string& entry) const;

private:
    const char* key;
};

/// The store's transaction ids.
inline constexpr Ledger kPurchaseLedger("PurchaseLedger");
/// Gift codes that have paid, until the database has deleted them.
inline constexpr Ledger kGiftCodeLedger("GiftCodeLedger");

}  // namespace velliora
