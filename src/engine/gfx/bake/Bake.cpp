/*
 * Turns placements into lit meshes and ground light, tile by tile. `Bake` deals the triangles out
 * to a draft for each tile, then lists the solids' vertices of all tiles together, so that shadows
 * are cast once for the whole region. After that each row of tiles is finished on its own thread,
 * which reads the common shadows and lamps and changes only the drafts of its row, so no locks are
 * needed. Solids carry their light in their vertices, while the ground's light goes into a bitmap
 * for each tile.
 */
#include "engine/gfx/bake/Bake.h"

#include <algorithm>
#include <array>
#include <future>
#include <glm/gtc/matrix_inverse.hpp>

#include "engine/gfx/bake/Lamplight.h"
#include "engine/gfx/bake/Shadows.h"

namespace velliora {
namespace {

constexpr float kMargin = 2;  // units around the tiles, for the blur and for triangles that overhang
constexpr float kLampCellsPerUnit = 2.5f;
constexpr float kSunInShadow = 0.35f;
constexpr float kDarkestSolid = 0.6f;
constexpr float kDarkestGround = 0.36f;
constexpr float kLandSpan = 8;  // a longer ground triangle is a lawn or a road, which floors lie on
constexpr int kIndicesInARun =
    3 * 48;  // a larger placement is culled in parts, for the thin strips of a pan or a pinch

Pixel Pack(Vec4 value) {
    return glm::clamp(value, 0.0f, 1.0f) * 255.0f + 0.5f;
}

/// A mesh being put together, with its normals until it has been lit.
struct Draft {
    // The corners index the vertices of the draft that holds the triangle, not those of the model.
    struct Triangle {
        std::array<std::uint32_t, 3> corners;
        Placement::Id owner;
    };

    std::vector<Vertex> vertices;
    std::vector<Triangle> triangles;
};

struct TileDraft {
    Draft solids, floors;
    std::size_t firstReceiver = 0;  ///< Where the solids' vertices begin among those whose shadows are cast.
};

struct Drafts {
    Tiles region;
    std::vector<TileDraft> tiles;  ///< Row by row.
    Draft land;

    /// Where a triangle belongs; null when that is outside the region.
    Draft* For(Surface surface, Vec3 a, Vec3 b, Vec3 c) {
        const Vec3 span = glm::max(a, glm::max(b, c)) - glm::min(a, glm::min(b, c));
        if (surface == Surface::Ground && std::max(span.x, span.z) > kLandSpan) return &land;
        // The middle of the triangle decides, so it lands in one tile only, even if it reaches
        // into others.
        const glm::ivec2 tile = Tiles::At(OnGround(a + b + c) / 3.0f);
        if (!region.Contains(tile)) return nullptr;
        // With a region that starts at (2, 5) and is 4 tiles wide, tile (3, 6) is number 1 * 4 + 1
        // = 5.
        TileDraft& draft = tiles[(tile.y - region.first.y) * region.Count().x + tile.x - region.first.x];
        return surface == Surface::Ground ? &draft.floors : &draft.solids;
    }
};

std::vector<Vertex> WorldVertices(const Placement& placement) {
    // Under uneven scaling the plain matrix would tilt normals away from their surfaces; the
    // inverse transpose keeps them upright on them.
    const glm::mat3 normalMatrix = glm::inverseTranspose(glm::mat3(placement.matrix));
    std::vector<Vertex> vertices = placement.model->mesh.vertices;
    for (Vertex& vertex : vertices) {
        vertex.position = placement.matrix * Vec4(vertex.position, 1);
        vertex.normal = glm::normalize(normalMatrix * vertex.normal);
    }
    return vertices;
}

void Distribute(const Placement& placement, std::optional<Vec3> viewDirection, Drafts& drafts) {
    // Remembers for each vertex of the model which draft it last went to, and where. Triangles
    // that follow each other into one draft thus share vertices; a vertex that changes drafts and
    // comes back is simply added again.
    struct Copy {
        const Draft* draft = nullptr;
        std::uint32_t index = 0;
    };
    const std::vector<Vertex> vertices = WorldVertices(placement);
    const std::span indices = placement.model->mesh.indices;
    std::vector<Copy> copies(vertices.size());

    for (std::size_t first = 0; first < indices.size(); first += 3) {
        const std::span corners = indices.subspan(first, 3);
        const Vec3 a = vertices[corners[0]].position, b = vertices[corners[1]].position,
                   c = vertices[corners[2]].position;
        // Faces seen edge-on are dropped as well. The dropped ones still cast shadows, because
        // `CastShadows` is given the placements and not the drafts.
        if (viewDirection && glm::dot(glm::cross(b - a, c - a), *viewDirection) >= 0) continue;
        // The first corner's surface speaks for the whole triangle.
        Draft* draft = drafts.For(vertices[corners[0]].surface, a, b, c);
        if (!draft) continue;

        Draft::Triangle triangle{{}, placement.id};
        for (std::size_t i = 0; i < corners.size(); ++i) {
            Copy& copy = copies[corners[i]];
            if (copy.draft != draft) {
                copy = {draft, static_cast<std::uint32_t>(draft->vertices.size())};
                draft->vertices.push_back(vertices[corners[i]]);
            }
            triangle.corners[i] = copy.index;
        }
        draft->triangles.push_back(triangle);
    }
}

// Keeps the vertices in the draft's order, which `Finish` relies on to match them with their
// shadows. Light is left at zero here.
BakedMesh Merge(const Draft& draft) {
    BakedMesh mesh;
    for (const Vertex& vertex : draft.vertices) {
        mesh.vertices.push_back({vertex.position, Pixel(vertex.color, static_cast<int>(vertex.surface)), Pixel(0)});
        mesh.bounds.Include(vertex.position);
    }
    for (const auto& [corners, owner] : draft.triangles) {
        // A run ends where the owner changes or 144 indices are reached, so 100 triangles in a row
        // from one owner become runs of 48, 48 and 4. One owner may have several runs, and they
        // need not be neighbours.
        if (mesh.runs.empty() || mesh.runs.back().owner != owner || mesh.runs.back().indexCount >= kIndicesInARun) {
            mesh.runs.push_back({owner, static_cast<int>(mesh.indices.size()), 0});
        }
        mesh.indices.insert(mesh.indices.end(), corners.begin(), corners.end());
        mesh.runs.back().indexCount += 3;
        for (const std::uint32_t corner : corners) mesh.runs.back().bounds.Include(draft.vertices[corner].position);
    }
    return mesh;
}

/// The top layer comes first, so that few pixels are shaded twice.
BakedMesh MergeGround(Draft& draft) {
    // Sorts by the height of the first corner alone. Being stable, it leaves triangles of equal
    // height in the order of their placements, which also keeps an owner's triangles together in
    // fewer runs.
    std::ranges::stable_sort(draft.triangles, std::greater(), [&](const Draft::Triangle& triangle) {
        return draft.vertices[triangle.corners[0]].position.y;
    });
    return Merge(draft);
}

Pixel LightOf(const Vertex& point, float sun, float sky, const Lamplight& lamps) {
    // Darkens solids by up to 12% where they meet the floor: the factor is 0.88 at height 0, 0.94
    // at 0.45 and 1 from 0.9 up.
    const float nearFloor = glm::mix(0.88f, 1.0f, glm::smoothstep(0.0f, 0.9f, point.position.y));
    const float ambient = glm::mix(kDarkestSolid, 1.0f, sky) * nearFloor;
    // A surface in full shadow keeps 35% of the sun it faces. The last channel squeezes -1 to 1
    // into 0 to 1, so a wall stores 0.5.
    return Pack({std::max(glm::dot(point.normal, kTowardsSun), 0.0f) * glm::mix(kSunInShadow, 1.0f, sun), ambient,
                 lamps.At(point.position, point.normal) * ambient, point.normal.y * 0.5f + 0.5f});
}

Bitmap LightGround(const Footprint& tile, const Shadows& shadows, const Lamplight& allLamps) {
    const Footprint area = tile.Grown(kMargin);
    const Lamplight lamps = allLamps.Within(area);
    // Lamps are worked out on a coarse grid and interpolated for each texel below, which saves
    // going through the lamps for every texel.
    Raster lamplight(area, kLampCellsPerUnit), brightness(area, kLampCellsPerUnit);
    for (int y = 0; y < lamplight.Size().y; ++y) {
        for (int x = 0; x < lamplight.Size().x; ++x) {
            const Vec2 point = lamplight.CentreOf(x, y);
            lamplight.At(x, y) = lamps.At({point.x, 0, point.y}, {0, 1, 0});
            // Asks all the lamplight, not the nearby part: a room outside this area still decides
            // how dark the garden is here, and `Within` would have dropped it.
            brightness.At(x, y) = allLamps.GardenBrightness(point);
        }
    }

    Bitmap light{glm::ivec2(Tiles::kTexels)};
    for (int y = 0; y < Tiles::kTexels; ++y) {
        for (int x = 0; x < Tiles::kTexels; ++x) {
            // The half moves the point to the middle of its texel.
            const Vec2 point = tile.min + (Vec2(x, y) + 0.5f) / static_cast<float>(Tiles::kTexelsPerUnit);
            const float ambient =
                glm::mix(kDarkestGround, 1.0f, shadows.sky.ground.Interpolated(point)) * brightness.Nearest(point);
            light.At(x, y) = Pack({shadows.sun.ground.Nearest(point) * kTowardsSun.y, ambient,
                                   lamplight.Interpolated(point) * ambient, 1});
        }
    }
    return light;
}

BakedTile Finish(TileDraft& draft, glm::ivec2 place, const Shadows& shadows, const Lamplight& allLamps) {
    BakedMesh solids = Merge(draft.solids);
    const Lamplight lamps = allLamps.Within(Footprint::Under(solids.bounds));
    for (std::size_t i = 0; i < solids.vertices.size(); ++i) {
        // Vertex i of the merged mesh, of the draft and of this tile's stretch of receivers are
        // the same vertex.
        const std::size_t receiver = draft.firstReceiver + i;
        solids.vertices[i].light =
            LightOf(draft.solids.vertices[i], shadows.sun.receivers[receiver], shadows.sky.receivers[receiver], lamps);
    }
    return {place, std::move(solids), MergeGround(draft.floors),
            LightGround(Tiles{place, place}.Extent(), shadows, allLamps)};
}

}  // namespace

Tiles TilesTouchedBy(const Placement& placement) {
    // The low sky's long shadows are too faint to be missed.
    float reach = placement.indoors ? Lamplight::kDimmingReach : ShadowReach(placement.bounds.max.y) / 2;
    for (const Lamp& lamp : placement.model->lamps) reach = std::max(reach, lamp.radius);
    return Tiles::Covering(Footprint::Under(placement.bounds).Grown(reach));
}

BakedScenery Bake(std::span<const Placement> scenery, const Tiles& tiles, std::optional<Vec3> viewDirection) {
    const glm::ivec2 count = tiles.Count();
    Drafts drafts{tiles, std::vector<TileDraft>(static_cast<std::size_t>(count.x) * count.y), {}};
    for (const Placement& placement : scenery) {
        const Vec3 size = placement.bounds.Size();
        // Placements wide enough to hold land triangles are taken wherever they lie. The land is
        // returned whole by each bake, so leaving them out when only a few tiles are redone would
        // lose lawns and roads.
        if (std::max(size.x, size.z) > kLandSpan ||
            Tiles::Covering(Footprint::Under(placement.bounds)).Overlaps(tiles)) {
            Distribute(placement, viewDirection, drafts);
        }
    }

    std::vector<Receiver> receivers;
    for (TileDraft& draft : drafts.tiles) {
        // Tiles with 10, 0 and 7 solid vertices begin at 0, 10 and 10.
        draft.firstReceiver = receivers.size();
        for (const Vertex& vertex : draft.solids.vertices) receivers.push_back({vertex.position, vertex.normal});
    }
    const Shadows shadows = CastShadows(scenery, receivers, tiles.Extent().Grown(kMargin));
    const Lamplight lamps(scenery);

    const auto bakeRow = [&](int row) {
        std::vector<BakedTile> baked;
        for (int column = 0; column < count.x; ++column) {
            baked.push_back(
                Finish(drafts.tiles[row * count.x + column], tiles.first + glm::ivec2(column, row), shadows, lamps));
        }
        return baked;
    };
    std::vector<std::future<std::vector<BakedTile>>> rows;
    // The threads refer to local variables of this function. Those are declared before `rows`, and
    // a future from `std::async` waits when destroyed, so even an exception cannot leave a thread
    // with variables that are gone.
    for (int row = 0; row < count.y; ++row) rows.push_back(std::async(std::launch::async, bakeRow, row));

    // Runs beside the threads without conflict, since they touch only the tiles' drafts and never
    // the land.
    BakedScenery baked{.land = MergeGround(drafts.land)};
    // Collecting the rows in order keeps the tiles row by row, whichever thread is done first.
    for (auto& row : rows) std::ranges::move(row.get(), std::back_inserter(baked.tiles));
    return baked;
}

}  // namespace velliora
