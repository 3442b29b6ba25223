#pragma once

#include <array>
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
    void Store(BakedTile tile);
    void Draw(TileLayer layer, const Frame& frame, const Scenery& scenery, gl::DrawCount& count) const;

private:
    struct Chunk {
        gl::Geometry geometry;
        std::vector<BakedMesh::Run> runs;
        Bounds bounds;
    };
    using Chunks = std::array<std::optional<Chunk>, Tiles::kPerSide * Tiles::kPerSide>;

    static void DrawRuns(const Chunk& chunk, const gl::Shader& shader, const Scenery& scenery, gl::DrawCount& count);

    gl::Shader solid, ground;
    std::array<Chunks, static_cast<std::size_t>(TileLayer::Count)> layers;
    std::optional<gl::Texture> groundLight;  ///< Large, so not made until there is scenery.
    std::vector<glm::ivec2> litTiles;
};

}  // namespace velliora
