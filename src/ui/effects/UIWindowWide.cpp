/*
 * Compares the window with the canvas each frame and changes the Rect's inset only when the
 * overhang differs.
 */
#include "ui/effects/UIWindowWide.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/scene/Scripting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"

namespace velliora {

REGISTER_BEHAVIOUR(UIWindowWide);

namespace {
constexpr float kFurthest = 1200;  ///< Canvas units: about the edge of a 16:9 window.
}

void UIWindowWide::Bind(FieldReader& field) {
    field("lift", lift);
}

void UIWindowWide::LateStep() {
    // A window 600 units wider than the canvas spares 300 on each side, so the left and right
    // insets become -300. A narrower one gives a negative figure, clamped to 0.
    const float spare = (Input::ScreenSize().x / Canvas::ScaleFactor() - Canvas::kWidth) / 2;
    const float wanted = std::clamp(spare, 0.0f, kFurthest);
    if (wanted == overhang) return;
    overhang = wanted;
    const bool isWide = overhang > 0;
    node->Get<Rect>()->SetInset(lift > 0 ? Vec4(0, 0, 0, isWide ? lift : 0) : Vec4(-overhang, 0, -overhang, 0));
}

}  // namespace velliora
