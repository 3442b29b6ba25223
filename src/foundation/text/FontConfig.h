#pragma once

#include "engine/scene/Behaviour.h"
#include "engine/text/Fonts.h"
#include "foundation/text/LanguageManager.h"

namespace velliora {

NAMED_ENUM(TextType, Text, Number);

/// The typefaces by kind of text. Each falls back to the others for what it lacks, so all serve every language.
struct FontDataAsset {
    Typeface textFont = Typeface::Latin;
    Typeface numberFont = Typeface::Latin;
    Typeface JPCNFont = Typeface::Japanese;
    Typeface KOFont = Typeface::Korean;
};

/// Gives the Text on its node the typeface for words or for numbers.
class FontConfig : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void OnFirstFrame() override;
    void Step() override;

    TextType textType = TextType::Text;

private:
    void ApplyFont();

    LANGUAGE_ID languageId = LANGUAGE_ID::EN;
};

}  // namespace velliora
