#pragma once

#include <vector>

#include "engine/model/Brush.h"

namespace velliora {

/// A box standing on the origin.
struct Cuboid {
    Vec3 size{1};
    float bevel = 0;
    Vec2 taper{1};    ///< The top's width and depth, as shares of the bottom's.
    float split = 0;  ///< See `Brush::AddGrid`.

    void Draw(const Brush& brush) const;
};

/// An outline in the xy plane, which may be concave but must not cross itself. It faces +z, and is extruded from
/// z = 0 to `depth`.
struct Prism {
    std::vector<Vec2> outline;
    float depth = 0;

    void Draw(const Brush& brush) const;
};

/// A rectangle of tiles centred on the origin and facing up. Tiles at its edges are cut to fit.
struct Tiling {
    Vec2 size{1};
    Vec2 tile{1};
    Vec3 color{1};
    Vec3 otherColor{1};
    float gap = 0;
    bool planks = false;  ///< Staggers the rows, and mixes the two colours unevenly in place of alternating them.

    void Draw(const Brush& brush) const;
};

}  // namespace velliora
