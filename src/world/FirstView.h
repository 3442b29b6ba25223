#pragma once

#include <cstddef>
#include <memory>

#include "engine/core/Math.h"

namespace velliora {

class Camera;

/// Where a world is first seen: the restaurant near the middle of the screen, the cheapest plot's sign on it, and
/// every other sign either wholly on it and clear of the interface or out of sight, for the player to find by dragging.
struct FirstView {
    Vec3 place;  ///< Of the rig, on the ground.
    float size;  ///< Of the camera.

    /// Looks for the view for the rig that holds `camera`, now at `rig`, with the place between `lowest` and `highest`
    /// and the size between `narrowest` and `widest`, as near `size` as it can be: a share at a time, so that no frame
    /// need wait on the whole of it. It measures the screen as it is made.
    class Search {
    public:
        Search(Camera& camera, Vec3 rig, float size, float narrowest, float widest, Vec3 lowest, Vec3 highest);
        ~Search();
        /// Looks at `looks` more views at most; true once it has looked at all it needs to.
        bool Continue(std::size_t looks);
        /// The best view found so far.
        FirstView Best() const;

    private:
        struct State;
        std::unique_ptr<State> state;
    };
};

}  // namespace velliora
