/*
 * Keeps baked scenery as chunks of geometry, with a single light map for the ground of all tiles.
 * Store uploads a bake, replacing the land and just those tiles that the bake contains. Draw does
 * the solids first, lit at their vertices, then floors and land, lit for each pixel from the light
 * map. DrawChunk skips what is out of the window and joins the remaining runs into few draws.
 */
#include "engine/gfx/passes/SceneryPass.h"

#include "engine/gfx/gl/State.h"
#include "engine/gfx/passes/LitShader.h"

namespace velliora {
namespace {

constexpr Pixel kOpenGarden{207, 184, 0, 255};  // the light of ground that nothing stands on
constexpr int kIndicesWorthADraw = 400;         // fewer that are out of sight are not worth stepping over

using Type = gl::Attribute::Type;
constexpr gl::Attribute kLayout[] = {
    {3, Type::Float, offsetof(BakedVertex, position)},
    {4, Type::UnitByte, offsetof(BakedVertex, colour)},
    {4, Type::UnitByte, offsetof(BakedVertex, light)},
};

constexpr std::string_view kSolidVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec4 light;
uniform float emission;
out vec3 shaded;
void main() {
    shaded = Shade(colour, light) + emission;
    gl_Position = view * vec4(position, 1);
}
)";

constexpr std::string_view kGroundVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
uniform mat4 view;
uniform float gridSide, emission;
flat out vec3 albedo;
out vec2 place;
void main() {
    albedo = colour.rgb + emission;
    place = position.xz / gridSide + 0.5;
    gl_Position = view * vec4(position, 1);
}
)";

constexpr std::string_view kGroundFragment = R"(
flat in vec3 albedo;
in vec2 place;
uniform sampler2D groundLight;
out vec4 fragment;
void main() { fragment = vec4(Lit(albedo, vec4(texture(groundLight, place).rgb, 1)), 1); }
)";

}  // namespace

// The ground reads its light in the fragment stage, so the lighting goes before that stage, and
// its vertex stage declares `view` for itself.
SceneryPass::SceneryPass()
    : solid(WithLighting(kSolidVertex), kShadedFragment), ground(kGroundVertex, WithLighting(kGroundFragment)) {}

// The tiles are emptied and their squares of the light map go back to open garden; the texture
// itself is kept for the next bake. Tiles exist only after Store has made the texture, so
// ClearLight can rely on it.
void SceneryPass::Clear() {
    land.reset();
    for (const auto& [place, tile] : std::exchange(tiles, {})) ClearLight({place.first, place.second});
}

void SceneryPass::ClearLight(glm::ivec2 tile) {
    groundLight->Write(tile * Tiles::kTexels, Bitmap(glm::ivec2(Tiles::kTexels), kOpenGarden));
}

void SceneryPass::Store(BakedScenery bake) {
    // A new texture has undefined contents, so every tile's square is filled once, including those
    // that no bake has reached.
    if (!groundLight) {
        groundLight.emplace(glm::ivec2(Tiles::kPerSide * Tiles::kTexels));
        for (int i = 0; i < Tiles::kPerSide * Tiles::kPerSide; ++i)
            ClearLight({i % Tiles::kPerSide, i / Tiles::kPerSide});
    }
    land = Upload(std::move(bake.land));
    for (BakedTile& baked : bake.tiles) {
        groundLight->Write(baked.tile * Tiles::kTexels, baked.groundLight);
        tiles.insert_or_assign({baked.tile.x, baked.tile.y},
                               Tile{Upload(std::move(baked.solids)), Upload(std::move(baked.floors))});
    }
}

void SceneryPass::Draw(const Frame& frame, const Mat4& view, const Mat4& window, const Scenery& scenery,
                       gl::DrawCount& count) const {
    // Store makes the light map before it sets the land, so having land also means that
    // groundLight may be used below.
    if (!land) return;
    gl::SetMode(gl::Mode::Solid);
    UseLit(solid, frame);
    // UseLit has just set the frame's own view, so this has to come after it.
    solid.Set("view", view);
    for (const auto& [place, tile] : tiles) DrawChunk(tile.solids, window, solid, scenery, count);

    // The ground costs most for each pixel, so it is drawn last, where nothing covers it.
    UseLit(ground, frame);
    ground.Set("view", view);
    ground.Set("gridSide", Tiles::kGridSide);
    groundLight->Bind();
    for (const auto& [place, tile] : tiles) DrawChunk(tile.floors, window, ground, scenery, count);
    DrawChunk(*land, window, ground, scenery, count);
}

SceneryPass::Chunk SceneryPass::Upload(BakedMesh mesh) {
    Chunk chunk{gl::Geometry(kLayout, sizeof(BakedVertex)), std::move(mesh.runs), mesh.bounds};
    chunk.geometry.Upload(mesh.vertices, mesh.indices);
    return chunk;
}

// Runs that follow each other share a draw, unless one is highlighted or has left since the bake.
void SceneryPass::DrawChunk(const Chunk& chunk, const Mat4& window, const gl::Shader& shader, const Scenery& scenery,
                            gl::DrawCount& count) {
    if (!MayShow(window, chunk.bounds)) return;
    int first = 0, end = 0;
    // Empty means that no draw is open, either because none has begun or because the last visible
    // run has left the scenery.
    std::optional<float> emission;
    const auto flush = [&] {
        if (!emission) return;
        shader.Set("emission", *emission);
        chunk.geometry.Draw(count, first, end - first);
    };
    for (const BakedMesh::Run& run : chunk.runs) {
        if (!MayShow(window, run.bounds)) continue;
        const std::optional<float> own = scenery.EmissionOf(run.owner);
        // A gap arises from runs skipped as out of sight. After a run ending at index 300, one
        // that starts at 500 still joins, and the 200 indices between are drawn unseen; one that
        // starts at 800 opens a new draw. This needs the runs in ascending index order.
        if (own != emission || run.firstIndex - end > kIndicesWorthADraw) {
            flush();
            first = run.firstIndex;
            emission = own;
        }
        end = run.firstIndex + run.indexCount;
    }
    // The loop flushes only when something changes, so the last draw is still open here.
    flush();
}

}  // namespace velliora
