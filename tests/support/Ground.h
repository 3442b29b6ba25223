#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "engine/model/Mesh.h"

namespace velliora {

class Camera;

/// The ground as it is drawn: the faces of every model at rest that lie on it, lawns, streets and floors alike, as the
/// scene shows them when this is made.
class Ground {
public:
    Ground();

    /// Where that point of the screen meets the ground, within what the camera draws; none where the backdrop shows.
    std::optional<Vec3> Under(const Camera& camera, Vec2 point) const;
    /// The corners and the middles of the sides of the camera's picture that show no ground, by name: "bottom left".
    std::vector<std::string> BareEdges(const Camera& camera) const;

private:
    using Triangle = std::array<Vec3, 3>;
    struct Piece {
        std::vector<Triangle> triangles;
        Bounds bounds;
    };

    std::vector<Piece> pieces;
};

}  // namespace velliora
