/*
 * Decides which props are shown from a bake and which are drawn loose, and runs one bake at a time
 * in the background. The entry of a resting prop goes from settling through baking to baked, and
 * the prop stays loose until the last. `stale` gathers the tiles to redo and is emptied when a
 * bake starts, so what changes during a bake waits for the next. The worker gets its own copies,
 * which leaves the rest of the state to the caller of `Update`.
 */
#include "engine/gfx/bake/Scenery.h"

#include <algorithm>
#include <bit>
#include <utility>

namespace velliora {
namespace {

constexpr int kSettlingFrames = 6;
constexpr float kSameDirection = 0.99999f;

}  // namespace

Scenery::Changes Scenery::Update(const Frame& frame, Pace pace) {
    ++frameNumber;
    Changes changes;
    std::vector<const Entry*> entryOfProp;
    entryOfProp.reserve(frame.props.size());
    // The pointers remain good after `RetireUnseen`, as that removes only entries not tracked in
    // this frame.
    for (const Prop& prop : frame.props) entryOfProp.push_back(prop.moving ? nullptr : &Track(prop));
    RetireUnseen(changes);
    FollowView(frame.view);

    const bool isNew = !HasAny(Stage::Baked);
    if (isNew && !HasAny(Stage::Baking)) {
        // Nothing that a running bake was started for is left, so its result is dropped. Letting
        // go of the future may wait for the thread to end.
        bake = {};
        stale.reset();
        changes.cleared = true;
    }
    // A live game waits only while nothing is baked yet, and later goes on with the old bake until
    // the new one is ready.
    const bool wait = pace == Pace::Wait || (pace == Pace::Live && isNew);
    if (bake.valid() && (wait || bake.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        FinishBake(changes);
    }
    if (!bake.valid()) StartBake(wait || pace == Pace::Ahead);
    // A waiting update can bring two bakes: the one that was already running, then the one just
    // started.
    if (bake.valid() && wait) FinishBake(changes);

    for (std::size_t i = 0; i < frame.props.size(); ++i) {
        const Prop& prop = frame.props[i];
        const Entry* entry = entryOfProp[i];
        // Checked after the bakes have come in, so a prop baked in this update is no longer loose.
        if (!entry || entry->stage != Stage::Baked) {
            changes.loose.push_back(&prop);
        } else if (std::exchange(bakedEmission[entry->placement.id], prop.emission) != prop.emission) {
            changes.disturbed.Include(entry->placement.bounds);
        }
    }
    return changes;
}

std::optional<float> Scenery::EmissionOf(Placement::Id id) const {
    const auto found = bakedEmission.find(id);
    return found == bakedEmission.end() ? std::nullopt : std::optional(found->second);
}

std::size_t Scenery::KeyHash::operator()(const Key& key) const {
    // Only the model and the position are hashed; props that differ just in their turn share a
    // hash. Adding 1 below makes 0 and -0 alike, which are equal as numbers but not as bits.
    const float place = glm::dot(key.matrix[3], Vec4(1, 17.3f, 271.9f, 0));
    return std::hash<const Model*>()(key.model) * 31 + std::bit_cast<std::uint32_t>(place + 1);
}

const Scenery::Entry& Scenery::Track(const Prop& prop) {
    const auto [found, isNew] = entries.try_emplace({prop.model.get(), prop.matrix});
    Entry& entry = found->second;
    if (isNew) {
        entry.placement = {nextId++, prop.model, prop.matrix, Transformed(prop.model->bounds, prop.matrix),
                           prop.indoors};
    }
    // The cap keeps the count from growing for as long as the prop rests.
    entry.framesAtRest = std::min(entry.framesAtRest + 1, kSettlingFrames);
    entry.lastSeen = frameNumber;
    return entry;
}

void Scenery::RetireUnseen(Changes& changes) {
    std::erase_if(entries, [&](const auto& item) {
        const Entry& entry = item.second;
        if (entry.lastSeen == frameNumber) return false;
        // A settling entry has not been in any bake, so no tile shows it. One that is still baking
        // will be in the coming result, and this has it removed by the next.
        if (entry.stage != Stage::Settling) MarkStale(TilesTouchedBy(entry.placement));
        if (bakedEmission.erase(entry.placement.id) > 0) changes.disturbed.Include(entry.placement.bounds);
        return true;
    });
}

bool Scenery::HasAny(Stage stage) const {
    return std::ranges::any_of(entries, [stage](const auto& item) { return item.second.stage == stage; });
}

void Scenery::MarkStale(const Tiles& tiles) {
    stale = stale ? stale->Joined(tiles) : tiles;
}

void Scenery::FollowView(const View& view) {
    const auto direction = view.orthographic ? std::optional(view.Forward()) : std::nullopt;
    const bool same =
        direction && viewDirection ? glm::dot(*direction, *viewDirection) > kSameDirection : direction == viewDirection;
    // The old direction is kept, so slow turns add up until they pass about a quarter of a degree.
    // Two perspective views always count as the same.
    if (same) return;
    viewDirection = direction;
    // Another direction hides other faces, and those were left out of every tile.
    MarkStale(Tiles::All());
}

void Scenery::StartBake(bool hurry) {
    for (auto& [key, entry] : entries) {
        if (entry.stage != Stage::Settling || (!hurry && entry.framesAtRest < kSettlingFrames)) continue;
        entry.stage = Stage::Baking;
        MarkStale(TilesTouchedBy(entry.placement));
    }
    if (!stale) return;

    std::vector<Placement> placements;
    for (const auto& [key, entry] : entries) {
        // Includes what is baked already, since it may lie in the stale tiles or cast shadows and
        // light on them.
        if (entry.stage != Stage::Settling) placements.push_back(entry.placement);
    }
    // The map's order depends on addresses, and the picture must not.
    std::ranges::sort(placements, {}, &Placement::id);
    lamps = Lamplight(placements);
    bake = std::async(std::launch::async, [placements = std::move(placements), tiles = *stale,
                                           direction = viewDirection] { return Bake(placements, tiles, direction); });
    stale.reset();
}

void Scenery::FinishBake(Changes& changes) {
    // Taking the result makes the future invalid, which is what lets `Update` start another bake.
    changes.bakes.push_back(bake.get());
    for (auto& [key, entry] : entries) {
        if (entry.stage != Stage::Baking) continue;
        entry.stage = Stage::Baked;
        changes.disturbed.Include(entry.placement.bounds);
    }
}

}  // namespace velliora
