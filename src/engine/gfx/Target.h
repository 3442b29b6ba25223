#pragma once

#include <optional>

#include "engine/gfx/gl/Framebuffer.h"

namespace velliora {

/// Somewhere to draw a picture of any size, anti-aliased or not. Keeps its buffers while the size stays.
class Target {
public:
    static constexpr int kSamples = 4;

    /// The buffer to draw into, with whatever was left in it.
    const gl::Framebuffer& Begin(glm::ivec2 size, bool antiAlias);
    /// Binds and returns the plain buffer with the picture in it, to be drawn over, read or shown.
    const gl::Framebuffer& Resolve();
    /// Whether there is a picture of that size from before.
    bool HasPicture(glm::ivec2 size) const { return plain && plain->Size() == size; }
    /// Binds and returns the plain buffer as it was left, with all that was drawn over it since `Resolve`.
    const gl::Framebuffer& Picture() {
        plain->Bind();
        return *plain;
    }

private:
    std::optional<gl::Framebuffer> plain, smooth;
};

}  // namespace velliora
