#include "shop/store/PurchaseLedger.h"

#include <vector>

#include "engine/core/Find.h"
#include "foundation/profile/StoredRecord.h"

namespace velliora::PurchaseLedger {
namespace {

constexpr const char* kKey = "PurchaseLedger";
/// More than the store can hold unfinished at once, which is one for each product.
constexpr std::size_t kMostEntries = 64;

struct Record {
    std::vector<std::string> granted;  ///< Oldest first.

    void Fields(auto& field) { field("granted", granted); }
};

Record Load() {
    Record record;
    LoadRecord(kKey, record);
    return record;
}

}  // namespace

bool Has(const std::string& transactionID) {
    return Contains(Load().granted, transactionID);
}

void Add(const std::string& transactionID) {
    Record record = Load();
    record.granted.push_back(transactionID);
    if (record.granted.size() > kMostEntries) record.granted.erase(record.granted.begin());
    SaveRecord(kKey, record);
}

}  // namespace velliora::PurchaseLedger
