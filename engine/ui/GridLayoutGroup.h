/*
 * Holds the grid's settings and declares the four layout steps that read them. Setters only store
 * their value, so a change shows in the children when the layout steps next run. The fixed count
 * matters only under the two fixed constraints; Flexible works from the rectangle instead.
 */
#pragma once

#include "engine/ui/LayoutGroup.h"

namespace engine {

// Children in a grid of equal cells, filled from startCorner along startAxis; the column or
// row count is fixed by the constraint or follows the width (Flexible).
class GridLayoutGroup : public LayoutGroup {
public:
    // The numeric values are used in arithmetic: value % 2 selects the right side and value / 2
    // the lower side, so they must keep this order.
    enum class Corner { UpperLeft = 0, UpperRight = 1, LowerLeft = 2, LowerRight = 3 };
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Constraint { Flexible = 0, FixedColumnCount = 1, FixedRowCount = 2 };

    GridLayoutGroup() = default;
    GridLayoutGroup(const GridLayoutGroup&) = default;

    Vector2 cellSize() const { return cellSize_; }
    void set_cellSize(Vector2 v) { cellSize_ = v; }
    Vector2 spacing() const { return spacing_; }
    void set_spacing(Vector2 v) { spacing_ = v; }
    Corner startCorner() const { return startCorner_; }
    void set_startCorner(Corner c) { startCorner_ = c; }
    Axis startAxis() const { return startAxis_; }
    void set_startAxis(Axis a) { startAxis_ = a; }
    Constraint constraint() const { return constraint_; }
    void set_constraint(Constraint c) { constraint_ = c; }
    int constraintCount() const { return constraintCount_; }
    // Kept at 1 or more because the layout code divides by it.
    void set_constraintCount(int n) { constraintCount_ = n < 1 ? 1 : n; }

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

private:
    Vector2 cellSize_{100.f, 100.f};
    Vector2 spacing_{0.f};
    Corner startCorner_ = Corner::UpperLeft;
    Axis startAxis_ = Axis::Horizontal;
    Constraint constraint_ = Constraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace engine
