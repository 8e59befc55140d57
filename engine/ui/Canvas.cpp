/*
 * Fits root canvases to the screen and answers where a canvas stands among nested ones. Enabling
 * registers the canvas with the UI system and sizes it at once, and disabling unregisters it.
 * Whether a canvas is a root is worked out from its enabled ancestors on each call, so it can
 * change when a parent is toggled or the object is moved.
 */
#include "engine/ui/Canvas.h"

#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/core/Transform.h"
#include "engine/ui/CanvasScaler.h"
#include "engine/ui/LayoutRebuilder.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace engine {

bool Canvas::isRootCanvas() const {
    Transform* t = transform();
    if (!t || !t->parent()) return true;
    // The search starts at the parent so that this canvas does not count as its own ancestor.
    for (Canvas* c : t->parent()->gameObject()->GetComponentsInParent<Canvas>(false))
        if (c->enabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* root = const_cast<Canvas*>(this);
    Transform* t = transform();
    // Keeps overwriting the result on the way up, so the topmost enabled canvas wins, not the
    // nearest.
    for (Transform* p = t ? t->parent() : nullptr; p; p = p->parent())
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) root = c;
    return root;
}

// A nested canvas without an override takes the order of the nearest enabled canvas above, which
// may itself inherit. Under a root of order 5, a nested order of 9 yields 5, or 9 with
// overrideSorting. A null transform counts as root, so the walk below has a transform to start
// from.
int Canvas::effectiveSortingOrder() const {
    if (isRootCanvas() || overrideSorting_) return sortingOrder_;
    Transform* t = transform();
    for (Transform* p = t->parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject()->GetComponent<Canvas>(); c && c->enabled()) return c->effectiveSortingOrder();
    return sortingOrder_;
}

RectTransform* Canvas::rectTransform() const {
    GameObject* go = gameObject();
    return go ? go->GetComponent<RectTransform>() : nullptr;
}

Rect Canvas::pixelRect() const {
    return Rect(0.f, 0.f, static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
}

void Canvas::UpdateRootRect() {
    if (!isRootCanvas() || renderMode_ == RenderMode::WorldSpace) return;
    RectTransform* rt = rectTransform();
    if (!rt) return;
    Vector2 screen(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (CanvasScaler* scaler = gameObject()->GetComponent<CanvasScaler>(); scaler && scaler->enabled())
        scaleFactor_ = scaler->ComputeScaleFactor(screen, Screen::dpi());
    // The size below is divided by this factor, so it must be positive by now.
    if (scaleFactor_ <= 0.f) scaleFactor_ = 1.f;
    Transform* t = transform();
    rt->set_anchorMin(Vector2(0.f));
    rt->set_anchorMax(Vector2(0.f));
    rt->set_pivot(Vector2(0.5f));
    // On a 1920x1080 screen with factor 2 the rectangle is 960x540 units, centred at (960, 540)
    // and scaled by 2, so it covers the screen exactly.
    rt->set_sizeDelta(screen / scaleFactor_);
    Vector3 pos(screen * 0.5f, 0.f);
    if (t->position() != pos) t->set_position(pos);
    Vector3 scale(scaleFactor_);
    if (t->localScale() != scale) t->set_localScale(scale);
    if (t->localRotation() != Quaternion(1.f, 0.f, 0.f, 0.f)) t->set_localRotation(Quaternion(1.f, 0.f, 0.f, 0.f));
}

void Canvas::ForceUpdateCanvases() {
    if (UiSystem* ui = UiSystem::Current()) ui->UpdateCanvases();
}

void Canvas::Awake() {
    if (!gameObject()->GetComponent<RectTransform>()) gameObject()->AddComponent<RectTransform>();
}

void Canvas::OnEnable() {
    if (UiSystem* ui = UiSystem::Current()) {
        ui->RegisterCanvas(this);
        UpdateRootRect();
    }
}

void Canvas::OnDisable() {
    if (UiSystem* ui = UiSystem::Find()) ui->UnregisterCanvas(this);
}

}  // namespace engine
