/*
 * Animates a value toward its target, one move at a time, and shows it on a slider as a fraction
 * of the maximum.
 */
#include "src/content/holders/standin/SliderParametersStandin.h"

#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Time.h"

namespace mx::standin {

void SliderParametersStandin::Awake() {
    if (!_slider.Get()) _slider = gameObject()->GetComponent<engine::Slider>();
}

void SliderParametersStandin::Reset() {
    // Drops a running move without raising Finished.
    _moving = false;
    _target = 0.0f;
    _current = 0.0f;
    Show();
}

void SliderParametersStandin::Update() {
    if (!_moving && !engine::Mathf::Approximately(_current, _target)) {
        _moving = true;
        // Both ends are fixed for the whole move. From 0 to 100 in 0.3 seconds, the value is 50
        // after 0.15.
        _from = _current;
        _to = _target;
        _elapsed = 0.0f;
    }
    if (_moving) {
        _elapsed += engine::Time::deltaTime();
        const float t = maxTime > 0.0f ? engine::Mathf::Clamp01(_elapsed / maxTime) : 1.0f;
        _current = engine::Mathf::Lerp(_from, _to, t);
        if (t >= 1.0f) {
            _current = _to;
            _moving = false;
            Show();
            // Raised last, so a listener sees the final value and may call Reset or set a new
            // target.
            _finished.Invoke();
            return;
        }
    }
    Show();
}

void SliderParametersStandin::Show() {
    if (engine::Slider* slider = _slider.Get()) slider->set_value(_max > 0.0f ? _current / _max : 0.0f);
}

}  // namespace mx::standin
