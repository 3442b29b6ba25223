/*
 * Appends placed, coloured triangles to a mesh that is held by reference, so the brushes made by
 * `Colored` and `Within` write to the same mesh, which must outlive them. `AddFace` and `AddGrid`
 * are built on `AddVertex` and `AddTriangle`. Winding is settled in `AddTriangle` against the
 * vertex normals, which keeps mirrored placements facing outwards too.
 */
#include "engine/model/Brush.h"

#include <algorithm>
#include <cmath>
#include <glm/gtc/matrix_inverse.hpp>

namespace velliora {
namespace {

constexpr float kLeastDoubledArea = 1e-7f;

// Each cross product is twice a triangle's area long, so large triangles weigh more and corners in
// a straight line add nothing. Only the sign against `outwards` counts, so a rough direction is
// enough.
Vec3 FaceNormal(std::span<const Vec3> corners, Vec3 outwards) {
    Vec3 normal(0);
    for (std::size_t i = 2; i < corners.size(); ++i) {
        normal += glm::cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
    }
    return glm::dot(normal, outwards) < 0 ? -normal : normal;
}

int CellCount(float length, float split) {
    // A length of 2.5 with a split of 1 gives 3 cells; a length of 0 still gives 1.
    return split > 0 ? std::max(1, static_cast<int>(std::ceil(length / split))) : 1;
}

}  // namespace

glm::u8vec3 ToBytes(Vec3 color) {
    return glm::u8vec3(glm::round(color * 255.0f));
}

// The inverse transpose keeps normals perpendicular to their faces when `place` scales the axes
// unequally.
Brush::Brush(Mesh& mesh, const Mat4& place, Surface surface, int joint)
    : mesh(mesh),
      place(place),
      normalPlace(glm::inverseTranspose(glm::mat3(place))),
      pattern{.surface = surface, .joint = static_cast<std::uint8_t>(joint)} {}

Brush Brush::Colored(Vec3 color) const {
    Brush brush = *this;
    brush.pattern.color = ToBytes(color);
    return brush;
}

Brush Brush::Within(const Mat4& local) const {
    Brush brush(mesh, place * local, pattern.surface, pattern.joint);
    // Brings over the colour, which the constructor does not take.
    brush.pattern = pattern;
    return brush;
}

std::uint32_t Brush::AddVertex(Vec3 position, Vec3 normal) const {
    Vertex& vertex = mesh.vertices.emplace_back(pattern);
    vertex.position = Vec3(place * Vec4(position, 1));
    const Vec3 placedNormal = normalPlace * normal;
    // A normal of no length leaves the pattern's default, straight up, instead of dividing by
    // zero.
    if (glm::length(placedNormal) > 0) vertex.normal = glm::normalize(placedNormal);
    return static_cast<std::uint32_t>(mesh.vertices.size() - 1);
}

void Brush::AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) const {
    const Vertex &first = mesh.vertices[a], &second = mesh.vertices[b], &third = mesh.vertices[c];
    const Vec3 facing = glm::cross(second.position - first.position, third.position - first.position);
    if (glm::length(facing) < kLeastDoubledArea) return;
    // The cross product must point the way the normals do; swapping two corners reverses it.
    if (glm::dot(facing, first.normal + second.normal + third.normal) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
}

void Brush::AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) const {
    AddTriangle(a, b, c);
    AddTriangle(a, c, d);
}

void Brush::AddFace(std::span<const Vec3> corners, Vec3 outwards) const {
    const Vec3 normal = FaceNormal(corners, outwards);
    if (glm::length(normal) < kLeastDoubledArea) return;
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    // A face gets vertices of its own, so its normal does not blend with its neighbours'.
    for (const Vec3 corner : corners) AddVertex(corner, normal);
    for (std::uint32_t i = 2; i < corners.size(); ++i) AddTriangle(first, first + i - 1, first + i);
}

void Brush::AddGrid(std::span<const Vec3, 4> corners, Vec3 outwards, float split) const {
    const int columns = CellCount(glm::distance(corners[0], corners[1]), split);
    const int rows = CellCount(glm::distance(corners[0], corners[3]), split);
    if (columns * rows == 1) return AddFace(corners, outwards);

    const Vec3 normal = FaceNormal(corners, outwards);
    for (int row = 0; row <= rows; ++row) {
        const Vec3 start = glm::mix(corners[0], corners[3], static_cast<float>(row) / rows);
        const Vec3 end = glm::mix(corners[1], corners[2], static_cast<float>(row) / rows);
        for (int column = 0; column <= columns; ++column) {
            const std::uint32_t last = AddVertex(glm::mix(start, end, static_cast<float>(column) / columns), normal);
            // A row holds `columns` + 1 vertices. With 2 columns, vertex 4 closes the cell 4, 3,
            // 0, 1.
            if (row > 0 && column > 0) AddQuad(last, last - 1, last - columns - 2, last - columns - 1);
        }
    }
}

}  // namespace velliora
