/*
 * Asks for the tier selector on each call and keeps no pointer, so a replaced selector is picked
 * up.
 */
#include "src/race/scoring/SceneTrickTier.h"

#include "src/race/scoring/TierController.h"

namespace mx {

int SceneTrickTier::CurrentTier() const {
    const TierController* tiers = TierController::Instance();
    return tiers != nullptr ? tiers->CurrentTier() : 0;
}

void SceneTrickTier::ResetTier() {
    if (TierController* tiers = TierController::Instance()) tiers->ResetTier();
}

}  // namespace mx
