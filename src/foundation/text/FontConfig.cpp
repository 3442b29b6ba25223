/*
 * Sets the label's typeface on the first frame and again whenever Step finds that the current
 * language differs from the one last applied.
 */
#include "foundation/text/FontConfig.h"

#include "engine/scene/Template.h"
#include "engine/ui/Text.h"
#include "foundation/profile/ProfileManager.h"

namespace velliora {
namespace {

LANGUAGE_ID CurrentLanguage() {
    return ProfileManager::Instance()._LanguageManager._CurrentLanguageID;
}

}  // namespace

REGISTER_BEHAVIOUR(FontConfig);

void FontConfig::Bind(FieldReader& field) {
    field("textType", textType);
}

void FontConfig::OnFirstFrame() {
    // Needed even though Step watches the language: languageId starts as EN, so Step alone would
    // see no change in English.
    ApplyFont();
}

void FontConfig::Step() {
    if (languageId != CurrentLanguage()) ApplyFont();
}

void FontConfig::ApplyFont() {
    languageId = CurrentLanguage();
    Text* label = node->Get<Text>();
    const auto& fonts = ProfileManager::Config().fontDataAsset;
    if (label && fonts) label->SetTypeface(textType == TextType::Number ? fonts->numberFont : fonts->textFont);
}

}  // namespace velliora
