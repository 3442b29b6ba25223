#include "shop/Ledger.h"

#include <vector>

#include "engine/core/Find.h"
#include "foundation/profile/StoredRecord.h"

namespace velliora {
namespace {

/// More than the store can hold unfinished at once, which is one for each product.
constexpr std::size_t kMostEntries = 64;

struct Record {
    std::vector<std::string> granted;  ///< Oldest first.

    void Fields(auto& field) { field("granted", granted); }
};

Record Load(const char* key) {
    Record record;
    LoadRecord(key, record);
    return record;
}

}  // namespace

bool Ledger::Has(const std::string& entry) const {
    return Contains(Load(key).granted, entry);
}

void Ledger::Add(const std::string& entry) const {
    Record record = Load(key);
    record.granted.push_back(entry);
    if (record.granted.size() > kMostEntries) record.granted.erase(record.granted.begin());
    SaveRecord(key, record);
}

void Ledger::Remove(const std::string& entry) const {
    Record record = Load(key);
    if (std::erase(record.granted, entry) > 0) SaveRecord(key, record);
}

}  // namespace velliora
