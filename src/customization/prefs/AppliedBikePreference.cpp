/*
 * Looks the applied bike up through PrefsHelper, where the ghost flag selects the table read.
 */
#include "src/customization/prefs/AppliedBikePreference.h"

#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

std::string AppliedBikePreference::GetAppliedPref(bool isGhost) const {
    return PrefsHelper::GetString(PrefsKeys::AppliedBike, PrefsKeys::DefaultBike, isGhost);
}

}  // namespace mx
