/*
 * Turns pointer, selection and interactability changes into one visual state. Event handlers
 * record a flag and then call EvaluateAndTransition, which computes the state from all the flags
 * and hands it to the virtual DoStateTransition. Update polls for interactability changes that
 * arrive without an event. Disabling the component bypasses the computation and shows the normal
 * look directly.
 */
#include "engine/ui/Selectable.h"

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"

namespace engine {

void Selectable::Awake() {
    // A graphic assigned beforehand is kept; otherwise one is looked up on the same object.
    if (!targetGraphic_.Get()) targetGraphic_ = gameObject()->GetComponent<Graphic>();
}

void Selectable::OnEnable() {
    lastInteractable_ = IsInteractable();
    // Instant, so a widget that has just been enabled shows its state without a fade.
    EvaluateAndTransition(true);
}

void Selectable::OnDisable() {
    pointerDown_ = false;
    pointerInside_ = false;
    // Passes Normal directly because selected_ is not cleared here, and ComputeState could still
    // choose Selected or Disabled.
    DoStateTransition(SelectionState::Normal, true);
}

void Selectable::Update() {
    // Canvas groups above may change at any time; follow them.
    bool now = IsInteractable();
    if (now != lastInteractable_) {
        lastInteractable_ = now;
        EvaluateAndTransition(false);
    }
}

void Selectable::set_interactable(bool v) {
    if (interactable_ == v) return;
    interactable_ = v;
    if (!v) {
        // Gives up the selection only if this object holds it. The flag is already false here, so
        // a transition run during the deselection computes Disabled.
        if (EventSystem* es = EventSystem::current(); es && es->currentSelectedGameObject() == gameObject())
            es->SetSelectedGameObject(nullptr);
    }
    // Recording the result here keeps the next Update from seeing the same change and running a
    // second transition.
    lastInteractable_ = IsInteractable();
    EvaluateAndTransition(false);
}

void Selectable::set_colors(const ColorBlock& c) {
    colors_ = c;
    EvaluateAndTransition(true);
}

void Selectable::set_targetGraphic(Graphic* g) {
    targetGraphic_ = g;
    EvaluateAndTransition(true);
}

Image* Selectable::image() const {
    return dynamic_cast<Image*>(targetGraphic_.Get());
}

bool Selectable::IsInteractable() const {
    return interactable_ && CanvasGroup::GroupsAllowInteraction(gameObject());
}

// The pointer flags are tested first: the groups above are walked only for a button the pointer is on, and
// buttons are asked every frame.
bool Selectable::IsPressed() const {
    return pointerDown_ && isActiveAndEnabled() && IsInteractable();
}

bool Selectable::IsHighlighted() const {
    // Does not look at selected_, so this can be true while ComputeState reports Selected.
    return pointerInside_ && !pointerDown_ && isActiveAndEnabled() && IsInteractable();
}

Selectable::SelectionState Selectable::ComputeState() const {
    // The order of the tests is the priority: a selected widget under the pointer is Selected, and
    // becomes Pressed while held down.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (pointerDown_) return SelectionState::Pressed;
    if (selected_) return SelectionState::Selected;
    if (pointerInside_) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::EvaluateAndTransition(bool instant) {
    // Setters may run before the component is attached or enabled; their values are stored and
    // OnEnable applies them.
    if (!gameObject() || !isActiveAndEnabled()) return;
    state_ = ComputeState();
    DoStateTransition(state_, instant);
}

Color Selectable::StateColor(SelectionState s) const {
    switch (s) {
        case SelectionState::Normal:
            return colors_.normalColor;
        case SelectionState::Highlighted:
            return colors_.highlightedColor;
        case SelectionState::Pressed:
            return colors_.pressedColor;
        case SelectionState::Selected:
            return colors_.selectedColor;
        case SelectionState::Disabled:
            return colors_.disabledColor;
    }
    // Reached only by a value outside the enumeration.
    return Color::white();
}

void Selectable::DoStateTransition(SelectionState state, bool instant) {
    switch (transition_) {
        case Transition::ColorTint: {
            Graphic* g = targetGraphic_.Get();
            if (!g) return;
            Color c = StateColor(state);
            // The multiplier scales alpha as well: alpha 0.5 with a multiplier of 2 gives 1.
            Color m(c.r * colors_.colorMultiplier, c.g * colors_.colorMultiplier, c.b * colors_.colorMultiplier,
                    c.a * colors_.colorMultiplier);
            g->CrossFadeColor(m, instant ? 0.f : colors_.fadeDuration, true, true);
            break;
        }
        case Transition::SpriteSwap: {
            Image* img = image();
            if (!img) return;
            // Stays null for Normal, so going back to that state passes a null override.
            std::shared_ptr<Sprite> s;
            if (state == SelectionState::Highlighted)
                s = spriteState_.highlightedSprite;
            else if (state == SelectionState::Pressed)
                s = spriteState_.pressedSprite;
            else if (state == SelectionState::Selected)
                s = spriteState_.selectedSprite;
            else if (state == SelectionState::Disabled)
                s = spriteState_.disabledSprite;
            img->set_overrideSprite(s);
            break;
        }
        case Transition::None:
        case Transition::Animation:
            break;
    }
}

void Selectable::Select() {
    // Only makes the request; selected_ changes in OnSelect, not here.
    if (EventSystem* es = EventSystem::current()) es->SetSelectedGameObject(gameObject());
}

void Selectable::OnPointerDown(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    if (IsInteractable()) Select();
    // Recorded even when not interactable. ComputeState still gives Disabled, but a widget that
    // becomes interactable while held then shows Pressed.
    pointerDown_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerUp(PointerEventData& e) {
    if (e.button != PointerEventData::InputButton::Left) return;
    pointerDown_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerEnter(PointerEventData&) {
    pointerInside_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnPointerExit(PointerEventData&) {
    pointerInside_ = false;
    EvaluateAndTransition(false);
}

void Selectable::OnSelect() {
    selected_ = true;
    EvaluateAndTransition(false);
}

void Selectable::OnDeselect() {
    selected_ = false;
    EvaluateAndTransition(false);
}

}  // namespace engine
