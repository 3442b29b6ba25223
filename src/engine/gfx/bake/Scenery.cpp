#include "engine/gfx/bake/Scenery.h"

#include <algorithm>

namespace velliora {
namespace {

constexpr int kSettlingFrames = 6;
constexpr float kSameDirection = 0.99999f;

}  // namespace

Scenery::Changes Scenery::Update(const Frame& frame, bool wait) {
    ++frameNumber;
    for (const Prop& prop : frame.props) {
        if (!prop.moving) Track(prop);
    }
    std::erase_if(entries, [this](const auto& item) {
        const bool gone = item.second.lastSeen != frameNumber;
        if (gone) Retire(item.second);
        return gone;
    });
    FollowView(frame.view);

    Changes changes;
    if (bakedEmission.empty()) {
        bake = {};
        stale.reset();
        for (auto& [identity, entry] : entries) entry.stage = Stage::Settling;
        changes.cleared = true;
        wait = true;
    }
    if (bake.valid() && (wait || bake.wait_for(std::chrono::seconds(0)) == std::future_status::ready)) {
        FinishBake(changes);
    }
    if (!bake.valid()) StartBake(wait);
    if (bake.valid() && wait) FinishBake(changes);

    for (const Prop& prop : frame.props) {
        const Entry* entry = prop.moving ? nullptr : &entries.at(prop.identity);
        if (entry && entry->stage == Stage::Baked) {
            bakedEmission[entry->placement.id] = prop.emission;
        } else {
            changes.loose.push_back(&prop);
        }
    }
    return changes;
}

std::optional<float> Scenery::EmissionOf(Placement::Id id) const {
    const auto found = bakedEmission.find(id);
    return found == bakedEmission.end() ? std::nullopt : std::optional(found->second);
}

void Scenery::Track(const Prop& prop) {
    Entry& entry = entries[prop.identity];
    if (entry.placement.model != prop.model || entry.placement.matrix != prop.matrix) {
        Retire(entry);
        entry = {{nextId++, prop.model, prop.matrix, Transformed(prop.model->bounds, prop.matrix), prop.indoors}};
    }
    entry.framesAtRest = std::min(entry.framesAtRest + 1, kSettlingFrames);
    entry.lastSeen = frameNumber;
}

void Scenery::Retire(const Entry& entry) {
    if (entry.stage == Stage::Settling) return;
    bakedEmission.erase(entry.placement.id);
    MarkStale(TilesTouchedBy(entry.placement));
}

void Scenery::MarkStale(const Tiles& tiles) {
    stale = stale ? stale->Joined(tiles) : tiles;
}

void Scenery::FollowView(const View& view) {
    const auto direction = view.orthographic ? std::optional(view.Forward()) : std::nullopt;
    const bool same =
        direction && viewDirection ? glm::dot(*direction, *viewDirection) > kSameDirection : direction == viewDirection;
    if (same) return;
    viewDirection = direction;
    MarkStale(Tiles::All());
}

void Scenery::StartBake(bool hurry) {
    for (auto& [identity, entry] : entries) {
        if (entry.stage != Stage::Settling || (!hurry && entry.framesAtRest < kSettlingFrames)) continue;
        entry.stage = Stage::Baking;
        MarkStale(TilesTouchedBy(entry.placement));
    }
    if (!stale) return;

    std::vector<Placement> placements;
    for (const auto& [identity, entry] : entries) {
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
    changes.bakes.push_back(bake.get());
    for (auto& [identity, entry] : entries) {
        if (entry.stage == Stage::Baking) entry.stage = Stage::Baked;
    }
}

}  // namespace velliora
