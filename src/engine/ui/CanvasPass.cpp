/*
 * Has the painter turn the widgets into triangles and atlas sprites, then draws them with one
 * shader and one texture. `Prepare` must come before `Draw`, since it creates the texture and
 * uploads the geometry. Pictures of models pass through a small cache, so that sprites of other
 * sizes need not render them again.
 */
#include "engine/ui/CanvasPass.h"

#include <bit>
#include <chrono>

#include "engine/gfx/Icons.h"

namespace velliora {
namespace {

constexpr int kSmallestPhotograph = 128;  // pixels
constexpr std::size_t kPhotographsKept = 64;
constexpr std::chrono::milliseconds kPaintingTime{7};

// Order and component counts match the locations in the vertex shader, so change both together.
constexpr gl::Attribute kLayout[] = {
    {2, gl::Attribute::Type::Float, offsetof(Painter::Vertex, position)},
    {2, gl::Attribute::Type::Float, offsetof(Painter::Vertex, texel)},
    {4, gl::Attribute::Type::UnitByte, offsetof(Painter::Vertex, color)},
    {1, gl::Attribute::Type::Float, offsetof(Painter::Vertex, grey)},
};

// Positions are pixels from the bottom left: x = 540 on a 1080 wide screen becomes 0. Texels are
// divided by the atlas side only here, so vertices stay right if the atlas grows while painting.
constexpr std::string_view kVertexShader = R"(
layout(location = 0) in vec2 position;
layout(location = 1) in vec2 texel;
layout(location = 2) in vec4 color;
layout(location = 3) in float grey;
uniform vec2 screenSize;
uniform float atlasSide;
out vec2 uv;
out vec4 tint;
flat out float fade;
void main() {
    uv = texel / atlasSide;
    tint = color;
    fade = grey;
    gl_Position = vec4(position / screenSize * 2.0 - 1.0, 0.0, 1.0);
})";

// The grey keeps a little of the ink's violet.
constexpr std::string_view kFragmentShader = R"(
uniform sampler2D atlas;
in vec2 uv;
in vec4 tint;
flat in float fade;
out vec4 result;
void main() {
    vec4 color = texture(atlas, uv) * tint;
    vec3 grey = dot(color.rgb, vec3(0.3, 0.55, 0.15)) * vec3(0.87, 0.85, 0.87) + vec3(0.12, 0.1, 0.13) * color.a;
    result = vec4(mix(color.rgb, grey, fade), color.a);
})";

}  // namespace

CanvasPass::CanvasPass()
    : shader(kVertexShader, kFragmentShader), geometry(kLayout, sizeof(Painter::Vertex), gl::Geometry::Usage::Stream) {}

void CanvasPass::Prepare(glm::ivec2 screenSize, Icons& icons, bool complete) {
    // The very first picture waits for no sprite at all.
    const auto deadline = std::chrono::steady_clock::now() + kPaintingTime * (texture ? 1 : 0);
    screen = screenSize;
    // Comes before painting, which would otherwise be given photographs in the old palette.
    if (painter.palette != Models::PaletteName()) {
        painter.palette = Models::PaletteName();
        photographs.clear();
    }
    painter.PaintFrame([this, &icons](const ModelKey& key, int side) { return Photograph(key, side, icons); },
                       [=] { return !complete && std::chrono::steady_clock::now() >= deadline; });

    // The side is read after `PaintFrame`, which may have changed it.
    const glm::ivec2 atlasSize(painter.atlas.Side());
    if (!texture || texture->Size() != atlasSize) texture.emplace(atlasSize);
    for (const Atlas::Upload& upload : painter.atlas.TakeUploads()) texture->Write(upload.corner, upload.bitmap);
    geometry.Upload(painter.vertices, painter.indices);
}

bool CanvasPass::Hides(const Area& area) const {
    // Clips to the centres of the outermost pixels. `Contains` leaves out the upper edge, so a
    // cover ending at 1080 would not hold 1080 but does hold 1079.5.
    const Area seen = area.Within({Vec2(0.5f), screen - 0.5f});
    return painter.cover.Contains(seen.min) && painter.cover.Contains(seen.max);
}

void CanvasPass::Draw(gl::DrawCount& count) {
    if (painter.indices.empty()) return;
    shader.Use();
    shader.Set("screenSize", screen);
    shader.Set("atlasSide", static_cast<float>(texture->Size().x));
    texture->Bind();
    geometry.Draw(count);
}

Bitmap CanvasPass::Photograph(const ModelKey& key, int side, Icons& icons) {
    // Empties the cache before the reference below is taken, as clearing it later would leave that
    // dangling.
    if (photographs.size() >= kPhotographsKept) photographs.clear();
    Bitmap& photograph = photographs[key];
    if (photograph.size.x < side) {
        // Rounds up to a power of two, so slight growth reuses the picture: 200 is taken at 256,
        // which serves until 257 asks for 512.
        photograph = icons.Picture(key, std::max(static_cast<int>(std::bit_ceil<unsigned>(side)), kSmallestPhotograph));
    }
    return photograph;
}

}  // namespace velliora
