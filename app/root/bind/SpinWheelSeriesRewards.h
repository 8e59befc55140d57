#pragma once

#include "src/race/results/IAfterSeriesRewards.h"

namespace mx::root {

// A series' end as the rewards take it: the after-race wheel's spins and an interstitial video ad.
class SpinWheelSeriesRewards final : public IAfterSeriesRewards {
public:
    void SetSpinCount(bool playerWon) override;
    void ShowInterstitial() override;
};

}  // namespace mx::root
