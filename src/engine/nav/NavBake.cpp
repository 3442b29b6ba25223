/*
 * Bakes floor outlines and obstacles into a Detour navigation mesh by way of Recast. Floors are
 * rasterised into cells, obstacles are cut out, the rest is shrunk by the clearance, and what
 * remains becomes regions, contours and polygons. Each stage reads the result of the one before,
 * so their order is fixed. Before the conversion, polygons are flagged by the connected island
 * they belong to, and a failed stage throws.
 */
#include "engine/nav/NavBake.h"

#include <recastnavigation/DetourNavMesh.h>
#include <recastnavigation/DetourNavMeshBuilder.h>
#include <recastnavigation/Recast.h>

#include <algorithm>
#include <cfloat>
#include <stdexcept>

namespace velliora {
namespace {

constexpr float kCell = 0.2f;
constexpr int kHeadroomCells = 3;
// In cells of 0.2 by 0.2, so 150 cells are 6 square units.
constexpr int kSmallestRegionCells = 150;
constexpr int kMergedRegionCells = 400;
constexpr float kEdgeErrorCells = 1.2f;
constexpr int kLongestEdgeCells = 30;
constexpr int kIslandBits = 16;

// Recast objects must go back through their own free functions; holding them this way frees them
// also when `Require` throws halfway.
template <class T>
using Owned = std::unique_ptr<T, void (*)(T*)>;

void Require(bool succeeded) {
    if (!succeeded) throw std::runtime_error("The navigation mesh could not be baked");
}

void Rasterise(rcContext& context, const std::vector<NavOutline>& floors, rcHeightfield& field) {
    // Floors are flattened, so the height range is fixed from -1 to 2 and only x and z grow to fit
    // the corners.
    Vec3 low(FLT_MAX, -1, FLT_MAX);
    Vec3 high(-FLT_MAX, 2, -FLT_MAX);
    for (const NavOutline& floor : floors) {
        for (const Vec3 corner : floor) {
            low = glm::min(low, Flat(corner));
            high = glm::max(high, Flat(corner));
        }
    }
    int width = 0;
    int depth = 0;
    rcCalcGridSize(&low.x, &high.x, kCell, &width, &depth);
    Require(rcCreateHeightfield(&context, field, width, depth, &low.x, &high.x, kCell, kCell));

    for (const NavOutline& floor : floors) {
        // Splits an outline into a fan round its first corner: 4 corners give the triangles 0-1-2
        // and 0-2-3. This covers the outline properly only if it is convex.
        for (std::size_t corner = 2; corner < floor.size(); ++corner) {
            const Vec3 a = Flat(floor[0]), b = Flat(floor[corner - 1]), c = Flat(floor[corner]);
            Require(rcRasterizeTriangle(&context, &a.x, &b.x, &c.x, RC_WALKABLE_AREA, field));
        }
    }
}

std::vector<std::vector<int>> FindIslands(const rcPolyMesh& mesh) {
    std::vector<std::vector<int>> islands;
    std::vector<bool> isReached(mesh.npolys);
    for (int seed = 0; seed < mesh.npolys; ++seed) {
        if (isReached[seed]) continue;
        isReached[seed] = true;
        std::vector<int>& island = islands.emplace_back(1, seed);
        // The island doubles as the queue of a flood fill. It grows while it is walked, hence the
        // index instead of an iterator.
        for (std::size_t next = 0; next < island.size(); ++next) {
            // Each polygon takes two runs of `nvp` entries, its vertices and then its neighbours.
            // With 6 to a run, the neighbours of polygon 2 start at (2 * 2 + 1) * 6 = 30.
            const unsigned short* neighbours = &mesh.polys[(island[next] * 2 + 1) * mesh.nvp];
            for (int edge = 0; edge < mesh.nvp; ++edge) {
                const int neighbour = neighbours[edge];
                // An edge without a neighbour holds a value above any polygon index, so this test
                // skips it as well.
                if (neighbour >= mesh.npolys || isReached[neighbour]) continue;
                isReached[neighbour] = true;
                island.push_back(neighbour);
            }
        }
    }
    return islands;
}

void FlagIslands(rcPolyMesh& mesh) {
    auto islands = FindIslands(mesh);
    // Largest first, so the biggest island gets flag 1, the next 2, the third 4. Flags are 16 bits
    // wide, which limits how many islands can have a bit of their own.
    std::ranges::stable_sort(islands, std::greater(), &std::vector<int>::size);
    for (int bit = 0; bit < std::min<int>(kIslandBits, std::ssize(islands)); ++bit) {
        for (const int polygon : islands[bit]) mesh.flags[polygon] = 1 << bit;
    }
}

BakedNavMesh ToDetour(const rcPolyMesh& mesh) {
    dtNavMeshCreateParams parameters{};
    parameters.verts = mesh.verts;
    parameters.vertCount = mesh.nverts;
    parameters.polys = mesh.polys;
    parameters.polyAreas = mesh.areas;
    parameters.polyFlags = mesh.flags;
    parameters.polyCount = mesh.npolys;
    parameters.nvp = mesh.nvp;
    parameters.walkableClimb = 1;
    parameters.cs = parameters.ch = kCell;
    parameters.buildBvTree = true;
    rcVcopy(parameters.bmin, mesh.bmin);
    rcVcopy(parameters.bmax, mesh.bmax);

    unsigned char* data = nullptr;
    int size = 0;
    Require(dtCreateNavMeshData(&parameters, &data, &size));
    BakedNavMesh baked(dtAllocNavMesh(), dtFreeNavMesh);
    // `DT_TILE_FREE_DATA` hands the data over to the mesh, which frees it along with itself.
    Require(dtStatusSucceed(baked->init(data, size, DT_TILE_FREE_DATA)));
    return baked;
}

}  // namespace

BakedNavMesh BakeNavMesh(const std::vector<NavOutline>& floors, const std::vector<NavOutline>& obstacles,
                         float clearance) {
    // Without floors there is no mesh, so callers must be ready for a null result; the same goes
    // for floors on which no contour is left.
    if (floors.empty()) return {nullptr, dtFreeNavMesh};
    rcContext context(false);

    const Owned<rcHeightfield> field(rcAllocHeightfield(), rcFreeHeightField);
    Rasterise(context, floors, *field);

    const Owned<rcCompactHeightfield> ground(rcAllocCompactHeightfield(), rcFreeCompactHeightfield);
    Require(rcBuildCompactHeightfield(&context, kHeadroomCells, 1, *field, *ground));
    for (const NavOutline& obstacle : obstacles) {
        // The heights -1 to 2 take in the flattened ground, so each obstacle blocks its whole
        // outline.
        rcMarkConvexPolyArea(&context, &obstacle[0].x, static_cast<int>(obstacle.size()), -1, 2, RC_NULL_AREA, *ground);
    }
    // Comes after the obstacles are marked, so that the clearance is kept from them as well as
    // from the floor's edge. It is rounded to whole cells: 0.4 becomes 2.
    Require(rcErodeWalkableArea(&context, static_cast<int>(std::lround(clearance / kCell)), *ground));
    // The regions are grown from this distance field, so it has to be built first.
    Require(rcBuildDistanceField(&context, *ground));
    Require(rcBuildRegions(&context, *ground, 0, kSmallestRegionCells, kMergedRegionCells));

    const Owned<rcContourSet> contours(rcAllocContourSet(), rcFreeContourSet);
    Require(rcBuildContours(&context, *ground, kEdgeErrorCells, kLongestEdgeCells, *contours));
    if (contours->nconts == 0) return {nullptr, dtFreeNavMesh};
    const Owned<rcPolyMesh> mesh(rcAllocPolyMesh(), rcFreePolyMesh);
    Require(rcBuildPolyMesh(&context, *contours, DT_VERTS_PER_POLYGON, *mesh));
    FlagIslands(*mesh);
    return ToDetour(*mesh);
}

}  // namespace velliora
