#pragma once

#include <array>
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/EventInterfaces.h"
#include "src/frame/HelperEvents.h"

namespace mx {

// An on/off switch: a tap toggles it at release, a drag of more than 10 pixels sideways sets it at
// once (left off, right on) and the release then leaves it. The side images grow toward the chosen
// side; an animator under the switch, when there is one, follows through its floats "On" and "Blend".
// The value is stored as 1 or 0 under PrefsID through the preference facade.
class SliderSwitchWrapper : public engine::MonoBehaviour,
                            public engine::IPointerDownHandler,
                            public engine::IPointerUpHandler,
                            public engine::IDragHandler {
public:
    SliderSwitchWrapper() = default;
    SliderSwitchWrapper(const SliderSwitchWrapper&) = default;

    std::string PrefsID;
    engine::Ref<engine::Transform> ZeroImage;  // the off side; may carry a button
    engine::Ref<engine::Transform> OneImage;   // the on side; may carry a button
    bool _highLightAlways = false;
    float fadeDuration = 0.1f;
    std::array<engine::Color, 2> _defaultAndPressedColors{};
    engine::Ref<engine::Animator> _animator;
    Helper::BoolVantraEvent onValueChanged;
    bool isOnByDefault = false;
    float SelectedScaleFactor = 1.3f;
    float UnselectedScaleFactor = 1.0f;

    bool isOn() const { return _isOn; }
    // Stores and notifies.
    void set_isOn(bool value);
    // Stores without notifying.
    void SetWithoutNotify(bool value);
    bool IsInteractable() const { return _isInteractable; }
    void SetInteractable(bool value) { _isInteractable = value; }
    // Colours, animator, stored value and side buttons; run when it wakes, again by screens that reuse it.
    void ForceInit();

    void Awake() override { ForceInit(); }
    void OnEnable() override;
    void OnDestroy() override;
    void LateUpdate() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnDrag(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

private:
    void CrossFadeAll(const engine::Color& color) const;
    void SetAnimatorBlend() const;
    void Store(bool value) const;
    void OnOneClicked() { set_isOn(true); }
    void OnZeroClicked() { set_isOn(false); }
    void BindSideButtons(bool bind);

    bool _isInteractable = true;
    bool _isOn = false;
    float _animatorOnValueCurrent = 0.0f;
    float _animatorOnValueTaregt = 0.0f;
    bool _tVal = false;
    bool _hasDragChange = false;
    engine::Vector2 _pDownPos{0.0f};
};

}  // namespace mx
