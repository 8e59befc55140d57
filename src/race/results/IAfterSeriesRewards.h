#pragma once

#include "src/frame/IService.h"

namespace mx {

// What a series end asks of the rewards: the after-race spin wheel's spins (two after a win, one after
// a loss) and an interstitial ad. Registered by the composition root; none: nothing is granted or shown.
class IAfterSeriesRewards : public IService {
public:
    virtual void SetSpinCount(bool playerWon) = 0;
    virtual void ShowInterstitial() = 0;
};

}  // namespace mx
