/*
 * Reads anchors and edges in their several notations, and makes sure that a widget's node has a
 * Rect. A null field leaves the caller's value as it was.
 */
#include "engine/ui/WidgetFields.h"

namespace velliora {
namespace {

struct NamedAnchor {
    std::string_view name;
    float x, y;
};

// y runs upwards, so 1 is the top.
constexpr NamedAnchor kAnchors[] = {
    {"top-left", 0, 1},    {"top", 0.5f, 1},       {"top-right", 1, 1},     //
    {"left", 0, 0.5f},     {"center", 0.5f, 0.5f}, {"right", 1, 0.5f},      //
    {"bottom-left", 0, 0}, {"bottom", 0.5f, 0},    {"bottom-right", 1, 0},  //
};

Vec2 AnchorNamed(const Data& data) {
    for (const NamedAnchor& anchor : kAnchors) {
        if (anchor.name == data.AsString()) return {anchor.x, anchor.y};
    }
    data.Fail("expected center, top, bottom, left, right, or a corner such as top-left");
}

}  // namespace

Behaviour* AttachRect(Node& node) {
    // A Rect that the layout has already attached is reused, not doubled.
    Rect* rect = node.Get<Rect>();
    return rect ? rect : node.Attach<Rect>();
}

void ReadAnchor(FieldReader& field, std::string_view name, Vec2& anchor) {
    Data data;
    field(name, data);
    if (!data.IsNull()) anchor = data.IsString() ? AnchorNamed(data) : data.As<Vec2>();
}

void ReadEdges(FieldReader& field, std::string_view name, Vec4& edges) {
    Data data;
    field(name, data);
    if (data.IsNull()) return;
    // [8, 4] becomes left 8, top 4, right 8, bottom 4.
    edges = data.IsList() && data.Size() == 2 ? Vec4(data.As<Vec2>(), data.As<Vec2>()) : data.As<Vec4>();
}

}  // namespace velliora
