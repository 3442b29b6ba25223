/*
 * Gathers every blended quad of the frame into one vertex and one index list, uploads them and
 * draws them once. Draw walks the props, adding blob shadows directly and collecting particles and
 * halos to be turned towards the camera afterwards. AddQuad is where both kinds become corners.
 */
#include "engine/gfx/passes/SpeckPass.h"

#include "engine/gfx/gl/State.h"

namespace velliora {
namespace {

constexpr Vec4 kBlobColour{0.09f, 0.06f, 0.17f, 0.5f};
constexpr Vec3 kBlobShift{0.22f, 0.06f, -0.05f};  // away from the sun, and clear of rugs
constexpr Vec2 kPersonBlob{0.97f, 0.8f};
constexpr float kBlobOverhang = 0.85f;  // of a model's width and depth
constexpr Vec4 kHaloColour{0.5f, 0.33f, 0.1f, 0};
constexpr float kHaloLift = 2;  // towards the camera, so that no wall cuts it
constexpr float kViewMargin = 3;

using Type = gl::Attribute::Type;
// The offsets follow Corner: 12 bytes of position, then 4 of colour. Colour is scaled to 0 to 1,
// while the side and shape arrive as whole numbers.
constexpr gl::Attribute kLayout[] = {{3, Type::Float, 0}, {4, Type::UnitByte, 12}, {4, Type::Byte, 16}};

constexpr std::string_view kVertex = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec4 sideAndShape;
uniform mat4 view;
flat out vec4 tint;
flat out float shape;
out vec2 place;
void main() {
    tint = colour;
    shape = sideAndShape.z;
    place = sideAndShape.xy * 2.0 - 1.0;
    gl_Position = view * vec4(position, 1);
}
)";

// The thresholds lie halfway between the values of Speck::Shape, so they depend on its order:
// Glow, Puff, Star, Ring. `inside` runs from 1 at the centre to 0 at the rim, so the corners of
// the quad stay blank.
constexpr std::string_view kFragment = R"(
flat in vec4 tint;
flat in float shape;
in vec2 place;
out vec4 fragment;
void main() {
    float inside = max(1.0 - dot(place, place), 0.0);
    float puff = min(inside * 3.0, 1.0);
    float star = clamp(inside * 1.6 - abs(place.x * place.y) * 16.0, 0.0, 1.0);
    float ring = puff * (1.2 - inside);
    fragment = tint * (shape < 0.5 ? inside * inside : shape < 1.5 ? puff : shape < 2.5 ? star : ring);
}
)";

}  // namespace

SpeckPass::SpeckPass() : shader(kVertex, kFragment), geometry(kLayout, sizeof(Corner), gl::Geometry::Usage::Stream) {}

void SpeckPass::Draw(const Frame& frame, gl::DrawCount& count) {
    corners.clear();
    indices.clear();
    const Mat4 viewMatrix = frame.view.Matrix();
    // These wait until every prop has been visited, so that all blobs come first in the index list
    // and are blended beneath them.
    std::vector<Speck> upright;
    for (const Prop& prop : frame.props) {
        const Model& model = *prop.model;
        if (!prop.blobShadow && model.emitters.empty() && model.lamps.empty()) continue;
        const Bounds bounds = Transformed(model.bounds, prop.matrix);
        // Particles and halos reach beyond the model's bounds, so a prop just out of view may
        // still have something to show.
        if (!MayShow(viewMatrix, {bounds.min - kViewMargin, bounds.max + kViewMargin})) continue;

        if (prop.blobShadow) AddBlob(prop);
        for (const Emitter& emitter : model.emitters) AddParticles(emitter, prop.matrix, frame.seconds, upright);
        for (const Lamp& lamp : model.lamps) {
            if (lamp.halo <= 0 || frame.lamplight <= 0) continue;
            const Vec3 centre = prop.matrix * Vec4(lamp.position, 1);
            // Under an orthographic camera all sight lines are parallel; otherwise the direction
            // runs from the camera to this lamp. Moving the halo along it keeps its centre at the
            // same point on the screen.
            const Vec3 away = frame.view.orthographic ? frame.view.Forward() : Direction(centre - frame.view.position);
            upright.push_back(
                {Speck::Shape::Glow, centre - away * kHaloLift, lamp.halo, kHaloColour * frame.lamplight});
        }
    }
    for (const Speck& speck : upright) AddQuad(speck, frame.view.Right(), frame.view.Up());

    gl::SetMode(gl::Mode::Translucent);
    shader.Use();
    shader.Set("view", viewMatrix);
    geometry.Upload(corners, indices);
    geometry.Draw(count);
}

void SpeckPass::AddBlob(const Prop& prop) {
    // A radius of 1 leaves the size to the two axes passed to AddQuad.
    const Speck blob{Speck::Shape::Glow, Flat(Vec3(prop.matrix[3])) + kBlobShift, 1, kBlobColour};
    if (prop.pose.empty()) {
        // The axes reach from the centre, so a model 2 wide gets a quad reaching 1.7 to either
        // side, and the glow fades out towards that edge.
        const Vec3 size = prop.model->bounds.Size() * kBlobOverhang;
        AddQuad(blob, Flat(Vec3(prop.matrix[0])) * size.x, Flat(Vec3(prop.matrix[2])) * size.z);
    } else {
        // A posed figure's blob ignores its bounds and its turning: it takes only the scale, from
        // the length of the matrix's y column.
        const Vec2 radii = kPersonBlob * glm::length(Vec3(prop.matrix[1]));
        AddQuad(blob, kRight * radii.x, kForward * radii.y);
    }
}

void SpeckPass::AddQuad(const Speck& speck, Vec3 across, Vec3 along) {
    const auto first = static_cast<std::uint32_t>(corners.size());
    for (const Vec2 side : {Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}) {
        const Vec2 reach = (side * 2.0f - 1.0f) * speck.radius;
        // Colour components have to lie between 0 and 1 to fit a byte.
        corners.push_back({speck.centre + across * reach.x + along * reach.y, speck.colour * 255.0f,
                           glm::u8vec4(side, static_cast<int>(speck.shape), 0)});
    }
    // Two triangles share the edge between corners 1 and 2. For the second quad, first is 4, which
    // gives 4, 5, 6 and 5, 7, 6.
    for (const std::uint32_t corner : {0, 1, 2, 1, 3, 2}) indices.push_back(first + corner);
}

}  // namespace velliora
