/*
 * Chooses the language at start, stores it under one key and has the fonts use its letterforms.
 * OnLoadLangugage fills the language list first, because both the device lookup and the choice of
 * letterforms search it.
 */
#include "foundation/text/LanguageManager.h"

#include <algorithm>

#include "engine/core/Device.h"
#include "engine/storage/Settings.h"
#include "engine/text/Fonts.h"

namespace velliora {
namespace {

constexpr const char* kKey = "LanguageID";

/// Chinese, Japanese and Korean share characters but draw them differently.
void UseLetterformsOf(LANGUAGE_ID id, const std::vector<LanguageInfo>& languages) {
    // A language that is not in the list, such as RU, leaves the fonts as they were.
    const auto language = std::ranges::find(languages, id, &LanguageInfo::languageID);
    if (language != languages.end()) Fonts::SetLanguage(language->systemLanguage);
}

}  // namespace

void LanguageManager::OnLoadLangugage() {
    LoadLanguageInfo();
    const auto stored = ParseEnum<LANGUAGE_ID>(Settings::GetString(kKey));
    // Reached when the stored string names no LANGUAGE_ID.
    if (!stored) return GetSystemLangugage();
    _CurrentLanguageID = *stored;
    UseLetterformsOf(*stored, _LanguageInfoList);
}

void LanguageManager::SaveLanguage(LANGUAGE_ID id) {
    _CurrentLanguageID = id;
    // Stored by name, so the setting does not depend on the order of the enumeration.
    Settings::SetString(kKey, EnumName(id));
    UseLetterformsOf(id, _LanguageInfoList);
}

void LanguageManager::LoadLanguageInfo() {
    using enum LANGUAGE_ID;
    _LanguageInfoList = {
        {"English", "EN", EN, "en"},    {"Français", "FR", FR, "fr"}, {"Deutsche", "DE", DE, "de"},
        {"Italiano", "IT", IT, "it"},   {"Español", "ES", ES, "es"},  {"Português", "PT", PT, "pt"},
        {"中国简体", "CN", CN, "zh"},   {"한국어", "KO", KO, "ko"},   {"日本語", "JP", JP, "ja"},
        {"Tiếng Việt", "VN", VN, "vi"},
    };
}

void LanguageManager::GetSystemLangugage() {
    const auto device = std::ranges::find(_LanguageInfoList, Device::Info().language, &LanguageInfo::systemLanguage);
    // A device set to "fr" gets FR, and one whose code is not listed gets EN. The choice is saved
    // too, so the next start reads it from the settings.
    SaveLanguage(device == _LanguageInfoList.end() ? LANGUAGE_ID::EN : device->languageID);
}

}  // namespace velliora
