#pragma once

namespace engine {

// Padding inside a layout group, in UI units.
struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    RectOffset() = default;
    RectOffset(int l, int r, int t, int b) : left(l), right(r), top(t), bottom(b) {}
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
};

}  // namespace engine
