#pragma once

#include "engine/ui/Graphic.h"
#include "engine/ui/ToggleGroup.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/ui/Selectable.h"

namespace engine {

class Graphic;
class ToggleGroup;

// An on/off selectable. A click flips it; in a group only one toggle is on at a time, and
// with allowSwitchOff false the one that is on cannot be turned off by clicking it.
// `graphic` (the check mark) fades in and out with the state.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    enum class ToggleTransition { None, Fade };

    Toggle() = default;
    Toggle(const Toggle&) = default;

    Event<bool> onValueChanged;

    bool isOn() const { return isOn_; }
    void set_isOn(bool v) { Set(v, true); }
    void SetIsOnWithoutNotify(bool v) { Set(v, false); }
    ToggleGroup* group() const { return group_.Get(); }
    void set_group(ToggleGroup* g);
    Graphic* graphic() const { return graphic_.Get(); }
    void set_graphic(Graphic* g);
    ToggleTransition toggleTransition() const { return toggleTransition_; }
    void set_toggleTransition(ToggleTransition t) { toggleTransition_ = t; }

    void OnPointerClick(PointerEventData& e) override;

    void OnEnable() override;
    void OnDisable() override;
    void Start() override;

private:
    friend class ToggleGroup;
    void Set(bool value, bool sendCallback);
    void PlayEffect(bool instant);

    bool isOn_ = false;
    Ref<ToggleGroup> group_;
    Ref<Graphic> graphic_;
    ToggleTransition toggleTransition_ = ToggleTransition::Fade;
};

}  // namespace engine
