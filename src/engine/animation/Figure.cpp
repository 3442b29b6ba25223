/*
 * Merges the worn pieces into one jointed model and works out a matrix for each joint when the
 * renderer asks. `Wear` and `SetColor` only drop the built model, so several changes in a row cost
 * one rebuild, in the next `GetModel`. `Pose` gets the model first, then fills `pose`, then moves
 * the sockets, which read both.
 */
#include "engine/animation/Figure.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/animation/Animator.h"
#include "engine/animation/Playback.h"
#include "engine/model/Models.h"
#include "engine/scene/Scripting.h"

namespace velliora {
namespace {

constexpr std::string_view kHeadJoint = "head";
constexpr float kGlanceDegrees = 38;    // How far a head turns to a viewer who stands at its side.
constexpr float kLeastScale = 0.0001f;  // Keeps the normals of a hidden joint defined.

// Moves the pivot to the origin, scales, turns, then moves it back plus the offset, so the pivot
// itself shifts by the offset alone. With the pivot at height 1 and scale 2, a point at height 2
// lands at 3.
Mat4 AboutPivot(const PartPose& pose, Vec3 pivot) {
    const Vec3 scale = glm::max(pose.scale * pose.show, kLeastScale);
    const Mat4 turned = glm::translate(Mat4(1), pivot + pose.offset) * glm::mat4_cast(FromEuler(pose.turn));
    return glm::translate(glm::scale(turned, scale), -pivot);
}

}  // namespace

REGISTER_BEHAVIOUR(Figure);

void Figure::Wear(const std::string& slot, const std::string& modelName) {
    if (Worn(slot) == modelName) return;
    if (modelName.empty()) {
        worn.erase(slot);
    } else {
        worn[slot] = modelName;
    }
    model = nullptr;
}

// The reference points into `worn`, so it holds only until that slot changes.
const std::string& Figure::Worn(const std::string& slot) const {
    static const std::string kNothing;
    const auto found = worn.find(slot);
    return found == worn.end() ? kNothing : found->second;
}

void Figure::SetColor(const std::string& name, const std::string& color) {
    colors[name] = color;
    model = nullptr;
}

void Figure::ShuffleColors() {
    for (const auto& [name, choices] : colorChoices) SetColor(name, Random::Pick(choices));
}

// Pieces merge in the order of their slot names, not the order they were put on.
const std::shared_ptr<const Model>& Figure::GetModel() {
    if (model) return model;
    Model whole;
    for (const auto& [slot, name] : worn) {
        // Recoloured pieces hardly ever come twice, and would fill the cache.
        whole.Merge(colors.empty() ? *Models::Load({name}) : Models::Build({.name = name, .colors = colors}));
    }
    return model = std::make_shared<const Model>(std::move(whole));
}

std::span<const Mat4> Figure::Pose(Vec3 towardsCamera) {
    const std::vector<Joint>& joints = GetModel()->joints;
    const Animator* animator = node->Get<Animator>();
    const float glance = kGlanceDegrees * glm::dot(Direction(Flat(towardsCamera)), node->WorldRotation() * kRight);

    // Joint 0 stays the identity. The loop reads the parent's finished matrix, so parents must
    // come before their children in `joints`.
    pose.assign(joints.size(), Mat4(1));
    for (std::size_t i = 1; i < joints.size(); ++i) {
        const Joint& joint = joints[i];
        PartPose part{.show = joint.hidden ? 0.0f : 1.0f};
        if (animator) part = animator->GetPlayback().Sample(joint.name, part);
        // Added after sampling, so the glance comes on top of whatever the clip does with the
        // head.
        if (joint.name == kHeadJoint) part.turn.y += glance;
        pose[i] = pose[joint.parent] * AboutPivot(part, joint.pivot);
    }
    MoveSockets();
    return pose;
}

void Figure::Bind(FieldReader& field) {
    field("wear", worn);
    field("colors", colorChoices);
    for (const auto& [slot, name] : worn) {
        if (!Models::Has(name)) field.Source().Fail("no model is named \"" + name + "\"");
    }
    for (const auto& [name, choices] : colorChoices) {
        if (choices.empty()) field.Source().Fail("\"" + name + "\" has no colour to choose from");
        // The first colour listed is the one worn until `ShuffleColors` or `SetColor` picks
        // another.
        colors[name] = choices.front();
    }
}

void Figure::MoveSockets() {
    for (int i = 0; i < node->ChildCount(); ++i) {
        Node& socket = *node->Child(i);
        const Marker* marker = model->FindMarker(socket.name);
        if (!marker) continue;
        const Mat4& joint = pose[marker->joint];
        // Normalizing the axes strips the joint's scale, so even a hidden joint at 0.0001 gives
        // its socket a proper rotation.
        const Quat rotation = glm::quatLookAtLH(glm::normalize(Vec3(joint[2])), glm::normalize(Vec3(joint[1])));
        socket.SetPosition(Vec3(joint * Vec4(marker->position, 1)));
        socket.SetRotation(rotation * marker->rotation);
    }
}

}  // namespace velliora
