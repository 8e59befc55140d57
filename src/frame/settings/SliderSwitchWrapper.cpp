/*
 * Turns pointer gestures, side button clicks and the stored preference into one on/off state, all
 * through set_isOn. That call keeps the state, stores it and notifies, but draws nothing.
 * LateUpdate reads the state each frame and moves the side scales and the animator's "On" float
 * after it. ForceInit has to run before pointer input, since it fills the two colours that press
 * and release fade to.
 */
#include "src/frame/settings/SliderSwitchWrapper.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"
#include "engine/core/VectorMath.h"
#include "engine/ui/Button.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/PointerEventData.h"
#include "src/frame/PrefsHelper.h"

namespace mx {

namespace {

constexpr float kDragPixels = 10.0f;
// The largest move per call, not per second; LateUpdate makes one call a frame for each side.
constexpr float kScaleStep = 0.2f;
// Time for a full swing of "On" from 0 to 1: a frame of 0.02 s moves it by 0.02 / 0.1 = 0.2, so
// about five frames.
constexpr float kSwingSeconds = 0.1f;

engine::Button* ButtonOf(const engine::Ref<engine::Transform>& side) {
    engine::Transform* t = side.Get();
    return t ? t->gameObject()->GetComponent<engine::Button>() : nullptr;
}

void ScaleToward(const engine::Ref<engine::Transform>& side, float factor) {
    engine::Transform* t = side.Get();
    if (t == nullptr) return;
    t->set_localScale(engine::VectorMath::MoveTowards(t->localScale(), engine::Vector3(factor), kScaleStep));
}

}  // namespace

void SliderSwitchWrapper::ForceInit() {
    _defaultAndPressedColors = {engine::Color(1.0f, 1.0f, 1.0f, 1.0f),
                                engine::Color(0xbf / 255.0f, 0xbf / 255.0f, 0xbf / 255.0f, 1.0f)};
    CrossFadeAll(_defaultAndPressedColors[0]);
    if (!_animator.Get()) _animator = gameObject()->GetComponentInChildren<engine::Animator>(true);
    SetAnimatorBlend();
    if (!PrefsID.empty()) {
        // Goes through set_isOn, so loading also notifies listeners and writes the value back.
        // With no key yet, the default gets stored and later changes to isOnByDefault no longer
        // count. A stored value other than 1 reads as off.
        set_isOn(PrefsHelper::HasKey(PrefsID) ? PrefsHelper::GetInt(PrefsID) == 1 : isOnByDefault);
    }
    BindSideButtons(true);
}

void SliderSwitchWrapper::BindSideButtons(bool bind) {
    engine::Button* one = ButtonOf(OneImage);
    engine::Button* zero = ButtonOf(ZeroImage);
    // Removed first, so a second ForceInit does not bind twice.
    if (one) one->onClick.Remove(this, &SliderSwitchWrapper::OnOneClicked);
    if (zero) zero->onClick.Remove(this, &SliderSwitchWrapper::OnZeroClicked);
    if (!bind) return;
    if (one) one->onClick.Add(this, &SliderSwitchWrapper::OnOneClicked);
    if (zero) zero->onClick.Add(this, &SliderSwitchWrapper::OnZeroClicked);
}

void SliderSwitchWrapper::OnDestroy() {
    BindSideButtons(false);
}

void SliderSwitchWrapper::set_isOn(bool value) {
    _isOn = value;
    Store(value);
    // Comes after Store, so a listener that reads the preference finds the new value.
    onValueChanged.Invoke(value);
}

void SliderSwitchWrapper::SetWithoutNotify(bool value) {
    _isOn = value;
    Store(value);
}

void SliderSwitchWrapper::Store(bool value) const {
    if (!PrefsID.empty()) PrefsHelper::SetInt(PrefsID, value ? 1 : 0);
}

void SliderSwitchWrapper::OnEnable() {
    engine::Animator* animator = _animator.Get();
    if (animator == nullptr) return;
    // Shows the last target at once instead of swinging to it; a state changed while disabled is
    // picked up by the next LateUpdate.
    animator->SetFloat("On", _animatorOnValueTaregt);
    SetAnimatorBlend();
}

void SliderSwitchWrapper::SetAnimatorBlend() const {
    if (engine::Animator* animator = _animator.Get()) animator->SetFloat("Blend", _highLightAlways ? 1.0f : 0.0f);
}

void SliderSwitchWrapper::CrossFadeAll(const engine::Color& color) const {
    for (engine::Graphic* graphic : gameObject()->GetComponentsInChildren<engine::Graphic>(true)) {
        graphic->CrossFadeColor(color, fadeDuration, true, true);
    }
}

void SliderSwitchWrapper::LateUpdate() {
    const float a = _isOn ? 1.0f : 0.0f;
    ScaleToward(OneImage, engine::Mathf::Lerp(UnselectedScaleFactor, SelectedScaleFactor, a));
    ScaleToward(ZeroImage, engine::Mathf::Lerp(SelectedScaleFactor, UnselectedScaleFactor, a));
    _animatorOnValueTaregt = a;
    engine::Animator* animator = _animator.Get();
    // MoveTowards ends exactly on the target, so this equality is reached and the writes stop.
    if (animator == nullptr || animator->GetFloat("On") == a) return;
    _animatorOnValueCurrent =
        engine::Mathf::MoveTowards(_animatorOnValueCurrent, a, engine::Time::unscaledDeltaTime() / kSwingSeconds);
    animator->SetFloat("On", _animatorOnValueCurrent);
}

void SliderSwitchWrapper::OnPointerDown(engine::PointerEventData& e) {
    if (!_isInteractable) return;
    CrossFadeAll(_defaultAndPressedColors[1]);
    _hasDragChange = false;
    _tVal = _isOn;
    _pDownPos = e.position;
}

void SliderSwitchWrapper::OnDrag(engine::PointerEventData& e) {
    if (!_isInteractable) return;
    // Distance counts from the press point throughout the gesture. Pressed at x = 200 while on,
    // 190 changes nothing, 189 switches off, and only going beyond 210 switches on again.
    if (_tVal && e.position.x < _pDownPos.x - kDragPixels) {
        set_isOn(false);
        _tVal = false;
        _hasDragChange = true;
    } else if (e.position.x > _pDownPos.x + kDragPixels) {
        set_isOn(true);
        _tVal = true;
        _hasDragChange = true;
    }
}

void SliderSwitchWrapper::OnPointerUp(engine::PointerEventData&) {
    if (!_isInteractable) return;
    CrossFadeAll(_defaultAndPressedColors[0]);
    if (!_hasDragChange) set_isOn(!_tVal);
}

}  // namespace mx
