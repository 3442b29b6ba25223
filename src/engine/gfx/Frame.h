#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/gfx/View.h"
#include "engine/model/Model.h"

namespace velliora {

/// One model to be drawn.
struct Prop {
    const void* identity = nullptr;  ///< The same from frame to frame; only compared.
    std::shared_ptr<const Model> model;
    Mat4 matrix{1};
    std::span<const Mat4> pose{};  ///< One matrix for each joint; empty at rest.
    float emission = 0;
    bool moving = false;
    bool blobShadow = false;
    bool indoors = false;
};

/// Everything that the world's picture is made from. Drawing knows nothing else of the scene.
struct Frame {
    View view;
    float daylight = 1;
    float lamplight = 0;
    double seconds = 0;  ///< Moves the particles.
    std::vector<Prop> props;
};

/// What the main camera sees now; no props when there is no camera.
Frame CaptureScene();

}  // namespace velliora
