/*
 * Loads the texts of ten languages when constructed and looks them up by id in the list of the
 * current language. Since all lists stay in memory, a change of language takes effect at the next
 * lookup without reading a file.
 */
#include "foundation/text/GameText.h"

#include <algorithm>

#include "engine/core/Format.h"
#include "engine/data/Assets.h"
#include "engine/text/Unicode.h"
#include "foundation/profile/ProfileManager.h"

namespace velliora {
namespace {

std::vector<Localizes> ReadTexts(const std::string& language) {
    const std::string path = "text/" + language + ".json";
    std::vector<Localizes> texts;
    for (const auto& [key, text] : Assets::Read(path).Members()) {
        const auto id = ParseInt(key);
        if (!id) text.Fail("a text id is a whole number");
        texts.push_back({*id, text.AsString()});
    }
    // GetTextByID searches by halves and relies on this order. The sort is stable, so among equal
    // ids the one read first is found.
    std::ranges::stable_sort(texts, {}, &Localizes::ID);
    return texts;
}

}  // namespace

GameText::GameText()
    : ens(ReadTexts("english")),
      frs(ReadTexts("french")),
      des(ReadTexts("german")),
      its(ReadTexts("italian")),
      ess(ReadTexts("spanish")),
      pts(ReadTexts("portuguese")),
      cns(ReadTexts("chinese")),
      kos(ReadTexts("korean")),
      jps(ReadTexts("japanese")),
      vns(ReadTexts("vietnamese")) {}

const std::string& GameText::GetTextByID(int id) {
    // Static, so that the reference returned for a missing text stays valid.
    static const std::string kEmpty;
    const ProfileManager& profile = ProfileManager::Instance();
    const auto& texts = profile.dataConfig.GameText->ListOf(profile._LanguageManager._CurrentLanguageID);
    const auto found = std::ranges::lower_bound(texts, id, {}, &Localizes::ID);
    // lower_bound gives the first id that is not smaller. With ids 4 and 7, a search for 5 lands
    // on 7, so the id must be compared as well.
    return found != texts.end() && found->ID == id ? found->Text : kEmpty;
}

std::string GameText::GetUpperTextByID(int id) {
    return ToUpper(GetTextByID(id));
}

const std::vector<Localizes>& GameText::ListOf(LANGUAGE_ID language) const {
    switch (language) {
        case LANGUAGE_ID::FR: return frs;
        case LANGUAGE_ID::DE: return des;
        case LANGUAGE_ID::IT: return its;
        case LANGUAGE_ID::ES: return ess;
        case LANGUAGE_ID::PT: return pts;
        case LANGUAGE_ID::CN: return cns;
        case LANGUAGE_ID::KO: return kos;
        case LANGUAGE_ID::JP: return jps;
        case LANGUAGE_ID::VN: return vns;
        // English, and also RU and IND, which have no list of their own.
        default: return ens;
    }
}

}  // namespace velliora
