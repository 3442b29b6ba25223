#pragma once

#include <memory>
#include <vector>

#include "engine/core/Ambient.h"
#include "engine/core/Math.h"
#include "engine/core/Object.h"

namespace velliora {

class Node;

/// Where people can walk in the active scene, baked from its `NavFloor`s and `NavObstacle`s when first asked.
/// In a scene with no floor, everywhere is walkable.
class NavMesh : public Ambient<NavMesh> {
public:
    /// How far the middle of a person stays from obstacles and edges.
    static constexpr float kClearance = 0.4f;

    NavMesh();
    ~NavMesh();

    /// Starts on the mesh of a scene to come, on another thread. It serves the first scene with just those shapes.
    static void BakeAhead(Node& scene);

    /// The nearest walkable point.
    static Vec3 Nearest(Vec3 point);
    /// The corners of the way, from the walkable point nearest `from` to the reachable point nearest `to`.
    static std::vector<Vec3> FindPath(Vec3 from, Vec3 to);
    /// Where a short move ends up that slides along whatever blocks it.
    static Vec3 Slide(Vec3 from, Vec3 to);
    /// The height of the highest floor there.
    static float HeightAt(Vec3 point);

private:
    struct Ahead;
    struct Baked;
    static Baked& Current();

    std::unique_ptr<Ahead> ahead;
    std::unique_ptr<Baked> baked;
    Ref<Node> bakedScene;
};

}  // namespace velliora
