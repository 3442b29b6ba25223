#pragma once

#include <string_view>

#include "engine/core/Object.h"

namespace velliora {

class Slider;
class Text;

/// The bar of a boost that lasts two hours at most, and the time written on it.
struct BoostGauge {
    Ref<Slider> slider;
    Ref<Text> label;

    void Show(float secondsLeft, std::string_view timeText) const;
};

}  // namespace velliora
