#pragma once

#include "engine/gfx/bake/Scenery.h"
#include "engine/gfx/passes/MoverPass.h"
#include "engine/gfx/passes/SceneryPass.h"
#include "engine/gfx/passes/SpeckPass.h"

namespace velliora {

/// Draws frames of one world into the bound target, and keeps its bake between them.
class WorldPainter {
public:
    /// With `waitForBake`, nothing that stands still is left without its shadow.
    void Draw(const Frame& frame, bool waitForBake, gl::DrawCount& count);

    MoverPass& Movers() { return movers; }

private:
    Scenery scenery;
    SceneryPass baked;
    MoverPass movers;
    SpeckPass specks;
};

}  // namespace velliora
