#pragma once

#include "engine/ui/Layout.h"

namespace velliora {

/// A grid as wide as its parent, whose cells grow or shrink in proportion until the columns fill that width.
class CustomGridLayout : public Grid {
public:
    void OnCreate() override;

protected:
    Vec2 CellSize(int childCount) const override;
    float ColumnWidth() const;
};

/// The same with square cells, which also shrink until every full row fits the height.
class CustomGridLayout_MatchHeigh : public CustomGridLayout {
protected:
    Vec2 CellSize(int childCount) const override;
};

}  // namespace velliora
