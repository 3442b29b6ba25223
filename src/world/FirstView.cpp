#include "world/FirstView.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numeric>
#include <tuple>
#include <utility>
#include <vector>

#include "engine/animation/Animator.h"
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
constexpr float kHoverSpan = 14;    ///< A sign's units from the lowest to the highest place of its hammer's hover.

// What a place costs: a restaurant out of sight outweighs everything, the cheapest sign the other signs, a sign cut by
// the screen's edge any number of signs whose price is under the interface, such a sign any number whose hammer alone
// is under it, such a hammer any number of signs that come nearer the edge or a button than the clearance, and any sign
// a restaurant that lies off the middle of the screen. Where the interface leaves no room to show every sign clear, as
// the side buttons of a tall narrow screen may, a hammer goes behind a button rather than a price, which the player
// must read and tap, and rather than a sign half off the screen.
constexpr int kRestaurantUnseen = 1'000'000'000;
/// The part of the ground around the rooms that stand that shows, at least: a tall narrow screen cannot show it all.
constexpr float kRestaurantShown = 0.25f;
constexpr int kCheapestUnseen = 100'000'000;
constexpr int kSignCut = 1'000'000;
constexpr int kSignCovered = 40'000;
/// A sign whose price is clear, and takes the tap, while its hammer hovers behind a button.
constexpr int kHammerCovered = 2'000;
constexpr int kSignCrowded = 100;
/// The restaurant's middle belongs in the middle half of the screen; beyond it, each hundredth of the screen that it
/// lies out costs 1, up to less than a sign too near the edge or a button.
constexpr float kRestaurantMiddle = 0.25f;
constexpr float kOffMiddlePerScreen = 100;

/// A plot's sign on the screen: all of it, its hammer's hover too, and the price that the player reads and taps.
struct Sign {
    Area whole;
    Area price;

    Sign Moved(Vec2 shift) const { return {whole.Moved(shift), price.Moved(shift)}; }
};

/// What the screen shows with the rig where it is now, in pixels.
struct Sight {
    Area screen;
    std::vector<Sign> signs;  ///< The cheapest first.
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

/// Where a part of a sign may be while it hovers, as the hammer does, whatever the moment of its hover now.
Area Hovering(const PlacedWidget& widget, const Area& area) {
    if (!widget.rect->node->Get<Animator>()) return area;
    const Vec2 reach = widget.surface.toScreen.Direction(Vec2(0, kHoverSpan));
    return area.Joined(area.Moved(reach)).Joined(area.Moved(-reach));
}

Sight Look(const Camera& camera) {
    Sight sight{.screen = {Vec2(0), Input::ScreenSize()}};
    std::map<const UIBuildTarget*, Sign> signs;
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
            Sign& drawn = signs[sign];
            drawn.whole = drawn.whole.Joined(Hovering(widget, area));
            const Node* price = sign->node->Find("sign/price");
            if (price && widget.rect->node->IsWithin(price)) drawn.price = drawn.price.Joined(area);
        }
    }
    for (const auto& entry : controls) sight.controls.push_back(entry.second);
    std::vector<std::pair<int, Sign>> priced;
    for (const auto& [sign, area] : signs)
        priced.emplace_back(GameManager::instance->buildData.GetBuildCashPrice(sign->target), area);
    std::ranges::stable_sort(priced, {}, [](const auto& entry) { return entry.first; });
    for (const auto& entry : priced) sight.signs.push_back(entry.second);
    LookAtRestaurant(camera, sight);
    return sight;
}

/// Which controls lie in which part of the screen, so that a sign is held against those near it alone: the search
/// asks many thousand times over whether a sign is clear.
class ControlMap {
public:
    explicit ControlMap(const Sight& sight) : screen(sight.screen), cells(Cells(sight.screen)) {
        std::vector<std::vector<Area>> under(static_cast<std::size_t>(cells.x * cells.y));
        for (const Area& control : sight.controls) {
            if (control.IsEmpty()) continue;
            const auto [low, high] = CellsUnder(control);
            for (int y = low.y; y <= high.y; ++y) {
                for (int x = low.x; x <= high.x; ++x) under[Index(x, y)].push_back(control);
            }
        }
        for (const std::vector<Area>& cell : under) {
            starts.push_back(controls.size());
            controls.insert(controls.end(), cell.begin(), cell.end());
        }
        starts.push_back(controls.size());
        // How many cells hold a control, below and left of each corner: most of the screen holds none.
        busyBelow.assign(static_cast<std::size_t>((cells.x + 1) * (cells.y + 1)), 0);
        for (int y = 0; y < cells.y; ++y) {
            for (int x = 0; x < cells.x; ++x) {
                const bool isBusy = starts[Index(x, y) + 1] > starts[Index(x, y)];
                BusyBelow(x + 1, y + 1) = isBusy + BusyBelow(x, y + 1) + BusyBelow(x + 1, y) - BusyBelow(x, y);
            }
        }
    }

    /// Whether no control overlaps `area`, which lies on the screen.
    bool IsClear(const Area& area) const {
        const auto [low, high] = CellsUnder(area);
        const int busy = BusyBelow(high.x + 1, high.y + 1) - BusyBelow(low.x, high.y + 1) -
                         BusyBelow(high.x + 1, low.y) + BusyBelow(low.x, low.y);
        if (busy == 0) return true;
        for (int y = low.y; y <= high.y; ++y) {
            for (int x = low.x; x <= high.x; ++x) {
                const std::size_t cell = Index(x, y);
                for (std::size_t i = starts[cell]; i < starts[cell + 1]; ++i) {
                    if (controls[i].Overlaps(area)) return false;
                }
            }
        }
        return true;
    }

private:
    static constexpr float kCell = 48;  ///< Pixels on a side.

    static glm::ivec2 Cells(const Area& screen) { return glm::max(glm::ivec2(glm::ceil(screen.Size() / kCell)), 1); }
    std::pair<glm::ivec2, glm::ivec2> CellsUnder(const Area& area) const {
        const auto cell = [&](Vec2 point) {
            return glm::clamp(glm::ivec2(glm::floor((point - screen.min) / kCell)), glm::ivec2(0), cells - 1);
        };
        return {cell(area.min), cell(area.max)};
    }
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y * cells.x + x); }
    int& BusyBelow(int x, int y) { return busyBelow[static_cast<std::size_t>(y * (cells.x + 1) + x)]; }
    int BusyBelow(int x, int y) const { return busyBelow[static_cast<std::size_t>(y * (cells.x + 1) + x)]; }

    Area screen;
    glm::ivec2 cells;
    std::vector<Area> controls;       ///< Those of each cell, one cell after another.
    std::vector<std::size_t> starts;  ///< Where each cell's begin, and the end.
    std::vector<int> busyBelow;
};

/// What a sign costs where it is: nothing when it is clear, or out of sight but for the cheapest.
int SignFaults(const Sight& sight, const ControlMap& controls, const Sign& drawn, float clearance, bool isCheapest) {
    const Area& sign = drawn.whole;
    const Area kept = sign.Grown(clearance);
    // The others are found by dragging. One that only just misses the screen would peep in as its hammer hovers.
    if (!isCheapest && !kept.Overlaps(sight.screen)) return 0;
    if (isCheapest) return sight.screen.Holds(kept) && controls.IsClear(kept) ? 0 : kCheapestUnseen;
    if (!sight.screen.Holds(sign)) return kSignCut;
    if (!controls.IsClear(drawn.price)) return kSignCovered;
    if (!controls.IsClear(sign)) return kHammerCovered;
    return sight.screen.Holds(kept) && controls.IsClear(kept) ? 0 : kSignCrowded;
}

/// How badly the screen shows what it should when everything on it moves by `shift`; 0 when it shows it all. The count
/// stops at `enough`. The signs are looked at in the order of `signs`, whose first is the cheapest; the one that
/// reaches `enough` moves up to just after it, since the places near this one will most likely fail on it too.
int Faults(const Sight& sight, const ControlMap& controls, Vec2 shift, float clearance, int enough,
           std::vector<std::size_t>& signs) {
    const Area restaurant = sight.restaurant.Moved(shift);
    const Vec2 seen = glm::max(restaurant.Within(sight.screen).Size(), Vec2(0));
    const bool isSeen = seen.x * seen.y >= kRestaurantShown * restaurant.Size().x * restaurant.Size().y;
    int faults = isSeen ? 0 : kRestaurantUnseen;
    const Vec2 middle = (restaurant.Center() - sight.screen.min) / sight.screen.Size();
    const Vec2 offMiddle = glm::max(glm::abs(middle - 0.5f) - (0.5f - kRestaurantMiddle), Vec2(0));
    faults +=
        std::min(static_cast<int>(std::ceil((offMiddle.x + offMiddle.y) * kOffMiddlePerScreen)), kSignCrowded - 1);
    for (std::size_t i = 0; i < signs.size() && faults < enough; ++i) {
        faults += SignFaults(sight, controls, sight.signs[signs[i]].Moved(shift), clearance, i == 0);
        if (faults >= enough && i > 1)
            std::rotate(signs.begin() + 1, signs.begin() + static_cast<long>(i),
                        signs.begin() + static_cast<long>(i) + 1);
    }
    return faults;
}

/// The moves that may show the cheapest sign whole, and enough of the restaurant: none outside them costs less than
/// the cheapest sign out of sight.
Area Promising(const Sight& sight, float clearance) {
    const Area kept = sight.signs.empty() ? Area{} : sight.signs.front().whole.Grown(clearance);
    const Area showsCheapest{sight.screen.min - kept.min, sight.screen.max - kept.max};
    // Enough of the restaurant shows only where it reaches a share of its own width and height into the screen.
    const Vec2 reach = sight.restaurant.Size() * kRestaurantShown;
    const Area showsRestaurant{sight.screen.min + reach - sight.restaurant.max,
                               sight.screen.max - reach - sight.restaurant.min};
    return sight.signs.empty() ? showsRestaurant : showsCheapest.Within(showsRestaurant);
}

/// What the screen shows at another size of the camera: whatever lies in the world grows or shrinks about the screen's
/// middle, by `scale`, and the interface stays where it is.
Sight Zoomed(const Sight& sight, float scale) {
    const Vec2 middle = sight.screen.Center();
    const auto zoomed = [&](const Area& area) {
        return Area{middle + (area.min - middle) * scale, middle + (area.max - middle) * scale};
    };
    Sight result = sight;
    for (Sign& sign : result.signs) sign = {zoomed(sign.whole), zoomed(sign.price)};
    result.restaurant = zoomed(sight.restaurant);
    return result;
}

/// The sizes to try: `size` first, then the others, nearest first.
std::vector<float> SizesFrom(float size, float narrowest, float widest) {
    std::vector<float> sizes{size};
    for (float change = kSizeStep; size - change >= narrowest || size + change <= widest; change += kSizeStep) {
        for (const float tried : {size - change, size + change}) {
            if (tried >= narrowest && tried <= widest) sizes.push_back(tried);
        }
    }
    return sizes;
}

/// The places on the ground to try, the one that puts the restaurant's middle nearest the screen's middle first, and
/// how far each moves what is on the screen, at the camera's size.
struct Places {
    std::vector<Vec3> places;
    std::vector<Vec2> shifts;
};

Places PlacesFrom(const Camera& camera, const Sight& sight, Vec3 rig, Vec3 lowest, Vec3 highest) {
    // Moving the rig moves everything on the screen the other way, by the same amount wherever it is, and in
    // proportion to the move.
    const float ground = std::clamp(0.0f, lowest.y, highest.y);
    const auto shiftTo = [&, fromRig = Vec2(camera.WorldToScreenPoint(rig))](Vec3 place) {
        return fromRig - Vec2(camera.WorldToScreenPoint(place));
    };
    const Vec2 fromLowest = shiftTo({lowest.x, ground, lowest.z});
    const Vec2 perX = shiftTo({lowest.x + kPlaceStep, ground, lowest.z}) - fromLowest;
    const Vec2 perZ = shiftTo({lowest.x, ground, lowest.z + kPlaceStep}) - fromLowest;
    std::vector<std::pair<float, glm::ivec2>> steps;
    for (int i = 0; lowest.x + static_cast<float>(i) * kPlaceStep <= highest.x; ++i) {
        for (int j = 0; lowest.z + static_cast<float>(j) * kPlaceStep <= highest.z; ++j) {
            const Vec2 shift = fromLowest + perX * static_cast<float>(i) + perZ * static_cast<float>(j);
            steps.emplace_back(glm::distance(sight.restaurant.Center() + shift, sight.screen.Center()),
                               glm::ivec2(i, j));
        }
    }
    // A zoom moves every place's picture toward the middle in the same proportion, so the order holds at every size.
    std::ranges::sort(steps, {}, [](const auto& entry) { return entry.first; });
    Places result;
    result.places.reserve(steps.size());
    result.shifts.reserve(steps.size());
    for (const auto& [distance, step] : steps) {
        const Vec2 across(step);
        result.places.emplace_back(lowest.x + across.x * kPlaceStep, ground, lowest.z + across.y * kPlaceStep);
        result.shifts.push_back(fromLowest + perX * across.x + perZ * across.y);
    }
    return result;
}

}  // namespace

/// What the search has measured, and how far it has come.
struct FirstView::Search::State {
    Sight sight;
    Places places;
    ControlMap controls;
    float clearance;
    float size;
    std::vector<float> sizes;
    std::vector<std::size_t> signs;
    std::size_t sizeAt = 0;
    std::size_t placeAt = 0;
    FirstView best;
    int fewest = std::numeric_limits<int>::max();

    /// The share of the places at `sizes[sizeAt]` whose faults may be fewer than the fewest found.
    Area Promising() const {
        const float scale = size / sizes[sizeAt];
        const Area promising = velliora::Promising(Zoomed(sight, scale), clearance);
        return {promising.min / scale, promising.max / scale};
    }
};

FirstView::Search::Search(Camera& camera, Vec3 rig, float size, float narrowest, float widest, Vec3 lowest,
                          Vec3 highest) {
    // The signs grow and shrink with the zoom, and the camera looks straight down its axis, so what the screen shows
    // is measured once, at `size`, and scaled for the others.
    const float sizeNow = camera.orthographicSize;
    camera.orthographicSize = size;
    Sight sight = Look(camera);
    Places places = PlacesFrom(camera, sight, rig, lowest, highest);
    camera.orthographicSize = sizeNow;
    const ControlMap controls(sight);
    std::vector<std::size_t> signs(sight.signs.size());
    std::iota(signs.begin(), signs.end(), 0);
    state.reset(new State{.sight = std::move(sight),
                          .places = std::move(places),
                          .controls = controls,
                          .clearance = kClearance * Canvas::ScaleFactor(),
                          .size = size,
                          .sizes = SizesFrom(size, narrowest, widest),
                          .signs = std::move(signs),
                          .best = {rig, size}});
}

FirstView::Search::~Search() = default;

bool FirstView::Search::Continue(std::size_t looks) {
    State& at = *state;
    std::size_t looked = 0;
    for (; at.sizeAt < at.sizes.size(); ++at.sizeAt, at.placeAt = 0) {
        const float tried = at.sizes[at.sizeAt];
        const float scale = at.size / tried;
        const Sight zoomed = Zoomed(at.sight, scale);
        const Area promising = at.Promising();
        for (; at.placeAt < at.places.shifts.size(); ++at.placeAt) {
            const Vec2 shift = at.places.shifts[at.placeAt];
            if (at.fewest < kCheapestUnseen && !promising.Contains(shift)) continue;
            if (looked++ == looks) return false;
            const int faults = Faults(zoomed, at.controls, shift * scale, at.clearance, at.fewest, at.signs);
            if (faults < at.fewest)
                std::tie(at.best, at.fewest) = std::pair(FirstView{at.places.places[at.placeAt], tried}, faults);
            if (at.fewest == 0) {
                at.sizeAt = at.sizes.size();
                return true;
            }
        }
    }
    return true;
}

FirstView FirstView::Search::Best() const {
    return state->best;
}

}  // namespace velliora
