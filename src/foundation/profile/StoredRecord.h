#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/data/Fields.h"
#include "engine/storage/Settings.h"

// A record is anything with `Fields`, kept as JSON under one key of the settings.
namespace velliora {

/// Moves a text that is no record, or a setting that is not what the game writes, to `key` + ".damaged"
/// (".damaged2" and on, if that is taken), where no save overwrites it, and says so in the log. The same value twice
/// is kept once.
void SetAsideDamaged(std::string_view key, Settings::Value value);
/// Whether a damaged text of the record under `key` has ever been set aside.
bool HasDamagedCopy(std::string_view key);

/// A record that holds something the player could spend or claim says what it gives once its text is found damaged:
/// the least that it could have held, so that damage never pays.
template <class Record>
concept HasLeastReading = requires(Record& record) {
    record.TakeLeast();
};

/// Reads the stored record over `record`; a field that is missing or a value that does not fit keeps the value it
/// has, so give `record` its first-run values first. False when nothing is stored (no key, or an empty text), with
/// `record` untouched, or when what is stored is damaged (a number, no record of its kind, or a field of the wrong
/// kind), which is set aside and leaves `record` at its least reading.
template <class Record>
bool LoadRecord(std::string_view key, Record& record) {
    std::optional<Settings::Value> stored = Settings::GetValue(key);
    if (!stored) return false;
    // The game writes a record only as a text; a number there is no first run.
    const auto* text = std::get_if<std::string>(&*stored);
    if (text && text->empty()) return false;
    if (text && FromJson(*text, record)) return true;
    SetAsideDamaged(key, std::move(*stored));
    if constexpr (HasLeastReading<Record>) record.TakeLeast();
    return false;
}

/// Reads a whole number kept as a plain setting as a record's field is read: `fallback` when nothing is stored, held
/// to `range`, and `least` when what is stored is damage (a text, a fraction, anything the game never writes there),
/// which is set aside and replaced by `least`. Give as `least` the value under which damage pays nothing.
int LoadSetting(std::string_view key, int fallback, const Range<int>& range, int least);

template <class Record>
void SaveRecord(std::string_view key, const Record& record) {
    Settings::SetString(key, ToJson(record));
}

}  // namespace velliora
