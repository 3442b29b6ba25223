#pragma once

#include "engine/scene/Node.h"

namespace velliora {

/// Turns a label or a bubble square to the camera, whichever way its owner faces.
inline void FaceCamera(Node& node) {
    node.SetWorldRotation(FromEuler({40, 45, 0}));
}

}  // namespace velliora
