/*
 * Reports a grid's size to its parent layout and places the children in its cells. Both jobs
 * derive columns and rows from the constraint; SetLayout then works out the block of cells in use,
 * aligns it, and gives each child a cell by its index. With the flexible constraint the height
 * depends on the current width, so the width has to be settled before the height is asked for.
 */
#include "engine/ui/GridLayoutGroup.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/ui/RectTransform.h"

namespace Engine {
namespace {

// Rounds up: 7 over 3 gives 3. Testing the remainder, rather than adding b - 1 first, keeps a b of
// INT_MAX from overflowing.
int CeilDiv(int a, int b) { return b > 0 ? a / b + (a % b != 0 ? 1 : 0) : a; }

}  // namespace

int GridLayoutGroup::ColumnsFittingWidth() const {
    const float width = Size().x;
    // Cells that take up no width would make the division below meaningless, so there is no limit
    // on columns.
    if (cellSize_.x + spacing_.x <= 0.0f) return INT_MAX;
    // The last column needs no spacing after it, so one spacing is added to the width: 320 wide
    // with cells of 100 and spacing 10 is 330 / 110 = 3 columns. The 0.001 keeps a rounding error
    // from losing a column that fits exactly.
    return std::max(1, static_cast<int>(std::floor((width - padding_.Horizontal() + spacing_.x + 0.001f) /
                                                   (cellSize_.x + spacing_.x))));
}

float GridLayoutGroup::MinWidth() const {
    const int n = static_cast<int>(RectChildren().size());
    int columns = 1;
    if (constraint_ == GridConstraint::FixedColumnCount)
        columns = constraintCount_;
    else if (constraint_ == GridConstraint::FixedRowCount)
        columns = CeilDiv(n, std::max(1, constraintCount_));
    return padding_.Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
}

float GridLayoutGroup::PreferredWidth() const {
    const int n = static_cast<int>(RectChildren().size());
    // Without a constraint the grid asks for a roughly square shape: 7 children give 3 columns.
    int columns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    if (constraint_ == GridConstraint::FixedColumnCount)
        columns = constraintCount_;
    else if (constraint_ == GridConstraint::FixedRowCount)
        columns = CeilDiv(n, std::max(1, constraintCount_));
    return padding_.Horizontal() + (cellSize_.x + spacing_.x) * static_cast<float>(columns) - spacing_.x;
}

// Cells have a fixed size, so the height cannot shrink below the preferred one.
float GridLayoutGroup::MinHeight() const { return PreferredHeight(); }

float GridLayoutGroup::PreferredHeight() const {
    const int n = static_cast<int>(RectChildren().size());
    int rows;
    if (constraint_ == GridConstraint::FixedColumnCount)
        rows = CeilDiv(n, std::max(1, constraintCount_));
    else if (constraint_ == GridConstraint::FixedRowCount)
        rows = constraintCount_;
    else
        rows = CeilDiv(n, ColumnsFittingWidth());
    return padding_.Vertical() + (cellSize_.y + spacing_.y) * static_cast<float>(rows) - spacing_.y;
}

void GridLayoutGroup::SetLayout() {
    if (!GetRectTransform()) return;
    const auto children = RectChildren();
    const int n = static_cast<int>(children.size());
    const Vector2 size = Size();

    int columns, rows;
    if (constraint_ == GridConstraint::FixedColumnCount) {
        columns = std::max(1, constraintCount_);
        rows = CeilDiv(n, columns);
    } else if (constraint_ == GridConstraint::FixedRowCount) {
        rows = std::max(1, constraintCount_);
        columns = CeilDiv(n, rows);
    } else {
        columns = ColumnsFittingWidth();
        rows = cellSize_.y + spacing_.y <= 0.0f
                   ? INT_MAX
                   : std::max(1, static_cast<int>(std::floor((size.y - padding_.Vertical() + spacing_.y + 0.001f) /
                                                             (cellSize_.y + spacing_.y))));
    }

    // Relies on the order of GridCorner: odd values are the right corners, and values from 2 up
    // are the lower ones.
    const int cornerX = static_cast<int>(startCorner_) % 2;
    const int cornerY = static_cast<int>(startCorner_) / 2;
    int perMainAxis, usedX, usedY;
    if (startAxis_ == GridAxis::Horizontal) {
        perMainAxis = columns;
        usedX = std::clamp(columns, 1, std::max(1, n));
        // Counts the rows really filled, since alignment works on that block. With 4 children and
        // a fixed row count of 3 there are 2 columns, and filling row by row uses 2 rows, not 3.
        usedY = std::clamp(rows, 1, std::max(1, CeilDiv(n, perMainAxis)));
    } else {
        perMainAxis = rows;
        usedY = std::clamp(rows, 1, std::max(1, n));
        usedX = std::clamp(columns, 1, std::max(1, CeilDiv(n, perMainAxis)));
    }
    const float requiredX = static_cast<float>(usedX) * cellSize_.x + static_cast<float>(usedX - 1) * spacing_.x;
    const float requiredY = static_cast<float>(usedY) * cellSize_.y + static_cast<float>(usedY - 1) * spacing_.y;
    const float startX = StartOffset(0, requiredX);
    const float startY = StartOffset(1, requiredY);

    for (int i = 0; i < n; ++i) {
        int x, y;
        if (startAxis_ == GridAxis::Horizontal) {
            x = i % perMainAxis;
            y = i / perMainAxis;
        } else {
            x = i / perMainAxis;
            y = i % perMainAxis;
        }
        // Mirrors within the used block, so with 3 columns in use the first child lands in column
        // 2.
        if (cornerX == 1) x = usedX - 1 - x;
        if (cornerY == 1) y = usedY - 1 - y;
        RectTransform& child = *children[static_cast<std::size_t>(i)];
        SetChildAlongAxis(child, 0, startX + (cellSize_.x + spacing_.x) * static_cast<float>(x), cellSize_.x);
        SetChildAlongAxis(child, 1, startY + (cellSize_.y + spacing_.y) * static_cast<float>(y), cellSize_.y);
    }
}

}  // namespace Engine
