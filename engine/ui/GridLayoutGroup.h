#pragma once

#include "engine/math/Vector2.h"
#include "engine/ui/LayoutGroup.h"

namespace Engine {

enum class GridCorner { UpperLeft, UpperRight, LowerLeft, LowerRight };
enum class GridAxis { Horizontal, Vertical };
enum class GridConstraint {
    // As many columns as fit the width.
    Flexible,
    FixedColumnCount,
    FixedRowCount,
};

// Children in cells of one size, filled row by row (or column by column) from a corner. The
// group sets every child's size to cellSize. The block of used cells is placed in the inner
// rectangle by childAlignment.
class GridLayoutGroup : public LayoutGroup {
public:
    GridCorner StartCorner() const { return startCorner_; }
    void SetStartCorner(GridCorner corner) { startCorner_ = corner; }
    // Horizontal: a row is filled before the next one starts.
    GridAxis StartAxis() const { return startAxis_; }
    void SetStartAxis(GridAxis axis) { startAxis_ = axis; }
    Vector2 CellSize() const { return cellSize_; }
    void SetCellSize(Vector2 size) { cellSize_ = size; }
    Vector2 Spacing() const { return spacing_; }
    void SetSpacing(Vector2 spacing) { spacing_ = spacing; }
    GridConstraint Constraint() const { return constraint_; }
    void SetConstraint(GridConstraint constraint) { constraint_ = constraint; }
    int ConstraintCount() const { return constraintCount_; }
    void SetConstraintCount(int count) { constraintCount_ = count; }

    void SetLayout() override;

    float MinWidth() const override;
    float PreferredWidth() const override;
    float MinHeight() const override;
    float PreferredHeight() const override;

private:
    int ColumnsFittingWidth() const;

    GridCorner startCorner_ = GridCorner::UpperLeft;
    GridAxis startAxis_ = GridAxis::Horizontal;
    Vector2 cellSize_{100.0f, 100.0f};
    Vector2 spacing_{};
    GridConstraint constraint_ = GridConstraint::Flexible;
    int constraintCount_ = 2;
};

}  // namespace Engine
