#pragma once

#include "engine/core/Event.h"

namespace mx {

// The timed value bar the bundle download view drives: it moves its current value toward the target
// over a short time and reports Finished when it gets there. The settings slider controls provide it
// (SliderParameters).
class IProgressBar {
public:
    virtual ~IProgressBar() = default;
    virtual float Target() const = 0;
    virtual void set_Target(float target) = 0;
    virtual float Current() const = 0;
    virtual float Max() const = 0;
    // Stops the movement; target, current value and bar back to 0.
    virtual void Reset() = 0;
    virtual engine::Event<>& Finished() = 0;
};

}  // namespace mx
