/*
 * Draws props in two ways. A posed prop is drawn at once with its joint matrices as uniforms,
 * while an unposed one is queued on its model's upload and drawn later with the other copies as
 * instances. Uploaded makes a model's geometry the first time it is needed and keeps it until the
 * model is gone. The two shaders share one vertex stage and differ in where the matrix comes from.
 */
#include "engine/gfx/passes/MoverPass.h"

#include <algorithm>

#include "engine/gfx/bake/Lamplight.h"
#include "engine/gfx/bake/Shadows.h"
#include "engine/gfx/gl/State.h"
#include "engine/gfx/passes/LitShader.h"

namespace velliora {
namespace {

constexpr float kChestHeight = 1.3f;

struct MoverVertex {
    Vec3 position;
    glm::u8vec4 colour;  ///< Its alpha is the `Surface`.
    glm::u8vec3 normal;
    std::uint8_t joint;
};

using Type = gl::Attribute::Type;
constexpr gl::Attribute kVertexLayout[] = {
    {3, Type::Float, offsetof(MoverVertex, position)},
    {4, Type::UnitByte, offsetof(MoverVertex, colour)},
    {3, Type::UnitByte, offsetof(MoverVertex, normal)},
    {1, Type::Byte, offsetof(MoverVertex, joint)},
};
// These follow the four vertex attributes, so they start at location 4. A mat4 attribute takes
// four locations, one for each column, which puts the matrix at 4 to 7 and lampAndEmission at 8.
constexpr gl::Attribute kInstanceLayout[] = {
    {4, Type::Float, 0 * sizeof(Vec4)}, {4, Type::Float, 1 * sizeof(Vec4)}, {4, Type::Float, 2 * sizeof(Vec4)},
    {4, Type::Float, 3 * sizeof(Vec4)}, {2, Type::Float, sizeof(Mat4)},
};

// With no bake to go by, feet and the edges of the silhouette are darkened, which lifts a figure off the floor.
constexpr std::string_view kVertexStage = R"(
layout(location = 0) in vec3 position;
layout(location = 1) in vec4 colour;
layout(location = 2) in vec3 normal;
uniform vec3 towardsSun, towardsCamera;
out vec3 shaded;

void Emit(mat4 matrix, vec2 lampAndEmission) {
    vec4 point = matrix * vec4(position, 1);
    vec3 n = normalize(mat3(matrix) * (normal * 2.0 - 1.0));
    float ambient = mix(0.82, 1.05, clamp(point.y / 1.5, 0.0, 1.0)) *
                    mix(0.6, 1.0, smoothstep(-0.1, 0.55, dot(n, towardsCamera)));
    vec4 light = vec4(max(dot(n, towardsSun) * 0.7 + 0.3, 0.0), ambient, lampAndEmission.x * (0.85 + 0.15 * n.y),
                      n.y * 0.5 + 0.5);
    shaded = Shade(colour, light) + lampAndEmission.y;
    gl_Position = view * point;
}
)";

constexpr std::string_view kRigidMain = R"(
layout(location = 4) in mat4 matrix;
layout(location = 8) in vec2 lampAndEmission;
void main() { Emit(matrix, lampAndEmission); }
)";

// The shader text below spells out the array size, so a change of the limit has to be made there
// too.
static_assert(Model::kMaxJoints == 16);
constexpr std::string_view kJointedMain = R"(
layout(location = 3) in float joint;
uniform mat4 joints[16];
uniform vec2 lampAndEmission;
void main() { Emit(joints[int(joint)], lampAndEmission); }
)";

gl::Shader MakeShader(std::string_view main) {
    return {WithLighting(kVertexStage).append(main), kShadedFragment};
}

/// People stay readable in the darkest corner and keep their colours under a lamp.
float LamplightOn(const Prop& prop, const Lamplight& lamps) {
    // The lamps are sampled at chest height above the prop's place on the floor. With no
    // lamplight, 0 + 0.18 is raised to 0.35; a sample of 0.5 gives 0.68; from 0.67 upwards the
    // result stays at 0.85.
    return std::clamp(lamps.At(Flat(Vec3(prop.matrix[3])) + kUp * kChestHeight, kUp) + 0.18f, 0.35f, 0.85f);
}

}  // namespace

MoverPass::MoverPass() : rigid(MakeShader(kRigidMain)), jointed(MakeShader(kJointedMain)) {}

void MoverPass::Draw(const Frame& frame, std::span<const Prop* const> props, const Lamplight& lamps,
                     gl::DrawCount& count) {
    // The map is keyed by address, and a new model may be given the address of a dead one.
    // Dropping dead entries before any lookup keeps it from finding the old geometry. It also has
    // to precede the loop, which collects pointers to entries.
    std::erase_if(uploads, [](const auto& entry) { return entry.second.model.expired(); });
    gl::SetMode(gl::Mode::Solid);
    Use(jointed, frame);

    const Mat4 viewMatrix = frame.view.Matrix();
    // Uploaded may insert while these pointers are held. That is sound because an unordered_map
    // keeps its elements in place when it rehashes.
    std::vector<Upload*> batches;
    std::vector<Mat4> joints;
    for (const Prop* prop : props) {
        const Bounds bounds = Transformed(prop->model->bounds, prop->matrix);
        // A pose can carry limbs outside the model's own bounds, so the box is widened before the
        // test.
        if (!MayShow(viewMatrix, {bounds.min - Prop::kLimbReach, bounds.max + Prop::kLimbReach})) continue;

        Upload& upload = Uploaded(prop->model);
        const Instance instance{prop->matrix, {LamplightOn(*prop, lamps), prop->emission}};
        if (prop->pose.empty()) {
            // An empty queue means that this is the model's first visible copy in the frame, so
            // each model enters batches once. This relies on the queue being cleared after its
            // draw.
            if (upload.waiting.empty()) batches.push_back(&upload);
            upload.waiting.push_back(instance);
            continue;
        }
        joints.clear();
        // Joints are given in the model's space, so the prop's matrix is applied after them. The
        // shader then needs one matrix for each vertex.
        for (const Mat4& joint : prop->pose) joints.push_back(prop->matrix * joint);
        jointed.Set("joints", joints);
        jointed.Set("lampAndEmission", instance.lampAndEmission);
        upload.geometry.Draw(count);
    }

    Use(rigid, frame);
    for (Upload* batch : batches) {
        batch->geometry.SetInstances(std::as_bytes(std::span(batch->waiting)));
        batch->geometry.DrawInstances(count, static_cast<int>(batch->waiting.size()));
        batch->waiting.clear();
    }
}

MoverPass::Upload& MoverPass::Uploaded(const std::shared_ptr<const Model>& model) {
    if (const auto found = uploads.find(model.get()); found != uploads.end()) return found->second;

    std::vector<MoverVertex> vertices;
    for (const Vertex& vertex : model->mesh.vertices) {
        // Packs a normal into bytes that the shader unpacks with * 2 - 1. A component of -1
        // becomes 0.5 and is cut to 0, 0 becomes 128, and 1 becomes 255.5, which the clamp brings
        // down to 255.
        vertices.push_back({vertex.position, glm::u8vec4(vertex.color, static_cast<int>(vertex.surface)),
                            glm::clamp(vertex.normal * 127.5f + 128.0f, 0.0f, 255.0f), vertex.joint});
    }
    gl::Geometry geometry(kVertexLayout, sizeof(MoverVertex));
    geometry.Upload(vertices, model->mesh.indices);
    geometry.SetInstanceLayout(kInstanceLayout, sizeof(Instance));
    // A posed draw reads no instance, but GL wants one behind every attribute that is switched on.
    geometry.SetInstances(std::as_bytes(std::span<const Instance>(std::array{Instance{}})));
    // The entry holds the model weakly, so this cache does not keep a model alive.
    return uploads.emplace(model.get(), Upload{model, std::move(geometry), {}}).first->second;
}

void MoverPass::Use(const gl::Shader& shader, const Frame& frame) const {
    UseLit(shader, frame);
    shader.Set("towardsSun", kTowardsSun);
    // One direction serves the whole view, so the darkened silhouette does not depend on where a
    // figure stands.
    shader.Set("towardsCamera", -frame.view.Forward());
}

}  // namespace velliora
