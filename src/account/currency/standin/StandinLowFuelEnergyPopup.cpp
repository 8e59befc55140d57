/*
 * Counts and logs each request for the low-fuel popup; nothing appears on screen.
 */
#include "src/account/currency/standin/StandinLowFuelEnergyPopup.h"

#include "engine/core/Debug.h"

namespace mx::standin {

void StandinLowFuelEnergyPopup::ShowLowFuelEnergy() {
    ++shows;
    engine::Debug::Log("Low fuel popup asked for (no popup yet)");
}

}  // namespace mx::standin
