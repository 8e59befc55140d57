/*
 * Holds the settings and running state of a scroll view and declares the hooks through which
 * pointer, layout and frame events reach it. Setters for plain settings store their argument
 * unchecked and move nothing themselves. The single-axis position setters go through one virtual
 * method, so a derived class can intercept both there. The current view and content boxes are a
 * cache open to const methods, kept apart from a second pair of boxes and a position. Velocity is
 * open to callers, who may read, replace or zero it between frames.
 */
#pragma once

#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/ILayoutController.h"

namespace engine {

class RectTransform;
class Scrollbar;

// A viewport over a larger content rectangle moved by dragging, with inertia after release
// (velocity decays by decelerationRate per second), elastic or clamped edges, normalized
// positions (0 = left/bottom, 1 = right/top) and optional scrollbars. Motion after release
// runs in LateUpdate on real (unscaled) time. Derive from it to change the drag or the late
// step; call the base versions.
class ScrollRect : public MonoBehaviour,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler,
                   public IScrollHandler,
                   public ILayoutController {
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    ScrollRect() = default;
    // Copies member by member, running state included: a copy taken during a drag starts with
    // dragging_ true and the same velocity_.
    ScrollRect(const ScrollRect&) = default;

    Event<Vector2> onValueChanged;

    RectTransform* content() const { return content_.Get(); }
    // Swaps the reference only. Velocity, the drag start position and both pairs of boxes keep the
    // values they had for the former content.
    void set_content(RectTransform* c) { content_ = c; }
    // The rectangle the content is seen through; the scroll view's own when not set.
    RectTransform* viewport() const;
    void set_viewport(RectTransform* v) { viewport_ = v; }
    bool horizontal() const { return horizontal_; }
    void set_horizontal(bool v) { horizontal_ = v; }
    bool vertical() const { return vertical_; }
    void set_vertical(bool v) { vertical_ = v; }
    MovementType movementType() const { return movementType_; }
    void set_movementType(MovementType m) { movementType_ = m; }
    float elasticity() const { return elasticity_; }
    void set_elasticity(float v) { elasticity_ = v; }
    bool inertia() const { return inertia_; }
    void set_inertia(bool v) { inertia_ = v; }
    float decelerationRate() const { return decelerationRate_; }
    void set_decelerationRate(float v) { decelerationRate_ = v; }
    float scrollSensitivity() const { return scrollSensitivity_; }
    void set_scrollSensitivity(float v) { scrollSensitivity_ = v; }
    Vector2 velocity() const { return velocity_; }
    // Replaces the current velocity rather than adding to it.
    void set_velocity(Vector2 v) { velocity_ = v; }
    Scrollbar* horizontalScrollbar() const { return hScrollbar_.Get(); }
    void set_horizontalScrollbar(Scrollbar* s);
    Scrollbar* verticalScrollbar() const { return vScrollbar_.Get(); }
    void set_verticalScrollbar(Scrollbar* s);

    Vector2 normalizedPosition() const { return Vector2(horizontalNormalizedPosition(), verticalNormalizedPosition()); }
    void set_normalizedPosition(Vector2 v);
    float horizontalNormalizedPosition() const;
    // Axis 0 is horizontal and 1 is vertical, matching the component index of Vector2. The value
    // is passed on unclamped, so 1.5 reaches SetNormalizedPosition as 1.5.
    void set_horizontalNormalizedPosition(float v) { SetNormalizedPosition(v, 0); }
    float verticalNormalizedPosition() const;
    void set_verticalNormalizedPosition(float v) { SetNormalizedPosition(v, 1); }
    // Clears the velocity alone; the content stays where it is and a running drag is not ended.
    void StopMovement() { velocity_ = Vector2(0.f); }
    bool isDragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void OnScroll(PointerEventData& e) override;
    void SetLayoutHorizontal() override;
    void SetLayoutVertical() override;

    void LateUpdate() override;
    void OnEnable() override;
    void OnDisable() override;

protected:
    // Moves the content (axes that do not scroll keep their position).
    virtual void SetContentAnchoredPosition(Vector2 position);
    virtual void SetNormalizedPosition(float value, int axis);
    // Being const, it can write only the mutable members, viewBounds_ and contentBounds_.
    void UpdateBounds() const;
    Vector2 CalculateOffset(Vector2 delta) const;
    // Static, so the result depends on the two arguments and not on the state of the scroll view.
    static float RubberDelta(float overStretching, float viewSize);
    // Where the content was when the running drag began.
    Vector2 contentStartPosition() const { return contentStartPosition_; }
    void set_contentStartPosition(Vector2 v) { contentStartPosition_ = v; }

    // A box given by its two corners; the default is an empty box at the origin. Nothing orders
    // the corners, so size() goes negative on an axis where max is below min. Equality compares
    // the floats exactly, without a tolerance.
    struct Bounds {
        Vector2 min{0.f}, max{0.f};
        Vector2 size() const { return max - min; }
        bool operator==(const Bounds&) const = default;
    };
    // Refers to the cached box itself, so a held reference shows later updates; copy it to keep a
    // value.
    const Bounds& viewBounds() const { return viewBounds_; }
    const Bounds& contentBounds() const { return contentBounds_; }

private:
    void UpdateScrollbars(Vector2 offset);
    void UpdatePrevData();

    Ref<RectTransform> content_;
    Ref<RectTransform> viewport_;
    Ref<Scrollbar> hScrollbar_, vScrollbar_;
    bool horizontal_ = true;
    bool vertical_ = true;
    MovementType movementType_ = MovementType::Elastic;
    float elasticity_ = 0.1f;
    bool inertia_ = true;
    float decelerationRate_ = 0.135f;
    float scrollSensitivity_ = 1.f;
    Vector2 velocity_{0.f};
    bool dragging_ = false;
    Vector2 pointerStartLocalCursor_{0.f};
    Vector2 contentStartPosition_{0.f};
    mutable Bounds viewBounds_, contentBounds_;
    // Not mutable, unlike the pair above, so a const refresh of the current boxes leaves these
    // untouched for comparison.
    Bounds prevViewBounds_, prevContentBounds_;
    Vector2 prevPosition_{0.f};
    bool hasPrev_ = false;
};

}  // namespace engine
