#pragma once

#include "engine/scene/Node.h"
#include "engine/ui/WorldCanvas.h"

namespace velliora {

/// Turns a label or a bubble square to the camera, whichever way its owner faces.
/// Widgets lie flat on their canvas, so it is the canvas that turns.
inline void FaceCamera(const Node& widget) {
    if (const auto* canvas = widget.GetInParents<WorldCanvas>()) canvas->node->SetWorldRotation(FromEuler({40, 45, 0}));
}

}  // namespace velliora
