/*
 * Keeps the settings in a map in memory and remembers which keys have changed since the last
 * commit. Setters mark a key when its value differs from the stored one, and deletions mark it
 * too. EndFrame decides when a commit is due, and Send turns the marked keys into one batch for
 * SettingsFile, whose own thread writes it. Without a folder there is no SettingsFile, and the
 * batch goes nowhere.
 */
#include "engine/storage/Settings.h"

#include <cfloat>
#include <cmath>
#include <utility>

#include "engine/core/Format.h"
#include "engine/storage/SettingsFile.h"

namespace velliora {
namespace {

constexpr float kCommitSeconds = 0.9f;

// Null both for a missing key and for a value of another kind, so callers need a single test for
// the fallback.
template <class T>
const T* Find(const Settings::Values& values, std::string_view key) {
    const auto entry = values.find(key);
    return entry == values.end() ? nullptr : std::get_if<T>(&entry->second);
}

}  // namespace

Settings::Settings(const std::string& folder) {
    if (!folder.empty()) file = std::make_unique<SettingsFile>(folder, values);
}

Settings::~Settings() = default;

int Settings::GetInt(std::string_view key, int fallback) {
    const auto* value = Find<std::int64_t>(Get().values, key);
    return value ? ToInt(static_cast<double>(*value)) : fallback;
}

float Settings::GetFloat(std::string_view key, float fallback) {
    // A stored whole number reads as a float too, while GetInt gives its fallback for a stored
    // double.
    if (const auto* whole = Find<std::int64_t>(Get().values, key)) return static_cast<float>(*whole);
    const auto* value = Find<double>(Get().values, key);
    // Converting a double beyond the range of float is undefined, so 1e300 gives the fallback; NaN
    // fails the comparison and does the same.
    return value && std::abs(*value) <= FLT_MAX ? static_cast<float>(*value) : fallback;
}

std::string Settings::GetString(std::string_view key, std::string_view fallback) {
    const auto* value = Find<std::string>(Get().values, key);
    return value ? *value : std::string(fallback);
}

std::optional<Settings::Value> Settings::GetValue(std::string_view key) {
    const auto entry = Get().values.find(key);
    return entry == Get().values.end() ? std::nullopt : std::optional(entry->second);
}

void Settings::SetInt(std::string_view key, int value) {
    Get().Set(key, std::int64_t{value});
}

void Settings::SetFloat(std::string_view key, float value) {
    Get().Set(key, double{value});
}

void Settings::SetString(std::string_view key, std::string value) {
    Get().Set(key, std::move(value));
}

void Settings::Set(std::string_view key, Value value) {
    const auto entry = values.find(key);
    if (entry == values.end()) {
        values.emplace(key, std::move(value));
    } else if (entry->second != value) {
        entry->second = std::move(value);
    } else {
        return;
    }
    if (!changed.contains(key)) changed.emplace(key);
}

bool Settings::HasKey(std::string_view key) {
    return Get().values.contains(key);
}

void Settings::DeleteKey(std::string_view key) {
    // The key goes into `changed` though it has left `values`: Send reads that combination as a
    // deletion.
    if (Get().values.erase(std::string(key)) > 0) Get().changed.emplace(key);
}

void Settings::DeleteAll() {
    for (const auto& [key, value] : std::exchange(Get().values, {})) Get().changed.insert(key);
}

void Settings::Commit() {
    Get().commitAsked = true;
}

bool Settings::CommitNow(std::chrono::milliseconds patience) {
    Get().Send(patience);
    return WaitForDisk(patience);
}

bool Settings::WaitForDisk(std::chrono::milliseconds patience) {
    return !Get().file || Get().file->Flush(SettingsFile::Clock::now() + patience);
}

std::string Settings::Failure() {
    return Get().file ? Get().file->Failure() : "";
}

Settings::Trouble Settings::SaveTrouble() {
    return Get().file ? Get().file->Trouble() : Trouble::None;
}

void Settings::EndFrame(float realSeconds) {
    secondsSinceCommit += realSeconds;
    // Unasked, a commit waits for a change here: the records kept in memory then go along, and otherwise wait for
    // their own save.
    if (commitAsked || (secondsSinceCommit >= kCommitSeconds && !changed.empty())) Send();
}

void Settings::Send(std::chrono::milliseconds patience) {
    // Cleared before the signal, so that a Commit asked for by a listener stays set for the next
    // frame's end.
    commitAsked = false;
    secondsSinceCommit = 0;
    // Must come before `changed` is emptied: what the listeners store now is marked there and
    // joins this same batch.
    beforeCommit.Emit();
    SettingsFile::Changes changes;
    for (const std::string& key : std::exchange(changed, {})) {
        const auto entry = values.find(key);
        changes[key] = entry == values.end() ? std::nullopt : std::optional(entry->second);
    }
    if (file) file->Write(std::move(changes), SettingsFile::Clock::now() + patience);
}

}  // namespace velliora
