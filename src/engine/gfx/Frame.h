#pragma once

#include <future>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/gfx/View.h"
#include "engine/model/Model.h"

namespace velliora {

class Node;

/// One model to be drawn.
struct Prop {
    static constexpr float kLimbReach = 1;  ///< How far a pose may leave the model's bounds.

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
    Vec4 background{0.208f, 0.169f, 0.29f, 1};
    float daylight = 1;
    float lamplight = 0;
    double seconds = 0;  ///< Moves the particles.
    std::vector<Prop> props;
};

/// What the main camera sees now; no props when there is no camera.
Frame CaptureScene();

/// What a sleeping scene would show in that palette. Its models are built on another thread.
std::future<Frame> CaptureAhead(const Node& scene, const std::string& palette);

}  // namespace velliora
