#include "src/frame/TickTimer.h"

#include <utility>

#include "engine/core/Mathf.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/VectorMath.h"

namespace mx {
namespace {

float Eased(const TickTimer::Easing& easing, float progress) {
    return easing ? easing(progress) : progress;
}

}  // namespace

TickTimer::LerpStrategy::LerpStrategy(float start, float end, Easing deltaEasing)
    : _currentVal(start), _start(start), _end(end), _deltaEasing(std::move(deltaEasing)) {
    _lerpAction = [](const Value& a, const Value& b, float t) -> Value {
        return engine::Mathf::Lerp(std::get<float>(a), std::get<float>(b), t);
    };
}

TickTimer::LerpStrategy::LerpStrategy(engine::Vector3 start, engine::Vector3 end, Easing deltaEasing)
    : _currentVal(start), _start(start), _end(end), _deltaEasing(std::move(deltaEasing)) {
    _lerpAction = [](const Value& a, const Value& b, float t) -> Value {
        return engine::VectorMath::Lerp(std::get<engine::Vector3>(a), std::get<engine::Vector3>(b), t);
    };
}

TickTimer::LerpStrategy::LerpStrategy(engine::Quaternion start, engine::Quaternion end, Easing deltaEasing)
    : _currentVal(start), _start(start), _end(end), _deltaEasing(std::move(deltaEasing)) {
    _lerpAction = [](const Value& a, const Value& b, float t) -> Value {
        return engine::QuaternionMath::Lerp(std::get<engine::Quaternion>(a), std::get<engine::Quaternion>(b), t);
    };
}

void TickTimer::LerpStrategy::Tick(float delta) {
    _currentVal = _lerpAction(_start, _end, engine::Mathf::Clamp01(Eased(_deltaEasing, delta)));
}

TickTimer::TickTimer(std::unique_ptr<ITickTimerStrategy> strategy, float maxTime, Action onEndTick, Action onFinish) {
    Setup(std::move(strategy), maxTime, std::move(onEndTick), std::move(onFinish));
    _currentTime = -1.0f;
}

void TickTimer::Setup(std::unique_ptr<ITickTimerStrategy> strategy, float maxTime, Action onEndTick, Action onFinish) {
    _tickTimerStrategy = std::move(strategy);
    _maxTime = maxTime;
    EndTick.RemoveAll();
    Finished.RemoveAll();
    if (onEndTick) EndTick.Add(std::move(onEndTick));
    if (onFinish) Finished.Add(std::move(onFinish));
}

void TickTimer::LazySetup(std::unique_ptr<TickTimer>& slot, std::unique_ptr<ITickTimerStrategy> strategy, float maxTime,
                          Action onEndTick, Action onFinish) {
    if (!slot) {
        slot = std::make_unique<TickTimer>(std::move(strategy), maxTime, std::move(onEndTick), std::move(onFinish));
    } else {
        slot->Setup(std::move(strategy), maxTime, std::move(onEndTick), std::move(onFinish));
    }
}

TickTimer::Value TickTimer::CurrentValue() const {
    return _tickTimerStrategy ? _tickTimerStrategy->CurrentValue() : Value{};
}

void TickTimer::Start() {
    _currentTime = 0.0f;
    if (_tickTimerStrategy) _tickTimerStrategy->Start();
}

void TickTimer::Tick(float deltaTime) {
    if (!IsRunning()) return;
    // A duration that is not positive has nothing to run through: it counts as complete at once
    // rather than dividing by zero.
    const float progress = _maxTime > 0.0f ? _currentTime / _maxTime : 1.0f;
    if (_tickTimerStrategy) _tickTimerStrategy->Tick(progress);
    _currentTime += deltaTime;
    EndTick.Invoke();
    if (progress >= 1.0f) Finish();
}

void TickTimer::Finish() {
    if (_tickTimerStrategy) _tickTimerStrategy->Finish();
    _currentTime = -1.0f;
    Finished.Invoke();
}

void TickTimer::CheckChangeFloatValue(std::unique_ptr<TickTimer>& slot, float& value, float target, float maxTime,
                                      float deltaTime, Easing easing, Action endTick, Action finished) {
    if (slot && !std::holds_alternative<float>(slot->CurrentValue())) return;
    if (!engine::Mathf::Approximately(value, target) && (!slot || !slot->IsRunning())) {
        LazySetup(slot, std::make_unique<LerpStrategy>(value, target, std::move(easing)), maxTime, std::move(endTick),
                  std::move(finished));
        slot->Start();
    }
    if (slot && slot->IsRunning()) {
        slot->Tick(deltaTime);
        value = std::get<float>(slot->CurrentValue());
    }
}

}  // namespace mx
