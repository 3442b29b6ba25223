#include "ui/hud/UISaveNotice.h"

#include "foundation/text/GetGameText.h"
#include "ui/PanelTools.h"

namespace velliora {

REGISTER_BEHAVIOUR(UISaveNotice);

namespace {

constexpr int kHeldText = 2023;
constexpr int kFullText = 2024;
constexpr int kUnwritableText = 2025;

/// Below the top row of the HUD, between the buttons down both sides and below the amounts that rise there.
constexpr float kUnderTopRow = -384;
/// Over the top row, which ends where a panel begins.
constexpr float kOverTopRow = -4;
/// Below the row and the gauge at the top of a scene with no HUD, as the minigame's, and above its panels. Such a scene
/// keeps no room for a notch.
constexpr float kUnderTopBar = -286;

/// The text that says why, for each trouble.
int WhyTextOf(Settings::Trouble trouble) {
    switch (trouble) {
        case Settings::Trouble::Held: return kHeldText;
        case Settings::Trouble::Full: return kFullText;
        default: return kUnwritableText;
    }
}

/// Where the top of the notice is, from the top of the screen.
float TopOfNotice() {
    if (!UIManager::instance) return kUnderTopBar;
    const float top = UIManager::instance->ShownPanels().empty() ? kUnderTopRow : kOverTopRow;
    return top - (IsTallScreen() ? kNotchDrop : 0);
}

}  // namespace

void UISaveNotice::Bind(FieldReader& field) {
    field("box", box);
    field("txtWhy", txtWhy);
}

void UISaveNotice::Step() {
    const Settings::Trouble trouble = Settings::SaveTrouble();
    if (trouble != Settings::Trouble::None) Place();
    if (trouble == shown) return;
    shown = trouble;
    if (trouble != Settings::Trouble::None) txtWhy->TextID = WhyTextOf(trouble);
    SetShown(box, trouble != Settings::Trouble::None);
}

void UISaveNotice::Place() {
    const Vec3 place{0, TopOfNotice(), 0};
    if (box->Position() != place) box->SetPosition(place);
}

}  // namespace velliora
