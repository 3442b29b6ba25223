#pragma once

#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Frame.h"
#include "engine/gfx/gl/Geometry.h"
#include "engine/gfx/gl/Shader.h"

namespace velliora {

class Lamplight;

/// Draws what is not baked: one draw for each posed figure, and one for all the copies of any other model.
class MoverPass {
public:
    MoverPass();

    void Draw(const Frame& frame, std::span<const Prop* const> props, const Lamplight& lamps, gl::DrawCount& count);

private:
    struct Instance {
        Mat4 matrix;
        Vec2 lampAndEmission;
    };
    struct Upload {
        std::weak_ptr<const Model> model;
        gl::Geometry geometry;
        std::vector<Instance> waiting;
    };

    Upload& Uploaded(const std::shared_ptr<const Model>& model);
    void Use(const gl::Shader& shader, const Frame& frame) const;

    gl::Shader rigid, jointed;
    std::unordered_map<const Model*, Upload> uploads;
};

}  // namespace velliora
