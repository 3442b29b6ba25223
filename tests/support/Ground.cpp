/*
 * Finds where a point of the screen meets the ground by casting a ray against triangles. The
 * constructor copies the ground faces of the captured scene in world space, grouped by prop with a
 * box around each group, so later changes to the scene are not seen. `Under` tests a group's box
 * before its triangles and keeps the nearest hit. `BareEdges` asks `Under` at eight points of the
 * screen's border.
 */
#include "support/Ground.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "engine/gfx/Camera.h"
#include "engine/gfx/Frame.h"
#include "engine/input/Input.h"

namespace velliora {
namespace {

using Triangle = std::array<Vec3, 3>;

// Narrows the stretch of the ray that lies between the box's two planes on each axis; the ray
// misses when nothing is left. With x from 2 to 4 and the origin at 0, direction 1 gives 2 to 4,
// while direction -1 gives -2 as `leave`, below the starting `enter` of 0.
bool Passes(const Ray& ray, const Bounds& box) {
    float enter = 0, leave = std::numeric_limits<float>::max();
    for (int axis = 0; axis < 3; ++axis) {
        const float a = (box.min[axis] - ray.origin[axis]) / ray.direction[axis];
        const float b = (box.max[axis] - ray.origin[axis]) / ray.direction[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    // Equality counts as a hit, because a flat piece of ground has a box of no height, which the
    // ray enters and leaves at the same distance.
    return enter <= leave;
}

/// How far along the ray it meets the triangle, from either side.
std::optional<float> Meets(const Ray& ray, const Triangle& triangle) {
    const Vec3 side1 = triangle[1] - triangle[0], side2 = triangle[2] - triangle[0];
    const Vec3 across = glm::cross(ray.direction, side2);
    const float determinant = glm::dot(side1, across);
    // The ray runs along the triangle's plane, or the triangle has no area, so the divisions below
    // would be meaningless.
    if (std::abs(determinant) < 1e-8f) return std::nullopt;
    const Vec3 offset = ray.origin - triangle[0];
    const Vec3 up = glm::cross(offset, side1);
    const float u = glm::dot(offset, across) / determinant, v = glm::dot(ray.direction, up) / determinant;
    const float distance = glm::dot(side2, up) / determinant;
    // `u` and `v` are the shares of the two sides that lead from the first corner to the hit;
    // inside the triangle neither is negative and they add up to 1 at most. A negative distance
    // lies behind the ray's origin.
    if (u < 0 || v < 0 || u + v > 1 || distance < 0) return std::nullopt;
    return distance;
}

}  // namespace

Ground::Ground() {
    for (const Prop& prop : CaptureScene().props) {
        if (prop.moving) continue;
        const Mesh& mesh = prop.model->mesh;
        Piece piece;
        for (std::size_t first = 0; first + 2 < mesh.indices.size(); first += 3) {
            // The first corner's surface decides for the whole triangle.
            if (mesh.vertices[mesh.indices[first]].surface != Surface::Ground) continue;
            Triangle& triangle = piece.triangles.emplace_back();
            for (std::size_t i = 0; i < triangle.size(); ++i) {
                triangle[i] = prop.matrix * Vec4(mesh.vertices[mesh.indices[first + i]].position, 1);
                piece.bounds.Include(triangle[i]);
            }
        }
        if (!piece.triangles.empty()) pieces.push_back(std::move(piece));
    }
}

std::optional<Vec3> Ground::Under(const Camera& camera, Vec2 point) const {
    const Ray ray = camera.ScreenPointToRay(point);
    std::optional<float> nearest;
    for (const Piece& piece : pieces) {
        if (!Passes(ray, piece.bounds)) continue;
        for (const Triangle& triangle : piece.triangles) {
            const std::optional<float> distance = Meets(ray, triangle);
            // Where floors lie above one another the nearest one counts. Only ground is tested, so
            // a wall in front does not hide it.
            if (distance && (!nearest || *distance < *nearest)) nearest = distance;
        }
    }
    if (!nearest) return std::nullopt;
    // Beyond the far plane it is not drawn either.
    const Vec4 drawn = camera.GetView().Matrix() * Vec4(ray.At(*nearest), 1);
    // In clip space a point lies between the near and far planes when z is within -w to w.
    return std::abs(drawn.z) <= drawn.w ? std::optional(ray.At(*nearest)) : std::nullopt;
}

std::vector<std::string> Ground::BareEdges(const Camera& camera) const {
    constexpr std::pair<Vec2, const char*> kEdges[] = {
        {{0, 0}, "bottom left"}, {{0.5f, 0}, "bottom"}, {{1, 0}, "bottom right"}, {{0, 0.5f}, "left"},
        {{1, 0.5f}, "right"},    {{0, 1}, "top left"},  {{0.5f, 1}, "top"},       {{1, 1}, "top right"}};
    std::vector<std::string> bare;
    for (const auto& [fraction, name] : kEdges) {
        // Fractions start at the bottom left: on a screen of 1920 by 1080, {0.5, 1} is the point
        // (960, 1080).
        if (!Under(camera, fraction * Input::ScreenSize())) bare.emplace_back(name);
    }
    return bare;
}

}  // namespace velliora
