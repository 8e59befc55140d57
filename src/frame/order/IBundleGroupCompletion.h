#pragma once

#include "engine/core/Event.h"

namespace mx {

// The main bundle group's download handler as the start-game order sees it: an event raised when the
// group has really completed (every bundle of it present and current).
class IBundleGroupCompletion {
public:
    virtual ~IBundleGroupCompletion() = default;
    virtual engine::Event<>& OnRealCompleted() = 0;
};

}  // namespace mx
