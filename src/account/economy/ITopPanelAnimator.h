#pragma once
// A top panel that slides in and out (the in-race energy offer bar uses one).
#include "engine/core/Event.h"

namespace mx {

class ITopPanelAnimator {
public:
    virtual ~ITopPanelAnimator() = default;
    virtual void Show() = 0;
    virtual void Hide() = 0;
    // Raised each time the panel is shown.
    virtual engine::Event<>& OnShow() = 0;
};

}  // namespace mx
