/*
 * Takes damaged values out of use without losing them: `SetAsideDamaged` copies the value to a
 * side key and deletes the original. `LoadRecord` and `LoadSetting` call it when what is stored is
 * of the wrong kind, and `HasDamagedCopy` tells later that it happened.
 */
#include "foundation/profile/StoredRecord.h"

#include "engine/core/Log.h"

namespace velliora {

bool HasDamagedCopy(std::string_view key) {
    // The unnumbered key is filled first, so checking it is enough.
    return Settings::HasKey(std::string(key) + ".damaged");
}

void SetAsideDamaged(std::string_view key, Settings::Value value) {
    // Each damaged value is kept, as the damaged save files are: KEY.damaged, KEY.damaged2, ...
    std::string keptUnder = std::string(key) + ".damaged";
    // With .damaged and .damaged2 taken by other values, the next one goes to .damaged3.
    for (int copy = 2; Settings::HasKey(keptUnder); ++copy) {
        if (Settings::GetValue(keptUnder) == value) break;
        keptUnder = std::string(key) + ".damaged" + std::to_string(copy);
    }
    Log::Warning("The record {} is damaged and starts afresh; its text is kept under {}", key, keptUnder);
    if (auto* text = std::get_if<std::string>(&value)) {
        Settings::SetString(keptUnder, std::move(*text));
    } else if (const auto* fraction = std::get_if<double>(&value)) {
        Settings::SetFloat(keptUnder, static_cast<float>(*fraction));
    } else {
        Settings::SetString(keptUnder, std::to_string(std::get<std::int64_t>(value)));
    }
    Settings::DeleteKey(key);
}

int LoadSetting(std::string_view key, int fallback, const Range<int>& range, int least) {
    const std::optional<Settings::Value> stored = Settings::GetValue(key);
    if (!stored) return fallback;
    if (std::holds_alternative<std::int64_t>(*stored)) {
        int value = Settings::GetInt(key);
        // With a range of 0 to 10, a stored 15 is returned as 10, while the setting itself keeps
        // 15.
        HoldTo(value, range);
        return value;
    }
    SetAsideDamaged(key, *stored);
    // Kept as read, so that the next launch reads the same.
    Settings::SetInt(key, least);
    return least;
}

}  // namespace velliora
