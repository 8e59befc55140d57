#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Rect.h"
#include "engine/ui/CanvasRenderMode.h"

namespace engine {

class RectTransform;

// Root of a UI tree. A root overlay canvas sizes its RectTransform to the screen divided by
// the scale factor (from a CanvasScaler on the same object, else 1) and centres it, so world
// space under it is screen pixels. Nested canvases only matter for hit order: with
// overrideSorting their sortingOrder replaces the parent's.
class Canvas : public Behaviour {
public:
    Canvas() = default;
    Canvas(const Canvas&) = default;

    RenderMode renderMode() const { return renderMode_; }
    void set_renderMode(RenderMode m) { renderMode_ = m; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int v) { sortingOrder_ = v; }
    bool overrideSorting() const { return overrideSorting_; }
    void set_overrideSorting(bool v) { overrideSorting_ = v; }
    float scaleFactor() const { return scaleFactor_; }
    // Used when the canvas has no CanvasScaler.
    void set_scaleFactor(float v) { scaleFactor_ = v > 0.f ? v : 1.f; }
    float referencePixelsPerUnit() const { return referencePixelsPerUnit_; }
    void set_referencePixelsPerUnit(float v) { referencePixelsPerUnit_ = v; }

    bool isRootCanvas() const;
    Canvas* rootCanvas() const;
    // The sorting order this canvas draws and hit-tests with.
    int effectiveSortingOrder() const;
    RectTransform* rectTransform() const;
    // Screen rectangle of a root canvas in pixels.
    Rect pixelRect() const;

    // Applies screen size and scale to a root canvas rectangle (the UI system does it every
    // frame before events and before layout).
    void UpdateRootRect();
    // Lays out every active canvas now (sizes, layout groups, fitters).
    static void ForceUpdateCanvases();

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    RenderMode renderMode_ = RenderMode::ScreenSpaceOverlay;
    int sortingOrder_ = 0;
    bool overrideSorting_ = false;
    float scaleFactor_ = 1.f;
    float referencePixelsPerUnit_ = 100.f;
};

}  // namespace engine
