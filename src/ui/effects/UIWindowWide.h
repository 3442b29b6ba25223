#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

/// In a window wider than the canvas, widens its Rect towards the window's edges, so that what hangs from its sides
/// stands beside the restaurant and not over it.
class UIWindowWide : public Behaviour {
public:
    void LateStep() override;

private:
    float overhang = 0;
};

}  // namespace velliora
