#pragma once

#include "engine/scene/Behaviour.h"

namespace velliora {

/// In a window wider than the canvas, widens its Rect towards the window's edges, so that what hangs from its sides
/// stands beside the restaurant and not over it. With a `lift` it rises that far from the bottom instead: a sheet that
/// runs under the edge of a tall window, as wide as it, would look cut off in the middle of a wide one.
class UIWindowWide : public Behaviour {
public:
    void Bind(FieldReader& field) override;
    void LateStep() override;

private:
    float lift = 0;  ///< Canvas units.
    float overhang = 0;
};

}  // namespace velliora
