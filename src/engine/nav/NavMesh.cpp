/*
 * Answers walking queries on a flat mesh at height 0 and adds floor heights back afterwards from
 * the outlines. Queries go through Current, which bakes on the first call for a scene and keeps
 * the result until the root changes; work started by BakeAhead is taken over if its outlines are
 * equal. Points are first snapped to polygons by Locate. That also leaves its flag mask in the
 * shared filter, so the Detour call that follows is held to the mask of the last Locate.
 */
#include "engine/nav/NavMesh.h"

#include <recastnavigation/DetourNavMeshQuery.h>

#include <algorithm>
#include <array>
#include <future>

#include "engine/nav/NavBake.h"
#include "engine/nav/NavShapes.h"
#include "engine/scene/Scenes.h"

namespace velliora {
namespace {

constexpr int kSearchNodes = 4096;
constexpr int kLongestCorridor = 512;
constexpr int kMostCorners = 128;
// A polygon passes the filter when it shares a bit with the mask, so this admits every island but
// not the scraps, whose flags are 0.
constexpr unsigned short kAnyIsland = 0xFFFF;
constexpr float kRaised = 0.1f;

template <class Shape>
std::vector<NavOutline> OutlinesOf(Node& scene) {
    std::vector<NavOutline> outlines;
    for (const Node* node : scene.Subtree()) {
        for (const auto& behaviour : node->Behaviours()) {
            if (const auto* shape = dynamic_cast<Shape*>(behaviour.get())) outlines.push_back(shape->Outline());
        }
    }
    return outlines;
}

// Each edge votes 1 or -1 for the side the point is on, ignoring height, and inside means that all
// agree, whichever way round the outline runs. Four corners give 4 or -4 inside, but 2 or -2
// beyond one edge. This holds for convex outlines only.
bool Contains(const NavOutline& outline, Vec3 point) {
    int turns = 0;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const Vec3 edge = outline[(i + 1) % outline.size()] - outline[i];
        turns += glm::cross(edge, point - outline[i]).y > 0 ? 1 : -1;
    }
    return std::abs(turns) == std::ssize(outline);
}

/// All that a mesh is baked from.
struct FloorPlan {
    explicit FloorPlan(Node& scene) : floors(OutlinesOf<NavFloor>(scene)), obstacles(OutlinesOf<NavObstacle>(scene)) {}

    BakedNavMesh Bake() const { return BakeNavMesh(floors, obstacles, NavMesh::kClearance); }
    bool operator==(const FloorPlan&) const = default;

    std::vector<NavOutline> floors, obstacles;
};

}  // namespace

struct NavMesh::Ahead {
    // The thread reads plan through a pointer, so plan is declared before mesh, and an Ahead must
    // stay where it was made. Destroying the future waits for the bake, and that happens before
    // plan goes.
    explicit Ahead(Node& scene) : plan(scene), mesh(std::async(std::launch::async, &FloorPlan::Bake, &plan)) {}

    const FloorPlan plan;
    std::future<BakedNavMesh> mesh;
};

struct NavMesh::Baked {
    struct Spot {
        dtPolyRef polygon = 0;
        Vec3 point{0};
    };

    // If the plans are equal, get() waits for the other thread; otherwise the bake runs here.
    // Without a mesh the query stays uninitialised, so callers check mesh first.
    Baked(const FloorPlan& plan, std::unique_ptr<Ahead> ahead)
        : raisedFloors(plan.floors), mesh(ahead && ahead->plan == plan ? ahead->mesh.get() : plan.Bake()) {
        std::erase_if(raisedFloors, [](const NavOutline& floor) { return floor[0].y < kRaised; });
        if (mesh) query.init(mesh.get(), kSearchNodes);
    }

    /// Searches ever farther, until nothing outside the searched square can be nearer.
    Spot Locate(Vec3 point, unsigned short islands) {
        constexpr float kFarthest = 2000;
        point.y = 0;
        filter.setIncludeFlags(islands);
        Spot spot{0, point};
        for (float reach = 0.5f; reach < kFarthest; reach *= 2) {
            const Vec3 extents(reach, 2, reach);
            query.findNearestPoly(&point.x, &extents.x, &filter, &spot.polygon, &spot.point.x);
            // A square of reach 0.5 has corners 0.71 away. A hit at 0.6 could be beaten by one at
            // 0.55 just outside, so it counts only in the next pass, with reach 1.
            if (spot.polygon && glm::length(Flat(spot.point - point)) <= reach) break;
        }
        return spot;
    }

    unsigned short IslandOf(const Spot& spot) const {
        unsigned short island = 0;
        mesh->getPolyFlags(spot.polygon, &island);
        return island;
    }

    std::vector<NavOutline> raisedFloors;
    BakedNavMesh mesh;
    dtNavMeshQuery query;
    dtQueryFilter filter;
};

NavMesh::NavMesh() = default;

NavMesh::~NavMesh() = default;

void NavMesh::BakeAhead(Node& scene) {
    Get().ahead = std::make_unique<Ahead>(scene);
}

NavMesh::Baked& NavMesh::Current() {
    NavMesh& self = Get();
    if (!self.baked || self.bakedScene != Scenes::Root()) {
        self.bakedScene = Scenes::Root();
        // The plan is gathered even after BakeAhead, to compare with. Moving ahead out means that
        // it serves one bake at most.
        self.baked = std::make_unique<Baked>(FloorPlan(*Scenes::Root()), std::move(self.ahead));
    }
    return *self.baked;
}

float NavMesh::HeightAt(Vec3 point) {
    float height = 0;
    for (const NavOutline& floor : Current().raisedFloors) {
        if (Contains(floor, point)) height = std::max(height, floor[0].y);
    }
    return height;
}

Vec3 NavMesh::Nearest(Vec3 point) {
    if (Current().mesh) point = Current().Locate(point, kAnyIsland).point;
    return {point.x, HeightAt(point), point.z};
}

std::vector<Vec3> NavMesh::FindPath(Vec3 from, Vec3 to) {
    Baked& baked = Current();
    if (!baked.mesh) return {Flat(from), Flat(to)};
    const auto start = baked.Locate(from, kAnyIsland);
    // Searching only the island of the start puts the end on ground that can be reached from
    // there.
    const auto end = baked.Locate(to, baked.IslandOf(start));

    std::array<dtPolyRef, kLongestCorridor> corridor;
    int polygons = 0;
    // A way longer than the corridor or the corner buffer comes back cut short, as its first part.
    baked.query.findPath(start.polygon, end.polygon, &start.point.x, &end.point.x, &baked.filter, corridor.data(),
                         &polygons, kLongestCorridor);
    if (polygons == 0) return {Flat(start.point)};

    std::array<Vec3, kMostCorners> corners;
    int count = 0;
    baked.query.findStraightPath(&start.point.x, &end.point.x, corridor.data(), polygons, &corners[0].x, nullptr,
                                 nullptr, &count, kMostCorners);
    std::vector<Vec3> path(count);
    std::transform(corners.begin(), corners.begin() + count, path.begin(), Flat);
    return path;
}

Vec3 NavMesh::Slide(Vec3 from, Vec3 to) {
    Baked& baked = Current();
    if (baked.mesh) {
        const auto start = baked.Locate(from, kAnyIsland);
        const Vec3 goal = start.point + Flat(to - from);
        std::array<dtPolyRef, 16> crossed;
        int count = 0;
        // The result overwrites the parameter to, which the return line reads; without a mesh it
        // is still the point that was asked for.
        baked.query.moveAlongSurface(start.polygon, &start.point.x, &goal.x, &baked.filter, &to.x, crossed.data(),
                                     &count, crossed.size());
    }
    return {to.x, HeightAt(to), to.z};
}

}  // namespace velliora
