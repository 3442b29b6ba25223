#include "foundation/profile/StoredRecord.h"

#include "engine/core/Log.h"

namespace velliora {

void SetAsideDamagedRecord(std::string_view key, std::string text) {
    const std::string keptUnder = std::string(key) + ".damaged";
    Log::Warning("The record {} is damaged and starts afresh; its text is kept under {}", key, keptUnder);
    Settings::SetString(keptUnder, std::move(text));
    Settings::DeleteKey(key);
}

}  // namespace velliora
