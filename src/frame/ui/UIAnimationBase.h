#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Base of small looping UI animations that are started and stopped from outside.
class UIAnimationBase : public engine::MonoBehaviour {
public:
    UIAnimationBase() = default;
    UIAnimationBase(const UIAnimationBase&) = default;

    virtual void Do() {}
    virtual void Stop() {}
};

}  // namespace mx
