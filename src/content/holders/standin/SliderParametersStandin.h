#pragma once

#include "engine/core/Event.h"
#include "engine/core/MonoBehaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Slider.h"
#include "src/content/holders/IProgressBar.h"

namespace mx::standin {

// A timed progress bar until the settings slider controls bring theirs: each frame it carries Current
// toward Target over maxTime seconds (a new target waits for a running move to end), raises Finished
// when a move ends, and shows Current / Max on its slider (the one on its object when none is set).
class SliderParametersStandin : public engine::MonoBehaviour, public IProgressBar {
public:
    engine::Ref<engine::Slider> _slider;
    float maxTime = 0.3f;
    float _max = 100.0f;  // the queue reports percent
    float _target = 0.0f;
    float _current = 0.0f;

    float Target() const override { return _target; }
    void set_Target(float target) override { _target = target; }
    float Current() const override { return _current; }
    float Max() const override { return _max; }
    void Reset() override;
    engine::Event<>& Finished() override { return _finished; }

    void Awake() override;
    void Update() override;

private:
    void Show();

    engine::Event<> _finished;
    bool _moving = false;
    float _from = 0.0f;
    float _to = 0.0f;
    float _elapsed = 0.0f;
};

}  // namespace mx::standin
