#pragma once

#include "engine/core/Math.h"

namespace velliora {

struct Bounds;
struct Mesh;

/// Where a picture is taken from, and through what lens.
struct View {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    bool orthographic = true;
    float size = 20;         ///< Half the height of an orthographic view.
    float fieldOfView = 60;  ///< Degrees from bottom to top of a perspective one.
    float aspect = 1;        ///< Width over height.

    bool operator==(const View&) const = default;

    Vec3 Right() const { return rotation * Vec3(1, 0, 0); }
    Vec3 Up() const { return rotation * Vec3(0, 1, 0); }
    Vec3 Forward() const { return rotation * Vec3(0, 0, 1); }

    /// Half the width and height of what is seen at a distance in front.
    Vec2 HalfExtent(float depth) const;
    /// Nothing nearer is drawn. An orthographic view also sees behind itself, so no wall is ever cut open.
    float NearDepth() const;

    /// From the world to clip space.
    Mat4 Matrix() const;

    /// Moves and sizes a square orthographic view so that it just holds a mesh placed by `matrix`.
    void Fit(const Mesh& mesh, const Mat4& matrix);
};

/// Whether any of a box may show through `View::Matrix()`.
bool MayShow(const Mat4& viewMatrix, const Bounds& bounds);

/// The box around a box that has been moved.
Bounds Transformed(const Bounds& bounds, const Mat4& matrix);

}  // namespace velliora
