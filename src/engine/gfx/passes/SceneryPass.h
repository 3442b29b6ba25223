#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/gfx/bake/Scenery.h"
#include "engine/gfx/gl/Geometry.h"
#include "engine/gfx/gl/Shader.h"
#include "engine/gfx/gl/Texture.h"

namespace velliora {

/// Holds the baked tiles and the ground's light map on the graphics card, and draws those in view.
class SceneryPass {
public:
    SceneryPass();

    void Clear();
    void Store(BakedScenery bake);
    /// Leaves out what cannot show through `window`: the view's matrix, or a part of it.
    /// Draws as seen through `view`, only what may show through `window`, a part of it.
    void Draw(const Frame& frame, const Mat4& view, const Mat4& window, const Scenery& scenery,
              gl::DrawCount& count) const;

private:
    struct Chunk {
        gl::Geometry geometry;
        std::vector<BakedMesh::Run> runs;
        Bounds bounds;
    };
    struct Tile {
        Chunk solids, floors;
    };

    void ClearLight(glm::ivec2 tile);
    static Chunk Upload(BakedMesh mesh);
    static void DrawChunk(const Chunk& chunk, const Mat4& window, const gl::Shader& shader, const Scenery& scenery,
                          gl::DrawCount& count);

    gl::Shader solid, ground;
    std::map<std::pair<int, int>, Tile> tiles;  ///< By x and z, which is roughly from near to far.
    std::optional<Chunk> land;
    std::optional<gl::Texture> groundLight;  ///< Large, so not made until there is scenery.
};

}  // namespace velliora
