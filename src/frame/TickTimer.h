#pragma once

#include <functional>
#include <memory>
#include <variant>

#include "engine/core/Event.h"
#include "engine/core/MathTypes.h"

namespace mx {

// A generic eased timer: moves a float, a vector or a rotation from a start to an end over a set time,
// ticked by its owner. Stopped at construction; runs from Start to Finish or Stop; can start again.
// The first tick shows the start value; the timer finishes on the first tick whose progress, taken
// before the tick's time is added, has reached 1. Main thread only.
class TickTimer {
public:
    // The value a strategy holds; monostate for none.
    using Value = std::variant<std::monostate, float, engine::Vector3, engine::Quaternion>;
    using Easing = std::function<float(float)>;
    using Action = std::function<void()>;

    class ITickTimerStrategy {
    public:
        virtual ~ITickTimerStrategy() = default;
        virtual Value CurrentValue() const = 0;
        virtual void Start() = 0;
        // progress: elapsed over duration, 0..1 and beyond.
        virtual void Tick(float delta) = 0;
        virtual void Finish() = 0;
    };

    // Interpolates start to end, the easing (when set) applied to the progress first; the eased
    // progress is clamped to 0..1. Rotations use the normalised interpolation.
    class LerpStrategy final : public ITickTimerStrategy {
    public:
        LerpStrategy(float start, float end, Easing deltaEasing = {});
        LerpStrategy(engine::Vector3 start, engine::Vector3 end, Easing deltaEasing = {});
        LerpStrategy(engine::Quaternion start, engine::Quaternion end, Easing deltaEasing = {});

        Value CurrentValue() const override { return _currentVal; }
        void Start() override { _currentVal = _start; }
        void Tick(float delta) override;
        void Finish() override { _currentVal = _end; }

    private:
        Value _currentVal;
        Value _start;
        Value _end;
        Easing _deltaEasing;
        std::function<Value(const Value&, const Value&, float)> _lerpAction;
    };

    TickTimer(std::unique_ptr<ITickTimerStrategy> strategy, float maxTime, Action onEndTick = {}, Action onFinish = {});

    // Replaces the strategy, the duration and both handlers; the elapsed time stays.
    void Setup(std::unique_ptr<ITickTimerStrategy> strategy, float maxTime, Action onEndTick = {},
               Action onFinish = {});
    // A stopped timer made in an empty slot, else Setup of the one there.
    static void LazySetup(std::unique_ptr<TickTimer>& slot, std::unique_ptr<ITickTimerStrategy> strategy, float maxTime,
                          Action onEndTick = {}, Action onFinish = {});

    // Elapsed seconds; -1 while stopped.
    float CurrentTime() const { return _currentTime; }
    bool IsRunning() const { return _currentTime > -0.1f; }
    Value CurrentValue() const;

    void Start();
    // Stops where it is; the value stays.
    void Stop() { _currentTime = -1.0f; }
    void Tick(float deltaTime);
    // The end value exactly, stopped, Finished raised.
    void Finish();

    // Raised after every tick.
    engine::Event<> EndTick;
    engine::Event<> Finished;

    // Called every frame to ease value toward target: when value is off the target and no easing
    // runs, an easing from value to target over maxTime starts; while one runs it is ticked and value
    // follows it. A target that changes meanwhile is taken up once the running easing has finished.
    // Nothing happens while the slot holds a timer of another kind of value.
    static void CheckChangeFloatValue(std::unique_ptr<TickTimer>& slot, float& value, float target, float maxTime,
                                      float deltaTime, Easing easing = {}, Action endTick = {}, Action finished = {});

private:
    float _currentTime = -1.0f;
    float _maxTime = 0.0f;
    std::unique_ptr<ITickTimerStrategy> _tickTimerStrategy;
};

}  // namespace mx
