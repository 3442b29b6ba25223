#pragma once

#include <string>
#include <string_view>

#include "engine/data/Fields.h"
#include "engine/storage/Settings.h"

// A record is anything with `Fields`, kept as JSON under one key of the settings.
namespace velliora {

/// Moves a text that is no record to `key` + ".damaged" (".damaged2" and on, if that is taken), where no save
/// overwrites it, and says so in the log. The same text twice is kept once.
void SetAsideDamagedRecord(std::string_view key, std::string text);
/// Whether a damaged text of the record under `key` has ever been set aside.
bool HasDamagedCopy(std::string_view key);

/// Reads the stored record over `record`; a field that is missing or of the wrong type keeps the value it has, so give
/// `record` its first-run values first. False, with `record` untouched, when nothing is stored or the text is damaged.
template <class Record>
bool LoadRecord(std::string_view key, Record& record) {
    std::string text = Settings::GetString(key);
    if (text.empty()) return false;
    if (FromJson(text, record)) return true;
    SetAsideDamagedRecord(key, std::move(text));
    return false;
}

template <class Record>
void SaveRecord(std::string_view key, const Record& record) {
    Settings::SetString(key, ToJson(record));
}

}  // namespace velliora
