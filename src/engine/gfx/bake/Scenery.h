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
        Bounds disturbed;  ///< Around the props that have joined or left the tiles, or changed their highlight.
    };
    enum class Pace {
        Live,   ///< Props are baked once they have come to rest. Only a whole new scene is waited for.
        Wait,   ///< Every still prop is baked before the update returns.
        Ahead,  ///< For a scene that is not seen yet: all of it is baked, and nothing is waited for.
    };

    Changes Update(const Frame& frame, Pace pace);

    /// The highlight of a placement in the baked tiles; none when it must no longer be drawn.
    std::optional<float> EmissionOf(Placement::Id id) const;
    const Lamplight& Lamps() const { return lamps; }

private:
    enum class Stage { Settling, Baking, Baked };
    /// Props are known by what they show, so a bake outlives their nodes: it serves for a scene built again.
    struct Key {
        const Model* model;
        Mat4 matrix;

        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& key) const;
    };
    struct Entry {
        Placement placement;
        Stage stage = Stage::Settling;
        int framesAtRest = 0;
        std::uint64_t lastSeen = 0;
    };

    const Entry& Track(const Prop& prop);
    void RetireUnseen(Changes& changes);
    bool HasAny(Stage stage) const;
    void MarkStale(const Tiles& tiles);
    void FollowView(const View& view);
    void StartBake(bool hurry);
    void FinishBake(Changes& changes);

    std::unordered_map<Key, Entry, KeyHash> entries;
    std::unordered_map<Placement::Id, float> bakedEmission;
    Placement::Id nextId = 0;
    std::uint64_t frameNumber = 0;
    std::optional<Vec3> viewDirection;
    std::optional<Tiles> stale;
    Lamplight lamps;
    std::future<BakedScenery> bake;
};

}  // namespace velliora
