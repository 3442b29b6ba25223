/*
 * Lets a controller's clips move ordinary nodes. The constructor finds each named node, stores its
 * resting place and notes which channels the clips write. `Apply` then samples the playback and
 * sets each pose relative to that stored rest, so repeated calls never add up.
 */
#include "engine/animation/NodeRig.h"

#include <map>

#include "engine/animation/Playback.h"
#include "engine/data/Data.h"
#include "engine/scene/Node.h"
#include "engine/ui/Group.h"

namespace velliora {
namespace {

/// For each part, a pose that differs from the rest pose in just the channels that some clip writes.
std::map<std::string, PartPose> WrittenChannels(const Controller& controller) {
    // Must differ from the rest value of every channel, since a written channel is recognised only
    // by no longer equalling rest.
    constexpr float kNoRestValue = -1;
    std::map<std::string, PartPose> written;
    for (const Clip& clip : controller.clips) {
        for (const Clip::Part& part : clip.parts) {
            for (const Track& track : part.tracks) track.channel(written[part.name], kNoRestValue);
        }
    }
    return written;
}

}  // namespace

NodeRig::NodeRig(Node& root, const Controller& controller) {
    const PartPose rest;
    for (const auto& [name, written] : WrittenChannels(controller)) {
        // An empty part name means the root itself.
        Node* node = name.empty() ? &root : root.Find(name);
        if (!node) throw DataError(root.Path() + ": a clip moves \"" + name + "\", which is not there");
        const bool fades = written.alpha != rest.alpha;
        // Checked once here because `Apply` uses the Group without a test.
        if (fades && !node->Get<Group>()) throw DataError(node->Path() + ": a clip fades it, but it has no Group");
        parts.push_back({.name = name,
                         .node = node,
                         .position = node->Position(),
                         .rotation = node->Rotation(),
                         .scale = node->Scale(),
                         .wasActive = node->IsActive(),
                         .moves = written.offset != rest.offset,
                         .turns = written.turn != rest.turn,
                         .scales = written.scale != rest.scale,
                         .fades = fades,
                         .shows = written.show != rest.show});
    }
}

void NodeRig::Apply(const Playback& playback) const {
    for (const Part& part : parts) {
        if (!part.node) continue;
        // A node that was inactive at the start stays so until a clip shows it.
        const PartPose pose = playback.Sample(part.name, {.show = part.wasActive ? 1.0f : 0.0f});
        // The flag covers the whole vector: a clip that moves only x also resets y and z to their
        // rest values.
        if (part.moves) part.node->SetPosition(part.position + pose.offset);
        if (part.turns) part.node->SetRotation(part.rotation * FromEuler(pose.turn));
        if (part.scales) part.node->SetScale(part.scale * pose.scale);
        if (part.fades) part.node->Get<Group>()->SetAlpha(pose.alpha);
        // A half-blended value such as 0.3 still counts as shown.
        if (part.shows) part.node->SetActive(pose.show > 0);
    }
}

}  // namespace velliora
