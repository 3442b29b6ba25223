#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/model/Mesh.h"

namespace velliora {

/// A rigid piece of a model that clips can move. At rest its axes are the model's own.
struct Joint {
    std::string name;
    int parent = 0;  ///< Always comes earlier in the list.
    Vec3 pivot{0};
    bool hidden = false;  ///< A prop: shrunk to nothing unless a clip shows it.
};

/// A named place on a model: a seat, a work position, the hand that holds a dish.
struct Marker {
    std::string name;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    int joint = 0;
};

/// A pool of light for the bake, with an optional halo by night.
struct Lamp {
    Vec3 position{0};
    float radius = 0;
    float strength = 0;
    float halo = 0;  ///< Radius; 0 for none.
};

/// A source of particles, such as "steam". What each kind looks like is the renderer's business.
struct Emitter {
    std::string kind;
    Vec3 position{0};
    glm::u8vec3 color{255};
    float size = 1;
};

/// How a model wants to be pictured as an icon; what is missing is the renderer's choice.
struct IconView {
    std::optional<Vec3> centre;   ///< What the camera looks at.
    std::optional<float> radius;  ///< Half the picture's side, in the model's units.
    std::optional<float> turn;    ///< Degrees that the model is turned from facing the camera.
    std::optional<float> pitch;   ///< Degrees that the camera looks down.
};

/// A finished model, in its own space: standing on y = 0 and facing +z. See docs/models.md.
struct Model {
    static constexpr int kMaxJoints = 16;

    Mesh mesh;
    Bounds bounds;
    std::vector<Joint> joints{Joint{}};
    std::vector<Marker> markers;
    std::vector<Lamp> lamps;
    std::vector<Emitter> emitters;
    IconView icon;

    bool IsJointed() const { return joints.size() > 1; }
    std::optional<int> FindJoint(std::string_view name) const;
    /// The first marker of that name, or null.
    const Marker* FindMarker(std::string_view name) const;
    /// Every marker of that name, in the order written.
    std::vector<Marker> MarkersNamed(std::string_view name) const;

    /// Adds all of another model. Joints of the same name become one, and keep the pivot that they have here.
    void Merge(const Model& other);
};

}  // namespace velliora
