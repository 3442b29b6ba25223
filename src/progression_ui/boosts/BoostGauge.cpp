/*
 * Fills the bar by the share of 7200 seconds that is left, so 1800 gives 0.25, and writes a fixed
 * zero time in place of the caller's text once nothing is left.
 */
#include "progression_ui/boosts/BoostGauge.h"

#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace velliora {

void BoostGauge::Show(float secondsLeft, std::string_view timeText) const {
    constexpr float kFullSeconds = 7200;
    slider->SetValue(secondsLeft / kFullSeconds);
    label->SetText(secondsLeft > 0 ? timeText : "0h 0p 0s");
}

}  // namespace velliora
