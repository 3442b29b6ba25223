#pragma once

#include <string>
#include <string_view>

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
/// has, so give `record` its first-run values first. False when nothing is stored, with `record` untouched, or when
/// the text is damaged (no record of its kind, or a field of the wrong kind), which is set aside and leaves `record`
/// at its least reading.
template <class Record>
bool LoadRecord(std::string_view key, Record& record) {
    std::string text = Settings::GetString(key);
    if (text.empty()) return false;
    if (FromJson(text, record)) return true;
    SetAsideDamaged(key, std::move(text));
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
