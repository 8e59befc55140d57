/*
 * Computes the size a grid of equal cells asks for, then places the children in it. The horizontal
 * steps settle column counts and cell sizes; the vertical steps derive rows from the resulting
 * width. All positions, on both axes, are written in SetLayoutVertical, once width and height can
 * both be read.
 */
#include "engine/ui/GridLayoutGroup.h"

#include "engine/ui/RectTransform.h"

#include <algorithm>
#include <climits>
#include <cmath>

namespace engine {

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int n = static_cast<int>(rectChildren().size());
    int minColumns, preferredColumns;
    if (constraint_ == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = constraintCount_;
    } else if (constraint_ == Constraint::FixedRowCount) {
        // The small subtraction stops a quotient a hair above a whole number from adding a column:
        // 6 children in 2 rows give ceil(2.999) = 3, and 7 give ceil(3.499) = 4.
        minColumns = preferredColumns = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else {
        // A flexible grid can shrink to one column but prefers a roughly square shape: 5 children
        // ask for ceil(2.24) = 3 columns.
        minColumns = 1;
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(n))));
    }
    float pad = static_cast<float>(padding_.horizontal());
    // Each column brings one spacing, and the last one is taken off again: 3 columns of 100 with
    // spacing 10 need 330 - 10 = 320, plus padding.
    SetLayoutInputForAxis(pad + (cellSize_.x + spacing_.x) * minColumns - spacing_.x,
                          pad + (cellSize_.x + spacing_.x) * preferredColumns - spacing_.x, -1.f, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int n = static_cast<int>(rectChildren().size());
    int minRows;
    if (constraint_ == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(constraintCount_) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        minRows = constraintCount_;
    } else {
        // Reads the group's actual width, so its horizontal layout has to be applied before this
        // runs.
        float width = rectTransform()->rect().width;
        // One spacing is added because n columns have only n - 1 gaps; the 0.001 keeps an exact
        // fit from rounding down. Width 320 without padding, cells of 100 and spacing 10 give
        // 330.001 / 110, so 3 columns.
        int cellCountX = std::max(1, static_cast<int>(std::floor((width - padding_.horizontal() + spacing_.x + 0.001f) /
                                                                 (cellSize_.x + spacing_.x))));
        minRows = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX)));
    }
    float pad = static_cast<float>(padding_.vertical());
    float h = pad + (cellSize_.y + spacing_.y) * minRows - spacing_.y;
    SetLayoutInputForAxis(h, h, -1.f, 1);
}

void GridLayoutGroup::SetLayoutHorizontal() {
    for (RectTransform* c : rectChildren()) {
        c->set_anchorMin(Vector2(0.f, 1.f));
        c->set_anchorMax(Vector2(0.f, 1.f));
        c->set_sizeDelta(cellSize_);
    }
}

void GridLayoutGroup::SetLayoutVertical() {
    const auto& children = rectChildren();
    int n = static_cast<int>(children.size());
    if (n == 0) return;
    Rect r = rectTransform()->rect();
    int cellCountX = 1, cellCountY = 1;
    if (constraint_ == Constraint::FixedColumnCount) {
        cellCountX = constraintCount_;
        cellCountY = static_cast<int>(std::ceil(n / static_cast<float>(cellCountX) - 0.001f));
    } else if (constraint_ == Constraint::FixedRowCount) {
        cellCountY = constraintCount_;
        cellCountX = static_cast<int>(std::ceil(n / static_cast<float>(cellCountY) - 0.001f));
    } else {
        // A cell plus spacing of zero or less cannot be used as a divisor, so the count becomes
        // unlimited and is clamped to the number of children below.
        cellCountX =
            cellSize_.x + spacing_.x <= 0.f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((r.width - padding_.horizontal() + spacing_.x + 0.001f) /
                                                          (cellSize_.x + spacing_.x))));
        cellCountY =
            cellSize_.y + spacing_.y <= 0.f
                ? INT_MAX
                : std::max(1, static_cast<int>(std::floor((r.height - padding_.vertical() + spacing_.y + 0.001f) /
                                                          (cellSize_.y + spacing_.y))));
    }
    // Splits the corner value into a right bit and a lower bit: LowerLeft (2) gives cornerX 0 and
    // cornerY 1.
    int cornerX = static_cast<int>(startCorner_) % 2;
    int cornerY = static_cast<int>(startCorner_) / 2;
    int perMain, actualX, actualY;
    if (startAxis_ == Axis::Horizontal) {
        perMain = std::max(1, cellCountX);
        // Counts no more cells than the children need, so alignment works on the used block: 2
        // children where 5 columns fit are aligned as 2 columns.
        actualX = std::clamp(cellCountX, 1, n);
        actualY = std::clamp(cellCountY, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    } else {
        perMain = std::max(1, cellCountY);
        actualY = std::clamp(cellCountY, 1, n);
        actualX = std::clamp(cellCountX, 1, static_cast<int>(std::ceil(n / static_cast<float>(perMain))));
    }
    Vector2 required(actualX * cellSize_.x + (actualX - 1) * spacing_.x,
                     actualY * cellSize_.y + (actualY - 1) * spacing_.y);
    Vector2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis_ == Axis::Horizontal) {
            px = i % perMain;
            py = i / perMain;
        } else {
            px = i / perMain;
            py = i % perMain;
        }
        // Mirrors the index within the used block; with 3 columns, column 0 becomes column 2.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform* c = children[static_cast<size_t>(i)];
        SetChildAlongAxis(c, 0, start.x + (cellSize_.x + spacing_.x) * px, cellSize_.x);
        SetChildAlongAxis(c, 1, start.y + (cellSize_.y + spacing_.y) * py, cellSize_.y);
    }
}

}  // namespace engine
