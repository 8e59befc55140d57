#pragma once

#include <memory>

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "src/frame/ui/IProgressBar.h"
#include "src/frame/TickTimer.h"

namespace mx {

// A timed progress bar: each frame Current eases to Target over maxTime seconds (a target changed
// while a move runs is taken up after it), Finished is raised when a move ends, and the slider shows
// Current / Max. The bundle download view drives it.
class SliderParameters : public engine::MonoBehaviour, public IProgressBar {
public:
    SliderParameters() = default;
    SliderParameters(const SliderParameters& other);

    engine::Ref<engine::Slider> _slider;  // its own when not set
    float maxTime = 0.3f;

    float Target() const override { return _target; }
    void set_Target(float target) override { _target = target; }
    float Current() const override { return _current; }
    void set_Current(float current) { _current = current; }
    float Max() const override { return _max; }
    void set_Max(float max) { _max = max; }
    engine::Event<>& Finished() override { return _finished; }

    // Stops the move; target, current value and slider to 0.
    void Reset() override;
    // Stops the move; target and current value to Max, the slider to Max (clamped to its top).
    void ResetMax();
    void ValueChangeHandler(float) {}

    void Awake() override;
    void Update() override;

private:
    void Show();

    float _max = 210.0f;
    float _target = 0.0f;
    float _current = 0.0f;
    engine::Event<> _finished;
    std::unique_ptr<TickTimer> _sliderLerp;
};

}  // namespace mx
