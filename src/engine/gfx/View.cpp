/*
 * Turns a camera into a matrix and tests boxes against it. `Matrix` shapes its lens with
 * `NearDepth` and `HalfExtent`, and `MayShow` reads the planes of the view back out of that
 * matrix, so it needs no `View`.
 */
#include "engine/gfx/View.h"

#include <algorithm>
#include <glm/gtc/matrix_access.hpp>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/model/Mesh.h"

namespace velliora {
namespace {

constexpr float kOrthographicNear = -150;
constexpr float kPerspectiveNear = 1;
constexpr float kFar = 350;

}  // namespace

Vec2 View::HalfExtent(float depth) const {
    return Vec2(aspect, 1) * (orthographic ? size : depth * std::tan(glm::radians(fieldOfView) / 2));
}

float View::NearDepth() const {
    return orthographic ? kOrthographicNear : kPerspectiveNear;
}

Mat4 View::Matrix() const {
    const float near = NearDepth();
    const Vec2 half = HalfExtent(near);
    const Mat4 lens = orthographic ? glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, near, kFar)
                                   : glm::frustumLH_NO(-half.x, half.x, -half.y, half.y, near, kFar);
    // The inverse of the camera's own pose. The conjugate undoes the rotation only while the
    // quaternion has unit length.
    return lens * glm::translate(glm::mat4_cast(glm::conjugate(rotation)), -position);
}

void View::Fit(const Mesh& mesh, const Mat4& matrix) {
    const Mat4 toView = glm::mat4_cast(glm::conjugate(rotation)) * matrix;
    Bounds seen;
    for (const Vertex& vertex : mesh.vertices) seen.Include(toView * Vec4(vertex.position, 1));
    position = rotation * seen.Centre();
    // The lower limit keeps a mesh without any extent across the view from giving a size of zero,
    // by which the projection would divide.
    size = std::max({seen.Size().x / 2, seen.Size().y / 2, 0.01f});
}

bool MayShow(const Mat4& viewMatrix, const Bounds& bounds) {
    const Vec4 centre(bounds.Centre(), 1);
    const Vec3 half = bounds.Size() / 2.0f;
    for (const int axis : {0, 1}) {
        for (const float side : {-1.0f, 1.0f}) {
            const Vec4 plane = glm::row(viewMatrix, 3) + side * glm::row(viewMatrix, axis);
            // Tests the corner farthest inwards: if even that is outside, so is the whole box.
            // Near and far are not tested.
            if (glm::dot(plane, centre) + glm::dot(glm::abs(Vec3(plane)), half) < 0) return false;
        }
    }
    return true;
}

Bounds Transformed(const Bounds& bounds, const Mat4& matrix) {
    const Vec3 centre(matrix * Vec4(bounds.Centre(), 1));
    const Vec3 half = bounds.Size() / 2.0f;
    Vec3 reach(0);
    // A box of 2 by 2 turned by 45 degrees reaches 0.71 + 0.71 = 1.41.
    for (int axis = 0; axis < 3; ++axis) reach += glm::abs(Vec3(matrix[axis])) * half[axis];
    return {centre - reach, centre + reach};
}

}  // namespace velliora
