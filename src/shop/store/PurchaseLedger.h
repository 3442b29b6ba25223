#pragma once

#include <string>

/// The latest payments whose goods were given. It is committed together with those goods, so a purchase that the
/// store delivers again, because the game died before it could answer, is recognised.
namespace velliora::PurchaseLedger {

bool Has(const std::string& transactionID);
void Add(const std::string& transactionID);

}  // namespace velliora::PurchaseLedger
