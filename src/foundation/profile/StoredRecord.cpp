#include "foundation/profile/StoredRecord.h"

#include "engine/core/Log.h"

namespace velliora {

bool HasDamagedCopy(std::string_view key) {
    return Settings::HasKey(std::string(key) + ".damaged");
}

void SetAsideDamagedRecord(std::string_view key, std::string text) {
    // Each damaged text is kept, as the damaged save files are: KEY.damaged, KEY.damaged2, ...
    std::string keptUnder = std::string(key) + ".damaged";
    for (int copy = 2; Settings::HasKey(keptUnder); ++copy) {
        if (Settings::GetString(keptUnder) == text) break;
        keptUnder = std::string(key) + ".damaged" + std::to_string(copy);
    }
    Log::Warning("The record {} is damaged and starts afresh; its text is kept under {}", key, keptUnder);
    Settings::SetString(keptUnder, std::move(text));
    Settings::DeleteKey(key);
}

}  // namespace velliora
