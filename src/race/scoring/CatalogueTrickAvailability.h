#pragma once
// The riding input's view of the catalogue: bought tricks and tiers and the chosen 360. Holds the
// catalogue by checked handle; once the catalogue is gone nothing is bought.
#include "engine/core/Ref.h"
#include "src/race/scoring/AllMXTricksManager.h"
#include "src/riding/ITrickAvailability.h"

namespace mx {

class CatalogueTrickAvailability final : public ITrickAvailability {
public:
    explicit CatalogueTrickAvailability(AllMXTricksManager* catalogue) : catalogue_(catalogue) {}

    bool CheckTrick(int trickIndex) const override;
    bool CheckTier(int tier) const override;
    int Current360TrickIndex() const override;
    int GetTrickIndexByCategory(int index, int category) const override;

private:
    engine::Ref<AllMXTricksManager> catalogue_;
};

}  // namespace mx
