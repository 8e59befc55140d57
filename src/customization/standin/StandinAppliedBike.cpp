/*
 * Reads the applied bike's id from the preferences on each call, handing the ghost flag on to the
 * lookup.
 */
#include "src/customization/standin/StandinAppliedBike.h"

#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx::standin {

std::string StandinAppliedBike::GetAppliedPref(bool isGhost) const {
    return PrefsHelper::GetString(PrefsKeys::AppliedBike, PrefsKeys::DefaultBike, isGhost);
}

}  // namespace mx::standin
