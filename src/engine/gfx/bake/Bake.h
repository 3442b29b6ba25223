#pragma once

#include <optional>
#include <span>
#include <vector>

#include "engine/gfx/Bitmap.h"
#include "engine/gfx/bake/Tiles.h"

namespace velliora {

struct BakedVertex {
    Vec3 position;
    Pixel colour;  ///< Its alpha is the `Surface`.
    Pixel light;   ///< Sun, sky, lamps, and how far it faces up.
};

/// Many placements' triangles in one mesh, with a record of which are whose.
struct BakedMesh {
    struct Run {
        Placement::Id owner;
        int firstIndex;
        int indexCount;
        Bounds bounds{};
    };

    std::vector<BakedVertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Run> runs;
    Bounds bounds;
};

struct BakedTile {
    glm::ivec2 tile;
    BakedMesh solids;
    BakedMesh floors;
    Bitmap groundLight;  ///< Sun, sky and lamps; rows run along +z.
};

struct BakedScenery {
    std::vector<BakedTile> tiles;
    BakedMesh land;  ///< The lawns and roads of the whole world: so few triangles that they are not worth tiling.
};

/// The tiles whose look a placement has a part in, by its shape, its shadow or its light.
Tiles TilesTouchedBy(const Placement& placement);

/// Merges and lights the scenery of some tiles. Reads nothing but its arguments, so it may run on any thread.
/// When the scenery will only be seen along one direction, the faces turned away from it are left out.
BakedScenery Bake(std::span<const Placement> scenery, const Tiles& tiles, std::optional<Vec3> viewDirection);

}  // namespace velliora
