#pragma once

#include "engine/ui/Graphic.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/ColorBlock.h"
#include "engine/ui/EventInterfaces.h"
#include "engine/ui/SpriteState.h"

namespace engine {

class Graphic;
class Image;

// Base of the interactive widgets: interactable flag (combined with the canvas groups
// above), the state machine normal / highlighted / pressed / selected / disabled, and the
// state transition (colour tint of targetGraphic by default). Subclasses that tint in their
// own way override DoStateTransition; handlers that add behaviour call the base first.
class Selectable : public MonoBehaviour,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
public:
    enum class Transition { None, ColorTint, SpriteSwap, Animation };
    enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

    Selectable() = default;
    Selectable(const Selectable&) = default;

    bool interactable() const { return interactable_; }
    void set_interactable(bool v);
    Transition transition() const { return transition_; }
    void set_transition(Transition t) { transition_ = t; }
    const ColorBlock& colors() const { return colors_; }
    void set_colors(const ColorBlock& c);
    const SpriteState& spriteState() const { return spriteState_; }
    void set_spriteState(const SpriteState& s) { spriteState_ = s; }
    Graphic* targetGraphic() const { return targetGraphic_.Get(); }
    void set_targetGraphic(Graphic* g);
    // targetGraphic as an Image, or null.
    Image* image() const;

    // interactable and every canvas group above allows interaction.
    bool IsInteractable() const;
    bool IsPressed() const;
    bool IsHighlighted() const;
    SelectionState currentSelectionState() const { return state_; }
    void Select();

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerUp(PointerEventData& e) override;
    void OnPointerEnter(PointerEventData& e) override;
    void OnPointerExit(PointerEventData& e) override;
    void OnSelect() override;
    void OnDeselect() override;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

protected:
    virtual void DoStateTransition(SelectionState state, bool instant);
    void EvaluateAndTransition(bool instant);
    // The state colour of the block (white for unknown states).
    Color StateColor(SelectionState state) const;
    bool isPointerDown() const { return pointerDown_; }
    bool isPointerInside() const { return pointerInside_; }

private:
    SelectionState ComputeState() const;

    bool interactable_ = true;
    Transition transition_ = Transition::ColorTint;
    ColorBlock colors_;
    SpriteState spriteState_;
    Ref<Graphic> targetGraphic_;
    SelectionState state_ = SelectionState::Normal;
    bool pointerDown_ = false;
    bool pointerInside_ = false;
    bool selected_ = false;
    bool lastInteractable_ = true;
};

}  // namespace engine
