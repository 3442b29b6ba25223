#pragma once

#include <string>
#include <vector>

#include "engine/animation/Clip.h"
#include "engine/core/Object.h"

namespace velliora {

class Node;
class Playback;

/// The nodes that a controller's clips name, each with the place where it rests.
/// Only what some clip moves is ever written, so code and tweens keep the rest of a node for themselves.
class NodeRig {
public:
    NodeRig(Node& root, const Controller& controller);

    void Apply(const Playback& playback) const;

private:
    struct Part {
        std::string name;
        Ref<Node> node;
        Vec3 position;
        Quat rotation;
        Vec3 scale;
        bool wasActive;
        bool moves, turns, scales, fades, shows;
    };

    std::vector<Part> parts;
};

}  // namespace velliora
