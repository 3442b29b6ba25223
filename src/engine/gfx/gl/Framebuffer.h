#pragma once

#include <glm/glm.hpp>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/gl/Handle.h"

namespace velliora::gl {

/// A rectangle of pixels, from the bottom left; `max` is just outside it.
struct Region {
    glm::ivec2 min{0}, max{0};

    bool IsEmpty() const { return min.x >= max.x || min.y >= max.y; }
    Region Within(const Region& other) const { return {glm::max(min, other.min), glm::min(max, other.max)}; }
    Region Moved(glm::ivec2 shift) const { return {min + shift, max + shift}; }
};

/// An off-screen target with colour and depth.
class Framebuffer {
public:
    /// `samples` above 0 anti-aliases; such a target is read by copying it to a plain one of the same size.
    explicit Framebuffer(glm::ivec2 size, int samples = 0);

    /// Directs drawing here, over the whole target.
    void Bind() const;
    /// Binds, then clears colour and depth.
    void Clear(glm::vec4 colour) const;
    /// The same for a region, to which drawing is then confined until the next `Bind`.
    void Clear(glm::vec4 colour, const Region& region) const;

    /// Copies the colours of a region to the same place in the target.
    void CopyTo(const Framebuffer& target, const Region& region) const;
    /// Copies colour and depth, moved by `shift`, to a target of the same size.
    void CopyWithDepthTo(const Framebuffer& target, glm::ivec2 shift = {0, 0}) const;
    /// Copies colour and depth, stretched or shrunk to fill `to`, which may reach beyond the target. Colours are
    /// blended between neighbours; depths are taken from the nearest pixel.
    void CopyScaledWithDepthTo(const Framebuffer& target, const Region& to) const;
    void CopyToWindow() const;
    Bitmap Read() const;

    glm::ivec2 Size() const { return size; }
    Region Whole() const { return {{0, 0}, size}; }

private:
    void Blit(unsigned target, const Region& from, const Region& to, unsigned buffers, unsigned filter) const;

    Handle framebuffer, colour, depth;
    glm::ivec2 size;
};

}  // namespace velliora::gl
