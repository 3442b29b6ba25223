/*
 * Grows a row linearly from scale zero after a delay, first stopping the tweens already on it so
 * that none competes for its scale.
 */
#include "progression_ui/PopIn.h"

#include "engine/time/Tween.h"

namespace velliora {

void PopIn(Node& row, float delaySeconds, float seconds) {
    StopTweens(&row);
    row.SetScale(0);
    Tween(&row).Scale(1, seconds).With(Ease::Linear).Delay(delaySeconds);
}

void PopInRow(Node& row, int index) {
    constexpr float kFirstRowSeconds = 0.2f, kNextRowSeconds = 0.1f;
    // Row 0 starts after 0.2 seconds and row 3 after 0.2 + 0.1 * 3 = 0.5.
    PopIn(row, kFirstRowSeconds + kNextRowSeconds * static_cast<float>(index));
}

}  // namespace velliora
