/*
 * Runs a progress value toward its target with a timer and shows it as a share of the maximum.
 * Update ticks the move and then redraws, while Reset and ResetMax jump straight to an end.
 */
#include "src/frame/settings/SliderParameters.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace mx {

// A copy starts without a running move; the finish listeners stay with the original.
SliderParameters::SliderParameters(const SliderParameters& other)
    : engine::MonoBehaviour(other),
      IProgressBar(),
      _slider(other._slider),
      maxTime(other.maxTime),
      _max(other._max),
      _target(other._target),
      _current(other._current) {}

void SliderParameters::Awake() {
    if (!_slider.Get()) _slider = gameObject()->GetComponent<engine::Slider>();
}

void SliderParameters::Update() {
    TickTimer::CheckChangeFloatValue(_sliderLerp, _current, _target, maxTime, engine::Time::deltaTime(), {}, {},
                                     [this] { _finished.Invoke(); });
    // Drawn after the tick, so the slider shows this frame's value.
    Show();
}

void SliderParameters::Reset() {
    // Stopped before the values are set, so a running move cannot carry on from its old range.
    if (_sliderLerp) _sliderLerp->Stop();
    _target = 0.0f;
    _current = 0.0f;
    if (engine::Slider* slider = _slider.Get()) slider->set_value(0.0f);
}

void SliderParameters::ResetMax() {
    if (_sliderLerp) _sliderLerp->Stop();
    _target = _max;
    _current = _max;
    if (engine::Slider* slider = _slider.Get()) slider->set_value(_max);
}

void SliderParameters::Show() {
    // A current value of 105 with a maximum of 210 shows 0.5; a zero maximum shows an empty bar
    // instead of dividing by zero.
    if (engine::Slider* slider = _slider.Get()) slider->set_value(_max != 0.0f ? _current / _max : 0.0f);
}

}  // namespace mx
