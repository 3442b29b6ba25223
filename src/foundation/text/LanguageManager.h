#pragma once

#include <string>
#include <vector>

#include "engine/core/Enum.h"

namespace velliora {

// RU and IND cannot be chosen; they read the English texts.
NAMED_ENUM(LANGUAGE_ID, EN, FR, DE, IT, ES, PT, RU, CN, JP, KO, VN, IND);

struct LanguageInfo {
    std::string name;  ///< In the language itself.
    std::string fileName;
    LANGUAGE_ID languageID = LANGUAGE_ID::EN;
    std::string systemLanguage;  ///< The device's two-letter code that selects it.
};

/// The languages on offer and the one in use. Nobody is told of a change: readers look again.
class LanguageManager {
public:
    /// Takes the stored language or, on a first run, the device's.
    void OnLoadLangugage();
    void SaveLanguage(LANGUAGE_ID id);

    std::vector<LanguageInfo> _LanguageInfoList;
    LANGUAGE_ID _CurrentLanguageID = LANGUAGE_ID::EN;

private:
    void LoadLanguageInfo();
    void GetSystemLangugage();
};

}  // namespace velliora
