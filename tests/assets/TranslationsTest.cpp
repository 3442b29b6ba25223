#include <gmock/gmock.h>

#include <map>
#include <regex>
#include <set>

#include "engine/data/Assets.h"
#include "engine/text/Fonts.h"
#include "engine/text/Unicode.h"
#include "foundation/text/GameText.h"
#include "support/ProfileTest.h"

namespace velliora {
namespace {

using Translations = ProfileTest;

/// Its placeholders and tags, in whichever order.
std::multiset<std::string> MarkupOf(const std::string& text) {
    static const std::regex kMarkup(R"(\{[^}]*\}|<[^>]*>)");
    // A multiset ignores order but keeps count: "{0} of <b>{1}</b>" gives {0}, <b>, {1} and </b>,
    // and a translation that repeats or drops one of them no longer matches.
    return {std::sregex_token_iterator(text.begin(), text.end(), kMarkup), std::sregex_token_iterator()};
}

/// Gathers the text ids that the data names, each with a place where it does.
void FindTextIDs(const Data& data, std::map<int, std::string>& places, bool holdsIDs = false) {
    // Zero and negative numbers are not taken as ids. emplace keeps the first place found for an
    // id and ignores later ones.
    if (holdsIDs && data.IsNumber() && data.AsInt() > 0) places.emplace(data.AsInt(), data.Where());
    if (data.IsList()) {
        // The items of a list inherit the flag from the key that holds the list, so [12, 15] under
        // a key ending in "TextID" yields both ids.
        for (const Data& item : data.Items()) FindTextIDs(item, places, holdsIDs);
    } else if (data.IsObject()) {
        for (const auto& [key, member] : data.Members()) {
            // Each member's own key decides afresh, so the flag does not reach through an object
            // to members with other names.
            FindTextIDs(member, places, key.ends_with("TextID") || key.find("Localize") != std::string::npos);
        }
    }
}

/// A piece that must be given an argument is seen through the templates that use it.
bool NeedsArguments(const Data& definition) {
    // A definition that is not an object or has no "params" can be expanded as it is. Otherwise a
    // single parameter whose value is "!" is enough to make it need arguments.
    if (!definition.IsObject() || !definition.Has("params")) return false;
    return std::ranges::any_of(definition["params"].Members(), [](const auto& parameter) {
        return parameter.second.IsString() && parameter.second.AsString() == "!";
    });
}

TEST_F(Translations, EachLanguageHasEveryTextWithItsMarkupAndGlyphs) {
    const GameText& texts = *Config().GameText;
    for (const LanguageInfo& language : ProfileManager::Instance()._LanguageManager._LanguageInfoList) {
        SCOPED_TRACE(language.fileName);
        EXPECT_TRUE(Fonts::CanShow(language.name));

        std::map<int, std::string> unmatched;
        // Starts with all the English texts. Each translated id is taken out as it is met, so
        // whatever is left at the end has no translation.
        for (const auto& [id, text] : texts.ens) unmatched[id] = text;
        for (const auto& [id, text] : texts.ListOf(language.languageID)) {
            const auto english = unmatched.extract(id);
            // Also reached when a language lists the same id twice, as the first one has already
            // taken the English text out.
            if (!english) {
                ADD_FAILURE() << id << " is not an English text";
                continue;
            }
            // A text may be empty only where the English one is empty as well.
            EXPECT_EQ(text.empty(), english.mapped().empty()) << id;
            EXPECT_EQ(MarkupOf(text), MarkupOf(english.mapped())) << id;
            // The capitals are checked too, because they need glyphs that the text as written may
            // not use.
            EXPECT_TRUE(Fonts::CanShow(text) && Fonts::CanShow(ToUpper(text))) << id << " lacks a glyph: " << text;
        }
        EXPECT_THAT(unmatched, testing::IsEmpty()) << "these are not translated";
    }
}

TEST_F(Translations, NoTextReadsAsAPlaceholder) {
    // Three full stops, or a capital inside a word ("CoolDown"), are what a stand-in text looks like.
    static const std::regex kStandIn(R"(\.\.\.|[a-z][A-Z])");
    const GameText& texts = *Config().GameText;
    for (const LanguageInfo& language : ProfileManager::Instance()._LanguageManager._LanguageInfoList) {
        for (const auto& [id, text] : texts.ListOf(language.languageID)) {
            // The pattern knows only the letters a to z and A to Z, and three separate full stops.
            // "CoolDown" is caught at "lD", while the single ellipsis character passes.
            EXPECT_FALSE(std::regex_search(text, kStandIn)) << language.fileName << " " << id << ": " << text;
        }
    }
}

TEST_F(Translations, EveryTextThatLayoutsAndDataNameExists) {
    std::map<int, std::string> places;
    const Library& templates = Assets::Templates();
    for (const std::string& name : templates.Names()) {
        if (!NeedsArguments(templates.Definition(name))) FindTextIDs(templates.Expand(name), places);
    }
    for (const std::string& file : Assets::List("data")) FindTextIDs(Assets::Read(file), places);

    // With no ids gathered, the loop below would pass without checking anything.
    ASSERT_FALSE(places.empty());
    for (const auto& [id, place] : places) EXPECT_NE(GameText::GetTextByID(id), "") << id << " in " << place;
}

}  // namespace
}  // namespace velliora
