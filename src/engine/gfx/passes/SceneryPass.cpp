#include "engine/gfx/passes/SceneryPass.h"

#include <algorithm>

#include "engine/gfx/gl/State.h"
#include "engine/gfx/passes/LitShader.h"

namespace velliora {
namespace {

constexpr Pixel kOpenGarden{207, 184, 0, 255};  // the light of ground that nothing stands on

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

SceneryPass::SceneryPass()
    : solid(WithLighting(kSolidVertex), kShadedFragment), ground(kGroundVertex, WithLighting(kGroundFragment)) {}

void SceneryPass::Clear() {
    if (litTiles.empty()) return;
    layers = {};
    const Bitmap open(glm::ivec2(Tiles::kTexels), kOpenGarden);
    for (const glm::ivec2 tile : std::exchange(litTiles, {})) groundLight->Write(tile * Tiles::kTexels, open);
}

void SceneryPass::Store(BakedTile tile) {
    if (!groundLight) groundLight.emplace(Bitmap(glm::ivec2(Tiles::kPerSide * Tiles::kTexels), kOpenGarden));
    groundLight->Write(tile.tile * Tiles::kTexels, tile.groundLight);
    if (std::ranges::find(litTiles, tile.tile) == litTiles.end()) litTiles.push_back(tile.tile);

    for (std::size_t layer = 0; layer < layers.size(); ++layer) {
        BakedMesh& mesh = tile.layers[layer];
        std::optional<Chunk>& chunk = layers[layer][tile.tile.y * Tiles::kPerSide + tile.tile.x];
        chunk.reset();
        if (mesh.indices.empty()) continue;
        chunk = Chunk{gl::Geometry(kLayout, sizeof(BakedVertex)), std::move(mesh.runs), mesh.bounds};
        chunk->geometry.Upload(mesh.vertices, mesh.indices);
    }
}

void SceneryPass::Draw(TileLayer layer, const Frame& frame, const Scenery& scenery, gl::DrawCount& count) const {
    if (litTiles.empty()) return;
    const gl::Shader& shader = layer == TileLayer::Solid ? solid : ground;
    gl::SetMode(gl::Mode::Solid);
    UseLit(shader, frame);
    shader.Set("gridSide", Tiles::kGridSide);
    groundLight->Bind();

    const Mat4 viewMatrix = frame.view.Matrix();
    for (const std::optional<Chunk>& chunk : layers[static_cast<std::size_t>(layer)]) {
        if (chunk && MayShow(viewMatrix, chunk->bounds)) DrawRuns(*chunk, shader, scenery, count);
    }
}

// One draw, unless something in the chunk is highlighted or has left since the bake.
void SceneryPass::DrawRuns(const Chunk& chunk, const gl::Shader& shader, const Scenery& scenery, gl::DrawCount& count) {
    for (auto run = chunk.runs.begin(); run != chunk.runs.end();) {
        const std::optional<float> emission = scenery.EmissionOf(run->owner);
        const int firstIndex = run->firstIndex;
        int indexCount = 0;
        for (; run != chunk.runs.end() && scenery.EmissionOf(run->owner) == emission; ++run) {
            indexCount += run->indexCount;
        }
        if (!emission) continue;
        shader.Set("emission", *emission);
        chunk.geometry.Draw(count, firstIndex, indexCount);
    }
}

}  // namespace velliora
