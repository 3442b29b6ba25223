#pragma once

#include "engine/core/Object.h"

namespace velliora {
class Camera;
}

namespace velliora::minigame {

/// Zooms the perspective camera a degree at a time, and tilts it further down the wider it sees.
class MNCameraManager {
public:
    void ZoomIn();
    void ZoomOut();
    /// Tilts towards the pitch that suits the present field of view.
    void ChangeCamOutRotation();

    Ref<Camera> camera;

private:
    void TiltTowards(float pitch);
};

}  // namespace velliora::minigame
