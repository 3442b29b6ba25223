#include "world/FirstView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/gfx/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Rect.h"
#include "engine/ui/Widgets.h"
#include "engine/ui/WorldCanvas.h"
#include "progression/tutorials/Tutorials.h"
#include "ui/UIPanel.h"
#include "ui/world/UIBuildTarget.h"
#include "world/director/GameManager.h"

namespace velliora {
namespace {

constexpr float kPlaceStep = 0.5f;  ///< World units between the places on the ground that are tried.
constexpr float kSizeStep = 0.5f;   ///< Between the sizes tried.
constexpr float kClearance = 8;     ///< Canvas units kept between a sign and the screen's edge or the interface.

// What a place costs: a restaurant out of sight outweighs everything, the cheapest sign the other signs, and any sign
// that is cut or covered a restaurant that lies off the middle of the screen.
constexpr int kRestaurantUnseen = 1000000;
/// The part of the ground around the rooms that stand that shows, at least: a tall narrow screen cannot show it all.
constexpr float kRestaurantShown = 0.25f;
constexpr int kCheapestUnseen = 10000;
constexpr int kSignUnseen = 100;
/// The restaurant's middle belongs in the middle half of the screen; beyond it, each hundredth of the screen that it
/// lies out costs 1, up to less than a sign.
constexpr float kRestaurantMiddle = 0.25f;
constexpr float kOffMiddlePerScreen = 100;

/// What the screen shows with the rig where it is now, in pixels.
struct Sight {
    Area screen;
    std::vector<Area> signs;  ///< The cheapest first.
    std::vector<Area> controls;
    Area restaurant;  ///< Around the rooms that stand.
};

/// What the interface keeps the player from seeing or tapping. Panels and the tutorial's guide come and go.
bool IsControl(const PlacedWidget& widget) {
    const Node& node = *widget.rect->node;
    const Node* guide = Tutorials::instance ? Tutorials::instance->node : nullptr;
    return !widget.surface.inWorld && widget.TakesHits() && !node.GetInParents<UIPanel>() &&
           !(guide && node.IsWithin(guide));
}

/// The rooms that stand, on the screen.
void LookAtRestaurant(const Camera& camera, Sight& sight) {
    Area around;
    for (const IRoomController* room : GameManager::instance->GetOpenRooms()) {
        const Collider* floor = room->node->Get<Collider>();
        if (!floor) continue;
        const Vec3 half = floor->size / 2.0f;
        for (const Vec2 corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, -1), Vec2(1, 1)}) {
            const Vec3 point = room->node->ToWorld(Vec3(corner.x * half.x, 0, corner.y * half.z));
            const Vec2 onScreen(camera.WorldToScreenPoint(point));
            around = around.Joined({onScreen - 0.5f, onScreen + 0.5f});
        }
    }
    sight.restaurant = around;
}

Sight Look(const Camera& camera) {
    Sight sight{.screen = {Vec2(0), Input::ScreenSize()}};
    std::map<const UIBuildTarget*, Area> signs;
    const std::vector<PlacedWidget> widgets = Widgets::Collect();
    // A control with its label and its badges; what is drawn on it comes after it.
    std::vector<std::pair<const Node*, Area>> controls;
    for (const PlacedWidget& widget : widgets) {
        const Area area = widget.surface.toScreen.Around(widget.surface.area);
        for (auto& [control, around] : controls) {
            if (widget.rect->node->IsWithin(control)) around = around.Joined(area);
        }
        if (IsControl(widget)) controls.emplace_back(widget.rect->node, area);
        if (!widget.surface.inWorld || widget.rect->node->Get<WorldCanvas>()) continue;
        if (const auto* sign = widget.rect->node->GetInParents<UIBuildTarget>()) {
            const auto [entry, isNew] = signs.try_emplace(sign, area);
            if (!isNew) entry->second = entry->second.Joined(area);
        }
    }
    for (const auto& entry : controls) sight.controls.push_back(entry.second);
    std::vector<std::pair<int, Area>> priced;
    for (const auto& [sign, area] : signs)
        priced.emplace_back(GameManager::instance->buildData.GetBuildCashPrice(sign->target), area);
    std::ranges::stable_sort(priced, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : priced) sight.signs.push_back(entry.second);
    LookAtRestaurant(camera, sight);
    return sight;
}

/// How badly the screen shows what it should when everything on it moves by `shift`; 0 when it shows it all. The count
/// stops at `enough`.
int Faults(const Sight& sight, Vec2 shift, float clearance, int enough) {
    const Area restaurant = sight.restaurant.Moved(shift);
    const Vec2 seen = glm::max(restaurant.Within(sight.screen).Size(), Vec2(0));
    const bool isSeen = seen.x * seen.y >= kRestaurantShown * restaurant.Size().x * restaurant.Size().y;
    int faults = isSeen ? 0 : kRestaurantUnseen;
    const Vec2 middle = (restaurant.Center() - sight.screen.min) / sight.screen.Size();
    const Vec2 offMiddle = glm::max(glm::abs(middle - 0.5f) - (0.5f - kRestaurantMiddle), Vec2(0));
    faults += std::min(static_cast<int>(std::ceil((offMiddle.x + offMiddle.y) * kOffMiddlePerScreen)), kSignUnseen - 1);
    for (std::size_t i = 0; i < sight.signs.size() && faults < enough; ++i) {
        const Area sign = sight.signs[i].Moved(shift);
        const bool isCheapest = i == 0;
        // The others are found by dragging.
        if (!isCheapest && !sign.Overlaps(sight.screen)) continue;
        const Area kept = sign.Grown(clearance);
        const bool isClear = sight.screen.Holds(kept) &&
                             std::ranges::none_of(sight.controls, [&](const Area& c) { return c.Overlaps(kept); });
        if (!isClear) faults += isCheapest ? kCheapestUnseen : kSignUnseen;
    }
    return faults;
}

/// The place nearest the restaurant's middle that shows everything at the camera's size, or else the one that shows
/// the most, and its faults.
std::pair<Vec3, int> BestPlace(const Camera& camera, Vec3 rig, Vec3 lowest, Vec3 highest) {
    const Sight sight = Look(camera);
    const float clearance = kClearance * Canvas::ScaleFactor();
    // Moving the rig moves everything on the screen the other way, by the same amount wherever it is.
    const Vec2 fromRig(camera.WorldToScreenPoint(rig));
    const auto shiftTo = [&](Vec3 place) { return fromRig - Vec2(camera.WorldToScreenPoint(place)); };

    std::vector<std::pair<float, Vec3>> places;
    const float ground = std::clamp(0.0f, lowest.y, highest.y);
    for (float x = lowest.x; x <= highest.x; x += kPlaceStep) {
        for (float z = lowest.z; z <= highest.z; z += kPlaceStep) {
            const Vec3 place(x, ground, z);
            places.emplace_back(glm::distance(sight.restaurant.Center() + shiftTo(place), sight.screen.Center()),
                                place);
        }
    }
    std::ranges::sort(places, {}, [](const auto& entry) { return entry.first; });
    std::pair<Vec3, int> best{rig, std::numeric_limits<int>::max()};
    for (const auto& [distance, place] : places) {
        const int faults = Faults(sight, shiftTo(place), clearance, best.second);
        if (faults < best.second) best = {place, faults};
        if (faults == 0) break;
    }
    return best;
}

}  // namespace

FirstView FirstView::Find(Camera& camera, Vec3 rig, float size, float narrowest, float widest, Vec3 lowest,
                          Vec3 highest) {
    // The signs grow and shrink with the zoom, so they are measured at each size tried: `size` first, then the
    // others, nearest first.
    std::vector<float> sizes{size};
    for (float change = kSizeStep; size - change >= narrowest || size + change <= widest; change += kSizeStep) {
        for (const float tried : {size - change, size + change}) {
            if (tried >= narrowest && tried <= widest) sizes.push_back(tried);
        }
    }
    const float sizeNow = camera.orthographicSize;
    FirstView best{rig, size};
    int fewest = std::numeric_limits<int>::max();
    for (const float tried : sizes) {
        camera.orthographicSize = tried;
        const auto [place, faults] = BestPlace(camera, rig, lowest, highest);
        if (faults < fewest) std::tie(best, fewest) = std::pair(FirstView{place, tried}, faults);
        if (fewest == 0) break;
    }
    camera.orthographicSize = sizeNow;
    return best;
}

}  // namespace velliora
