#pragma once

#include <vector>

#include "engine/gfx/Frame.h"
#include "engine/gfx/gl/Geometry.h"
#include "engine/gfx/gl/Shader.h"
#include "engine/gfx/passes/Particles.h"

namespace velliora {

/// Draws all that is blended, in one draw: blob shadows, then particles and the lamps' halos.
class SpeckPass {
public:
    SpeckPass();

    void Draw(const Frame& frame, gl::DrawCount& count);

private:
    struct Corner {
        Vec3 position;
        glm::u8vec4 colour;
        glm::u8vec4 sideAndShape;
    };

    void AddBlob(const Prop& prop);
    /// `across` and `along` are scaled by the speck's radius.
    void AddQuad(const Speck& speck, Vec3 across, Vec3 along);

    gl::Shader shader;
    gl::Geometry geometry;
    std::vector<Corner> corners;
    std::vector<std::uint32_t> indices;
};

}  // namespace velliora
