#pragma once

#include "engine/core/MonoBehaviour.h"

namespace mx {

// Development aid: counts _currentCoinsCounter from 0 toward the target, a hundredth of it a frame.
class CounterTests : public engine::MonoBehaviour {
public:
    CounterTests() = default;
    CounterTests(const CounterTests&) = default;

    int _currentCoinsCounter = 0;
    int _targetCoinsCounter = 0;

    void Start() override;
    void Update() override;

private:
    bool counting_ = false;
};

}  // namespace mx
