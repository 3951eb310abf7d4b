#pragma once

#include "platform/ui/UiElement.h"

namespace Platform {

// Places the active children of its object, except those that ignore the layout, and needs the room that they do.
class LayoutGroup : public UiElement {
public:
    float gap = 0;
    Insets padding;

    void Describe(UiNode& node) override { node.own.layout = this; }
    // Sets the size and the corner of each child along one axis.
    virtual void Arrange(const UiNode& node, Axis axis) const = 0;
};

// A row from left to right, or a column from top to bottom. When the children of a row are too wide for it, those that
// fit their content give way.
class StackLayout : public LayoutGroup {
public:
    explicit StackLayout(Axis along) : direction(along) {}

    Axis direction;
    Align justify = Align::Middle; // along it, when no child is flexible
    Align align = Align::Middle;   // across it
    bool stretch = false;          // children without a size of their own fill it across

    float Measure(const UiNode& node, Axis axis) override;
    void Arrange(const UiNode& node, Axis axis) const override;

private:
    void ArrangeAlong(const UiNode& node) const;
    void ArrangeAcross(const UiNode& node, Axis axis) const;
};

// Equal cells, row by row from the top. A child with a size of its own sits in the middle of its cell.
class GridLayout : public LayoutGroup {
public:
    explicit GridLayout(int columnCount) : columns(columnCount) {}

    int columns;

    float Measure(const UiNode& node, Axis axis) override;
    void Arrange(const UiNode& node, Axis axis) const override;

private:
    int Columns() const { return std::max(columns, 1); }
    float CellsAlong(const UiNode& node, Axis axis) const;
};

} // namespace Platform
