#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/Input.h"
#include "engine/scene/Node.h"

namespace velliora {

struct PlacedWidget;

/// A player's hand: it works the game by real input events alone. Positions are pixels, y up, as in `Input`.
///
/// A name is the end of a node's path, and may leave out the nodes in between: "btnShop", "PanelShop/btnClose".
class Hand {
public:
    /// `frame` advances the game by one frame.
    explicit Hand(std::function<void()> frame) : frame(std::move(frame)) {}

    /// The shown nodes of that name.
    static std::vector<Node*> FindShown(std::string_view name);
    /// Where a tap reaches the node: none if it is hidden, covered or off screen. It may be a node of the 3D scene.
    static std::optional<Vec2> Reach(const Node& node);
    static std::optional<Vec2> Reach(const std::vector<PlacedWidget>& widgets, const PlacedWidget& target);
    /// The first node of that name that a tap reaches, or null.
    static Node* FindReachable(std::string_view name);

    void Tap(Vec2 point);
    /// Throws, saying why, when no such node can be reached.
    void Tap(std::string_view name);
    /// Scrolls it into view if need be. False if it cannot be reached.
    bool TryTap(const Node* node);

    /// Without `fling`, the finger rests before it lifts, so that nothing coasts on.
    void Drag(Vec2 from, Vec2 to, bool fling = false);
    /// Drags the scroll views above the node until it can be reached, and tells whether it can.
    bool ScrollIntoView(Ref<const Node> node);

    /// Two fingers side by side about `middle`, from `from` pixels apart to `to`: spreading them zooms in.
    void Pinch(Vec2 middle, float from, float to);
    /// Notches away from the player zoom in.
    void Wheel(Vec2 point, float notches);

    void Type(std::string text);
    void Press(Key key);

private:
    void Touch(TouchPhase phase, Vec2 point);

    std::function<void()> frame;
};

}  // namespace velliora
