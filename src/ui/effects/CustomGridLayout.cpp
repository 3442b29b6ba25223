/*
 * Sizes grid cells from the width left inside the grid, so that the columns and the gaps between
 * them fill it.
 */
#include "ui/effects/CustomGridLayout.h"

#include <algorithm>
#include <cmath>

#include "engine/scene/Scripting.h"
#include "engine/ui/Rect.h"
#include "engine/ui/WidgetFields.h"

namespace velliora {

REGISTER_WIDGET(CustomGridLayout);
REGISTER_WIDGET(CustomGridLayout_MatchHeigh);

void CustomGridLayout::OnCreate() {
    Grid::OnCreate();
    const Rect* parentRect = node->Parent()->Get<Rect>();
    if (parentRect && !GetRect().Stretches(0)) GetRect().SetWidth(parentRect->Size().x);
}

// An inner width of 320 with 3 columns and a gap of 10 leaves (320 - 20) / 3 = 100 for each.
float CustomGridLayout::ColumnWidth() const {
    const auto count = static_cast<float>(columns);
    return (Inner().Size().x - gap.x * (count - 1)) / count;
}

Vec2 CustomGridLayout::CellSize(int) const {
    return cell.x > 0 ? cell * (ColumnWidth() / cell.x) : Vec2(ColumnWidth());
}

// Seven children in 3 columns count as 2 full rows. With a height of 190 and a gap of 10, each row
// has room for 90, so columns of 100 give cells of 90. With no full row the height is not
// consulted.
Vec2 CustomGridLayout_MatchHeigh::CellSize(int childCount) const {
    const int wholeRows = childCount / columns;
    const auto fullRows = static_cast<float>(wholeRows);
    if (fullRows == 0) return Vec2(ColumnWidth());
    const float room = (GetRect().Size().y - gap.y * (fullRows - 1)) / fullRows;
    // It shrinks by whole units.
    return Vec2(std::max(0.0f, ColumnWidth() - std::ceil(std::max(0.0f, ColumnWidth() - room))));
}

}  // namespace velliora
