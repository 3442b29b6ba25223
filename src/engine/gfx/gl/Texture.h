#pragma once

#include <glm/glm.hpp>

#include "engine/gfx/Image.h"
#include "engine/gfx/gl/Handle.h"

namespace velliora::gl {

/// An RGBA texture with linear filtering and clamped edges. An image's top row lies at v = 0.
class Texture {
public:
    /// Starts out transparent.
    explicit Texture(glm::ivec2 size);
    explicit Texture(const Image& image);

    void Write(glm::ivec2 corner, const Image& image);
    void Bind(int unit = 0) const;
    glm::ivec2 Size() const { return size; }

private:
    Handle texture;
    glm::ivec2 size;
};

}  // namespace velliora::gl
