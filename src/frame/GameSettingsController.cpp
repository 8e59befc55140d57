/*
 * Reads each setting from the stored preferences on every call and keeps no copy, so a newly
 * stored value shows at the next read.
 */
#include "src/frame/GameSettingsController.h"

#include "engine/core/QualitySettings.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"

namespace mx {

int GameSettingsController::LatestSettedQuality() {
    return PrefsHelper::GetInt(PrefsKeys::QualityLevel, engine::QualitySettings::GetQualityLevel());
}

int GameSettingsController::LatestSettedSens() {
    return PrefsHelper::GetInt(PrefsKeys::SenseValue, 2);
}

int GameSettingsController::LatestSettedStab() {
    return PrefsHelper::GetInt(PrefsKeys::Stabilization, 2);
}

bool GameSettingsController::IsAccelOnRightSide() {
    // The key is tested first, so a side never stored reads as false.
    return PrefsHelper::HasKey(PrefsKeys::IsAccelOnRightSide) &&
           PrefsHelper::GetInt(PrefsKeys::IsAccelOnRightSide) != 0;
}

}  // namespace mx
