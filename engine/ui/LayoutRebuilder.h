#pragma once

namespace engine {

class RectTransform;

// Runs layout over a subtree: sizes are gathered bottom-up and applied top-down, width
// first, then height (so heights may depend on widths). Canvases run it every frame before
// events and before drawing; code that needs sizes at once calls it directly.
class LayoutRebuilder {
public:
    static void ForceRebuildLayoutImmediate(RectTransform* root);
    // Layout runs every frame, so marking only asks for the next pass (kept for callers).
    static void MarkLayoutForRebuild(RectTransform*) {}
};

}  // namespace engine
