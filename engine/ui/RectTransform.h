#pragma once

#include "engine/core/Component.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Rect.h"

#include <array>
#include <string>

namespace engine {

// The rectangle of a UI object, kept beside the object's Transform.
//
// Anchors (0..1 of the parent rectangle), pivot (0..1 of this rectangle) and sizeDelta are
// stored here; the position is the Transform's localPosition, so moving the Transform moves
// the rectangle and anchoredPosition is read back from it: the offset of the pivot from the
// anchor reference point (the anchors blended by the pivot). Changing anchors, pivot or size,
// here or on an ancestor, keeps every anchoredPosition below, as a parent resize would.
// A rectangle whose parent has no RectTransform measures against an empty parent rectangle.
class RectTransform : public Component {
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    RectTransform() = default;
    RectTransform(const RectTransform&) = default;

    // A new UI object with a RectTransform, placed under `parent` keeping its local pose.
    static RectTransform* Create(std::string name, Transform* parent = nullptr);
    static RectTransform* Create(std::string name, RectTransform* parent);

    Vector2 anchorMin() const { return anchorMin_; }
    void set_anchorMin(Vector2 v);
    Vector2 anchorMax() const { return anchorMax_; }
    void set_anchorMax(Vector2 v);
    Vector2 pivot() const { return pivot_; }
    void set_pivot(Vector2 v);
    Vector2 sizeDelta() const { return sizeDelta_; }
    void set_sizeDelta(Vector2 v);
    Vector2 anchoredPosition() const;
    void set_anchoredPosition(Vector2 v);
    Vector3 anchoredPosition3D() const;
    void set_anchoredPosition3D(Vector3 v);
    // Lower-left and upper-right corners relative to their anchors.
    Vector2 offsetMin() const;
    void set_offsetMin(Vector2 v);
    Vector2 offsetMax() const;
    void set_offsetMax(Vector2 v);

    // In local space: pivot at the origin.
    Rect rect() const;
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    // Bottom-left, top-left, top-right, bottom-right.
    std::array<Vector3, 4> GetLocalCorners() const;
    std::array<Vector3, 4> GetWorldCorners() const;
    void GetWorldCorners(Vector3 (&corners)[4]) const;

    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors both ends on one parent edge and sets position and size from it.
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);

    // Sibling order shortcuts (the order also decides drawing and hit order).
    void SetAsFirstSibling();
    void SetAsLastSibling();
    void SetSiblingIndex(int index);
    int GetSiblingIndex() const;

    // Set on every change of the rectangle's shape; layout and canvases clear it.
    bool rectChanged() const { return rectChanged_; }
    void set_rectChanged(bool v) { rectChanged_ = v; }

private:
    template <class F>
    void ChangeShape(F&& mutate);
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 sizeDelta_{100.f, 100.f};
    bool rectChanged_ = true;
};

}  // namespace engine
