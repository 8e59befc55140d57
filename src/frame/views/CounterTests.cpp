#include "src/frame/views/CounterTests.h"

#include <cmath>
#include <cstdlib>

namespace mx {

void CounterTests::Start() {
    _currentCoinsCounter = 0;
    counting_ = true;
}

void CounterTests::Update() {
    if (!counting_) return;
    const int step = std::abs(_targetCoinsCounter) / 100;
    // A target below 100 has no whole step: nothing would ever move.
    if (std::abs(_targetCoinsCounter - _currentCoinsCounter) <= 0 || step == 0) {
        counting_ = false;
        return;
    }
    _currentCoinsCounter += _targetCoinsCounter > _currentCoinsCounter ? step : -step;
    if (std::abs(_targetCoinsCounter - _currentCoinsCounter) < step) counting_ = false;
}

}  // namespace mx
