#pragma once

#include <future>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/gfx/Frame.h"
#include "engine/gfx/bake/Bake.h"
#include "engine/gfx/bake/Lamplight.h"

namespace velliora {

/// Keeps track of which props stand still, and bakes the tiles around each change on another thread.
/// A prop that is new, or has just moved, is drawn loose until its bake is ready.
class Scenery {
public:
    /// What has to be drawn, or stored, after a frame has been looked at.
    struct Changes {
        bool cleared = false;             ///< Nothing of the tiles handed out earlier is left.
        std::vector<BakedScenery> bakes;  ///< Each replaces the land, and what was at its tiles.
        std::vector<const Prop*> loose;
    };

    /// With `wait`, every still prop is baked before this returns. So is a whole new scene, always.
    Changes Update(const Frame& frame, bool wait);

    /// The highlight of a placement in the baked tiles; none when it must no longer be drawn.
    std::optional<float> EmissionOf(Placement::Id id) const;
    const Lamplight& Lamps() const { return lamps; }

private:
    enum class Stage { Settling, Baking, Baked };
    struct Entry {
        Placement placement;
        Stage stage = Stage::Settling;
        int framesAtRest = 0;
        std::uint64_t lastSeen = 0;
    };

    void Track(const Prop& prop);
    void Retire(const Entry& entry);
    void MarkStale(const Tiles& tiles);
    void FollowView(const View& view);
    void StartBake(bool hurry);
    void FinishBake(Changes& changes);

    std::unordered_map<const void*, Entry> entries;
    std::unordered_map<Placement::Id, float> bakedEmission;
    Placement::Id nextId = 0;
    std::uint64_t frameNumber = 0;
    std::optional<Vec3> viewDirection;
    std::optional<Tiles> stale;
    Lamplight lamps;
    std::future<BakedScenery> bake;
};

}  // namespace velliora
