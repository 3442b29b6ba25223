#pragma once

#include "engine/gfx/Backdrop.h"
#include "engine/gfx/bake/Scenery.h"
#include "engine/gfx/passes/MoverPass.h"
#include "engine/gfx/passes/SceneryPass.h"
#include "engine/gfx/passes/SpeckPass.h"

namespace velliora {

/// Draws frames of one world, and keeps its bake between them.
class WorldPainter {
public:
    /// Follows the world's changes. Every frame needs this, whether it is drawn or not, and must last until it is.
    void Update(const Frame& frame, Scenery::Pace pace);
    /// Whether a bake has come in with the last update.
    bool HasNewBake() const { return hasNewBake; }

    /// Fills the target with the frame of the last update.
    void Draw(const Frame& frame, const gl::Framebuffer& target, gl::DrawCount& count);
    /// The same, but reusing what it can of earlier pictures; see `Backdrop`.
    void DrawSparingly(const Frame& frame, const gl::Framebuffer& target, gl::DrawCount& count);

    MoverPass& Movers() { return movers; }

private:
    Scenery scenery;
    std::vector<const Prop*> loose;
    bool hasNewBake = false;

    Backdrop backdrop;
    SceneryPass baked;
    MoverPass movers;
    SpeckPass specks;
};

}  // namespace velliora
