#pragma once

#include "src/frame/popups/IRefillPopupGate.h"

namespace mx {

// The refill timers' low-refill offers, handed to the gate of the current scene. A scene without a
// gate drops the request with a warning instead of failing.
class PopupsRefillGate : public IRefillPopupGate {
public:
    void ShowEnergy() override;
    void ShowFuel() override;
};

}  // namespace mx
