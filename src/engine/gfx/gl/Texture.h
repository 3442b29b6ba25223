#pragma once

#include <glm/glm.hpp>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/gl/Handle.h"

namespace velliora::gl {

/// An RGBA texture with linear filtering and clamped edges. A bitmap's top row lies at v = 0.
class Texture {
public:
    /// Holds nothing in particular until it is written to.
    explicit Texture(glm::ivec2 size);
    explicit Texture(const Bitmap& bitmap);

    void Write(glm::ivec2 corner, const Bitmap& bitmap);
    void Bind(int unit = 0) const;
    glm::ivec2 Size() const { return size; }

private:
    Handle texture;
    glm::ivec2 size;
};

}  // namespace velliora::gl
