/*
 * Works out where a node's rectangle lies and how large it is from the bounds of the nearest Rect
 * above. Changes of size, anchor, inset or parent all end in Place, which sets the node's origin
 * and, when the size differs, places the Rects below as well. A size imposed by a layout overrides
 * the Rect's own until the node gets another parent.
 */
#include "engine/ui/Rect.h"

#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/WidgetSurface.h"

namespace velliora {
namespace {

const bool kRegistered = RegisterBehaviour("Rect", AttachRect);

/// A size of its own, which a frame that is not to change with the window keeps: never the parent's, nor beyond a
/// few canvases.
constexpr Range<float> kFixedSizes{1, 10'000};

/// The nearest Rects below a node. One without a Rect only groups its children.
void ForEachRectBelow(const Node& node, const auto& visit) {
    // Stops at each Rect it meets, as that one's Place takes care of those further down.
    for (int i = 0; i < node.ChildCount(); ++i) {
        Rect* rect = node.Child(i)->Get<Rect>();
        rect ? visit(*rect) : ForEachRectBelow(*node.Child(i), visit);
    }
}

}  // namespace

void Rect::Bind(FieldReader& field) {
    ReadAnchor(field, "anchor", anchor);
    // Set before the pivot is read, so that the anchor serves as its default.
    pivot = anchor;
    ReadAnchor(field, "pivot", pivot);
    ReadEdges(field, "inset", inset);
    field("size", ownSize);
    bool isFixed = false;
    field("fixed", isFixed);
    if (isFixed && field.Source().Has("size")) RequireWithin(field.Source()["size"], kFixedSizes);
    field("hits", hits);
    field("clip", clip);
    field("free", free);
    // Zero or less stretches: a size of -40 in a room of 300 gives 260.
    stretch = glm::lessThanEqual(ownSize, Vec2(0));
}

void Rect::OnCreate() {
    if (!placed) Place();
}

void Rect::OnReparented() {
    imposedSize.reset();
    Place();
}

void Rect::SetSize(Vec2 value) {
    if (placed && value == size) return;
    for (const int axis : {0, 1}) {
        if (value[axis] == size[axis]) continue;
        ownSize[axis] = value[axis];
        stretch[axis] = false;
    }
    // Place prefers the imposed size, so without this the new one would have no effect.
    if (imposedSize) imposedSize = value;
    Place();
    InvalidateLayout();
}

Vec2 Rect::Position() const {
    return Vec2(node->Position());
}

void Rect::SetPosition(Vec2 value) {
    node->SetPosition(Vec3(value, 0));
}

void Rect::SetAnchor(Vec2 value) {
    anchor = value;
    Place();
}

Area Rect::ScreenBounds() const {
    return WidgetSurface::Of(*node).toScreen.Around(Bounds());
}

Vec3 Rect::WorldCenter() const {
    return Canvas::FromScreen(ScreenBounds().Center());
}

Vec2 Rect::PositionAt(Vec3 worldPoint) const {
    return Vec2(node->Parent()->ToLocal(worldPoint) - node->Origin());
}

float Rect::LengthIn(float room, int axis) const {
    return std::max(stretch[axis] ? room + ownSize[axis] : ownSize[axis], 0.0f);
}

void Rect::Impose(const Area& area) {
    imposedSize = area.Size();
    Place();
    // Needs the origin that Place has just set, since a position is an offset from it.
    SetPosition(area.At(pivot) - Vec2(node->Origin()));
}

void Rect::InvalidateLayout() const {
    if (Layout* layout = node->Parent() ? node->Parent()->Get<Layout>() : nullptr) layout->Invalidate();
}

void Rect::Place() {
    const Rect* parent = node->Parent() ? node->Parent()->GetInParents<Rect>() : nullptr;
    const Area room = parent ? parent->Bounds().Inset(inset) : Area{};
    // Along a stretching axis the pivot stands in for the anchor, so a size of 0 fills the room
    // exactly, whatever the anchor.
    node->SetOrigin(Vec3(room.At(glm::mix(anchor, pivot, stretch)), 0));

    const Vec2 newSize = imposedSize.value_or(Vec2(LengthIn(room.Size().x, 0), LengthIn(room.Size().y, 1)));
    // With the size unchanged, the Rects below keep their places within this node and simply move
    // along with its origin.
    if (placed && newSize == size) return;
    placed = true;
    size = newSize;
    ForEachRectBelow(*node, [](Rect& child) { child.Place(); });
}

}  // namespace velliora
