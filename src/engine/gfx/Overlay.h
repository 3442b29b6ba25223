#pragma once

#include <glm/glm.hpp>

#include "engine/gfx/gl/Geometry.h"

namespace velliora {

class Icons;

/// What is drawn flat over the world: the canvas. The renderer owns it, so it may hold GL objects.
class Overlay {
public:
    virtual ~Overlay() = default;

    /// Runs before the frame's target is bound: the place to collect geometry and ask for icons, which are drawn
    /// into a target of their own.
    virtual void Prepare(glm::ivec2 screenSize, Icons& icons) = 0;

    /// Runs with the frame bound and `gl::Mode::Overlay` set.
    virtual void Draw(gl::DrawCount& count) = 0;
};

}  // namespace velliora
