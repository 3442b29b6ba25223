#pragma once

#include <vector>

#include "engine/ui/Area.h"
#include "engine/ui/Widget.h"

namespace velliora {

/// Places its node's shown children. It runs by itself at the end of a frame in which they, or its size, changed.
class Layout : public Widget {
public:
    /// Runs the layouts in a subtree now, for code that needs the result within this frame.
    static void Rebuild(Node* root);

    Vec2 gap{0};
    Vec4 padding{0};  ///< Left, top, right, bottom.

    void Invalidate() { dirty = true; }
    /// Runs those of the layouts that are due, until none is.
    static void Settle(const std::vector<Ref<Layout>>& layouts);

    void Bind(FieldReader& field) override;
    void OnShown() override;
    void OnHidden() override;

protected:
    /// `mainAxis` is the one along which it can fit its children: 0 is x.
    Layout(int mainAxis, Vec2 align) : axis(mainAxis), align(align) {}

    virtual void Arrange(const std::vector<Rect*>& children) = 0;
    /// What is inside the padding.
    Area Inner() const;
    /// Fits the Rect to children that take up `extent`, if it should, and returns where they go.
    Area Accommodate(Vec2 extent);

    const int axis;
    Vec2 align;
    bool fit = false;

private:
    /// Runs it if anything changed, and tells whether it did.
    bool Refresh();

    bool dirty = true;
    float leastLength = -1;
    unsigned childrenVersion = 0;
    Vec2 arrangedSize{0};
};

/// Children one after another: what `Row` and `Column` share.
class LineLayout : public Layout {
protected:
    using Layout::Layout;
    void Arrange(const std::vector<Rect*>& children) override;

private:
    std::vector<Vec2> Measure(const std::vector<Rect*>& children) const;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(0, {0.5f, 0.5f}) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(1, {0.5f, 1}) {}
};

/// Children in equal cells, row by row.
class Grid : public Layout {
public:
    Grid() : Layout(1, {0.5f, 1}) {}

    int columns = 1;
    Vec2 cell{0};

    void Bind(FieldReader& field) override;

protected:
    /// `cell`, with a width of 0 shared out and a height of 0 made square.
    virtual Vec2 CellSize(int childCount) const;
    void Arrange(const std::vector<Rect*>& children) override;
};

}  // namespace velliora
