/*
 * Gives a node's children their sizes and places, in a line or a grid. Shown layouts stand in a
 * list that Widgets keeps, and Settle sweeps such a list until a pass changes nothing or the
 * passes run out. Refresh gathers the children for Arrange, which measures them, lets Accommodate
 * fit the node around them and imposes an area on each. A child's new size makes its own layout
 * due in turn, and a fitted node's new size does so for a layout directly above.
 */
#include "engine/ui/Layout.h"

#include <algorithm>
#include <ranges>

#include "engine/ui/Text.h"
#include "engine/ui/WidgetFields.h"
#include "engine/ui/Widgets.h"

namespace velliora {
namespace {

// Sizes travel one level of nesting in each pass, down or up. Layouts that contradict each other would never rest.
constexpr int kMostPasses = 12;

float Gaps(int count, float gap) {
    return static_cast<float>(std::max(count - 1, 0)) * gap;
}

}  // namespace

REGISTER_WIDGET(Row);
REGISTER_WIDGET(Column);
REGISTER_WIDGET(Grid);

void Layout::Rebuild(Node* root) {
    const std::vector<Layout*> found = root->GetAllInChildren<Layout>();
    Settle({found.begin(), found.end()});
}

void Layout::Settle(const std::vector<Ref<Layout>>& layouts) {
    bool changed = true;
    for (int pass = 0; changed && pass < kMostPasses; ++pass) {
        changed = false;
        // The |= has no short cut, so each layout gets its turn even after another has changed.
        for (const Ref<Layout>& layout : layouts | std::views::reverse) changed |= layout->Refresh();
    }
}

void Layout::Bind(FieldReader& field) {
    field("gap", gap);
    field("fit", fit);
    ReadEdges(field, "padding", padding);
    ReadAnchor(field, "align", align);
}

void Layout::OnShown() {
    Widgets::Get().layouts.push_back(this);
}

void Layout::OnHidden() {
    std::erase(Widgets::Get().layouts, this);
}

bool Layout::Refresh() {
    if (!dirty && childrenVersion == node->ChildrenVersion() && arrangedSize == GetRect().Size()) return false;
    std::vector<Rect*> children;
    for (const Node* child : node->Children()) {
        Rect* rect = child->Get<Rect>();
        // Free children keep the place that their own fields give them.
        if (rect && child->IsActive() && !rect->free) children.push_back(rect);
    }
    Arrange(children);
    dirty = false;
    childrenVersion = node->ChildrenVersion();
    // Taken after Arrange, which may have resized this node: the size from before would make the
    // next pass run it again.
    arrangedSize = GetRect().Size();
    return true;
}

Area Layout::Inner() const {
    return GetRect().Bounds().Inset(padding);
}

Area Layout::Accommodate(Vec2 extent) {
    if (fit) {
        Rect& rect = GetRect();
        // The first fit remembers the Rect's own length as the minimum, because SetSize below
        // overwrites it.
        if (leastLength < 0) leastLength = rect.LengthIn(0, axis);
        Vec2 size = rect.Size();
        size[axis] = std::max(extent[axis] + padding[axis] + padding[axis + 2], leastLength);
        rect.SetSize(size);
    }
    const Vec2 corner = Inner().At(align) - extent * align;
    return {corner, corner + extent};
}

std::vector<Vec2> LineLayout::Measure(const std::vector<Rect*>& children) const {
    const Vec2 room = Inner().Size();
    const int across = 1 - axis;
    std::vector<Vec2> sizes(children.size());
    std::vector<float*> worded, flexible;
    // In a row 300 wide with gaps of 10, a child of 100 and two flexible ones leave 300 - 20 - 100
    // = 180, so 90 each.
    float left = room[axis] - Gaps(static_cast<int>(children.size()), gap[axis]);
    float words = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        const Rect& child = *children[i];
        float& length = sizes[i][axis];
        // Comes first, as a text in a column needs its width to work out its height.
        sizes[i][across] = child.LengthIn(room[across], across);
        if (!child.Stretches(axis)) {
            length = child.LengthIn(0, axis);
        } else if (const Text* text = child.node->Get<Text>()) {
            length = axis == 0 ? text->PreferredWidth() : text->PreferredHeight(sizes[i].x);
            words += length;
            worded.push_back(&length);
        } else {
            flexible.push_back(&length);
        }
        left -= length;
    }
    // A fitted node takes its length from the children, so there is nothing to share out and
    // flexible ones stay at 0.
    if (fit) return sizes;

    // Room to spare goes to the children without a size; what is lacking is taken from the texts, which shrink.
    for (float* length : flexible) *length = std::max(left, 0.0f) / static_cast<float>(flexible.size());
    // Texts 200 long in all, with 50 lacking, shrink to 1 - 50 / 200 = 0.75 of their length.
    if (left < 0 && words > 0) {
        for (float* length : worded) *length *= std::max(1 + left / words, 0.0f);
    }
    return sizes;
}

void LineLayout::Arrange(const std::vector<Rect*>& children) {
    const std::vector<Vec2> sizes = Measure(children);
    Vec2 extent = Inner().Size();
    extent[axis] = Gaps(static_cast<int>(sizes.size()), gap[axis]);
    for (const Vec2 size : sizes) extent[axis] += size[axis];

    const Area block = Accommodate(extent);
    float along = 0;
    for (std::size_t i = 0; i < children.size(); ++i) {
        Vec2 corner = block.At(align) - sizes[i] * align;
        // A row runs right from the block's left edge, a column down from its top, since y points
        // up.
        corner[axis] = axis == 0 ? block.min.x + along : block.max.y - along - sizes[i].y;
        children[i]->Impose({corner, corner + sizes[i]});
        along += sizes[i][axis] + gap[axis];
    }
}

void Grid::Bind(FieldReader& field) {
    Layout::Bind(field);
    field("columns", columns);
    field("cell", cell);
    if (columns < 1) field.Source().Fail("a grid needs a column");
}

Vec2 Grid::CellSize(int) const {
    // Three columns with gaps of 10 in a width of 320 get (320 - 20) / 3 = 100 each.
    const float width = cell.x > 0 ? cell.x : (Inner().Size().x - Gaps(columns, gap.x)) / static_cast<float>(columns);
    return {width, cell.y > 0 ? cell.y : width};
}

void Grid::Arrange(const std::vector<Rect*>& children) {
    const int count = static_cast<int>(children.size());
    // Rounds up: 7 children in 3 columns take (7 + 2) / 3 = 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 size = CellSize(count);
    const Area block = Accommodate(Vec2(columns, rows) * size + Vec2(Gaps(columns, gap.x), Gaps(rows, gap.y)));
    for (int i = 0; i < count; ++i) {
        // With 3 columns, child 4 lands in column 1, row 1. Taking off size.y turns the cell's top
        // left corner into its bottom left.
        const Vec2 corner = block.At({0, 1}) + Vec2(i % columns, -(i / columns)) * (size + gap) - Vec2(0, size.y);
        children[i]->Impose({corner, corner + size});
    }
}

}  // namespace velliora
