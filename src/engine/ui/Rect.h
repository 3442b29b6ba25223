#pragma once

#include <optional>

#include "engine/ui/Area.h"
#include "engine/ui/Widget.h"

namespace velliora {

/// A node's rectangle on a canvas. The node's position is the offset of the pivot from the anchor, in canvas units.
/// docs/layouts.md lists the fields of this and every other widget.
class Rect : public Widget {
public:
    Vec2 Size() const { return size; }
    /// An axis that changes no longer follows the parent.
    void SetSize(Vec2 value);
    void SetWidth(float width) { SetSize({width, size.y}); }
    void SetHeight(float height) { SetSize({size.x, height}); }

    Vec2 Position() const;
    void SetPosition(Vec2 value);
    Vec2 Pivot() const { return pivot; }
    /// A point of the parent, from (0, 0) at its bottom left to (1, 1).
    void SetAnchor(Vec2 value);
    /// The room kept from the parent's left, top, right and bottom edges.
    void SetInset(Vec4 value) {
        inset = value;
        Place();
    }

    /// In the node's own space, whose origin is the pivot.
    Area Bounds() const { return {-pivot * size, (1.0f - pivot) * size}; }
    /// In pixels, on any kind of canvas.
    Area ScreenBounds() const;
    /// Its middle in canvas units from the middle of the screen, which is what world positions of widgets are.
    Vec3 WorldCenter() const;
    /// The position that would put its pivot on that point:
    /// `hole->SetPosition(hole->PositionAt(button->WorldCenter()))`.
    Vec2 PositionAt(Vec3 worldPoint) const;

    /// Whether it takes pointer hits; unless set, that depends on what it shows and handles.
    std::optional<bool> hits;
    bool clip = false;
    bool free = false;

    // For layouts.
    bool Stretches(int axis) const { return stretch[axis]; }
    /// Its length along an axis (0 is x) in a parent that offers `room`.
    float LengthIn(float room, int axis) const;
    /// Gives it a size and a place in the parent's space, whatever its own fields say.
    void Impose(const Area& area);
    /// Has the layout above it, if there is one, run again.
    void InvalidateLayout() const;

    void Bind(FieldReader& field) override;
    void OnCreate() override;
    void OnReparented() override;

private:
    void Place();

    Vec2 anchor{0.5f}, pivot{0.5f};
    Vec4 inset{0};
    Vec2 ownSize{0};  ///< Along an axis that stretches, what is added to the parent's.
    glm::bvec2 stretch{true};
    std::optional<Vec2> imposedSize;
    Vec2 size{0};
    bool placed = false;
};

}  // namespace velliora
