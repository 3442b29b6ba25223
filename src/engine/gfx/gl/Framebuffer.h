#pragma once

#include <glm/glm.hpp>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/gl/Handle.h"

namespace velliora::gl {

/// An off-screen target with colour and depth.
class Framebuffer {
public:
    /// `samples` above 0 anti-aliases; such a target is read by copying it to a plain one of the same size.
    explicit Framebuffer(glm::ivec2 size, int samples = 0);

    /// Directs drawing here, over the whole target.
    void Bind() const;
    /// Binds, then clears colour and depth.
    void Clear(glm::vec4 colour) const;

    void CopyTo(const Framebuffer& target) const;
    void CopyToWindow() const;
    Bitmap Read() const;

    glm::ivec2 Size() const { return size; }

private:
    void Blit(unsigned target) const;

    Handle framebuffer, colour, depth;
    glm::ivec2 size;
};

}  // namespace velliora::gl
