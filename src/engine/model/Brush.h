#pragma once

#include <span>

#include "engine/model/Mesh.h"

namespace velliora {

/// Adds triangles to a mesh at one place, in one colour. Triangles may be given in either order: the normals decide.
class Brush {
public:
    Brush(Mesh& mesh, const Mat4& place, Surface surface, int joint);

    Brush Colored(Vec3 color) const;
    /// A brush whose space is `local` within this one's.
    Brush Within(const Mat4& local) const;

    std::uint32_t AddVertex(Vec3 position, Vec3 normal) const;
    /// Triangles with no area are left out.
    void AddTriangle(std::uint32_t a, std::uint32_t b, std::uint32_t c) const;
    void AddQuad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d) const;
    /// A flat convex face, seen from the side that `outwards` points to.
    void AddFace(std::span<const Vec3> corners, Vec3 outwards) const;
    /// A flat four-cornered face, cut into cells no longer than `split` (0 for one cell) so that light can vary on it.
    void AddGrid(std::span<const Vec3, 4> corners, Vec3 outwards, float split) const;

private:
    Mesh& mesh;
    Mat4 place;
    glm::mat3 normalPlace;
    Vertex pattern;
};

glm::u8vec3 ToBytes(Vec3 color);

}  // namespace velliora
