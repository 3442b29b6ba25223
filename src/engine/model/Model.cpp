/*
 * Looks up joints and markers by name and merges one model into another. Merging matches joints by
 * name through `FindJoint`, then renumbers the joints and vertex indices of what it copies to fit
 * this model.
 */
#include "engine/model/Model.h"

#include <algorithm>
#include <iterator>
#include <stdexcept>

namespace velliora {

std::optional<int> Model::FindJoint(std::string_view name) const {
    const auto found = std::ranges::find(joints, name, &Joint::name);
    if (found == joints.end()) return std::nullopt;
    return static_cast<int>(found - joints.begin());
}

const Marker* Model::FindMarker(std::string_view name) const {
    const auto found = std::ranges::find(markers, name, &Marker::name);
    // Points into `markers`, so it holds only until that list changes, as `Merge` may do.
    return found == markers.end() ? nullptr : &*found;
}

std::vector<Marker> Model::MarkersNamed(std::string_view name) const {
    std::vector<Marker> named;
    std::ranges::copy_if(markers, std::back_inserter(named), [&](const Marker& marker) { return marker.name == name; });
    return named;
}

// `other` must be a different model, as its lists are read while these grow. The icon is left as
// it is here.
void Model::Merge(const Model& other) {
    std::vector<int> jointHere;
    for (const Joint& joint : other.joints) {
        // Parents come earlier in the list, so the parent's new number is already known. A root
        // that matches by name never reaches that lookup.
        if (!FindJoint(joint.name)) joints.push_back({joint.name, jointHere[joint.parent], joint.pivot, joint.hidden});
        jointHere.push_back(*FindJoint(joint.name));
    }
    if (std::ssize(joints) > kMaxJoints) throw std::length_error("The merged models have too many joints");

    const auto firstVertex = static_cast<std::uint32_t>(mesh.vertices.size());
    for (Vertex vertex : other.mesh.vertices) {
        vertex.joint = static_cast<std::uint8_t>(jointHere[vertex.joint]);
        mesh.vertices.push_back(vertex);
        bounds.Include(vertex.position);
    }
    // With 100 vertices here before the merge, index 5 becomes 105.
    for (const std::uint32_t index : other.mesh.indices) mesh.indices.push_back(firstVertex + index);
    for (Marker marker : other.markers) {
        marker.joint = jointHere[marker.joint];
        markers.push_back(std::move(marker));
    }
    lamps.insert(lamps.end(), other.lamps.begin(), other.lamps.end());
    emitters.insert(emitters.end(), other.emitters.begin(), other.emitters.end());
}

}  // namespace velliora
