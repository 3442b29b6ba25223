#include "ui/hud/UISaveNotice.h"

#include "foundation/text/GetGameText.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UISaveNotice);

namespace {

constexpr int kHeldText = 2023;
constexpr int kFullText = 2024;
constexpr int kUnwritableText = 2025;

/// The text that says why, for each trouble.
int WhyTextOf(Settings::Trouble trouble) {
    switch (trouble) {
        case Settings::Trouble::Held: return kHeldText;
        case Settings::Trouble::Full: return kFullText;
        default: return kUnwritableText;
    }
}

}  // namespace

void UISaveNotice::Bind(FieldReader& field) {
    field("box", box);
    field("txtWhy", txtWhy);
}

void UISaveNotice::Step() {
    const Settings::Trouble trouble = Settings::SaveTrouble();
    if (trouble == shown) return;
    shown = trouble;
    if (trouble != Settings::Trouble::None) txtWhy->TextID = WhyTextOf(trouble);
    SetShown(box, trouble != Settings::Trouble::None);
}

}  // namespace velliora
