#pragma once

#include <memory>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/gl/Geometry.h"

namespace velliora {

struct ModelKey;

/// Draws the running game: the world through the main camera, then the canvas. It only ever reads the game, which runs
/// the same without it. A `Window` must outlive it.
class Renderer {
public:
    Renderer();
    ~Renderer();

    /// Draws a frame off screen.
    gl::DrawCount Draw();
    /// Draws a frame into the window's back buffer.
    void DrawToWindow();
    /// A frame as the window would get it.
    Bitmap Snapshot();
    /// A frame at its best, however long that takes: anti-aliased, with all light baked.
    Bitmap Screenshot();
    /// A picture of a model, as the canvas would show it.
    Bitmap Icon(const ModelKey& key, int side);

private:
    struct Parts;
    std::unique_ptr<Parts> parts;
};

}  // namespace velliora
