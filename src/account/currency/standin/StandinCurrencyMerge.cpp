#include "src/account/currency/standin/StandinCurrencyMerge.h"

#include "engine/core/Debug.h"
#include "src/account/currency/CurrencyController.h"

namespace mx::standin {

void StandinCurrencyMerge::SyncAllCurrencies(bool& hasChanged, const OnlyCurrencyInResponseDTO& currency,
                                             const std::vector<DivisionTrophies>& trophies) {
    ++merges;
    CurrencyController* controller = CurrencyController::Instance();
    if (controller == nullptr) {
        engine::Debug::LogWarning("Currency merge with no currency controller alive");
        return;
    }
    controller->Coins.SyncValue(hasChanged, currency.coins);
    controller->Gems.SyncValue(hasChanged, currency.gems);
    controller->Energy.SyncValue(hasChanged, currency.energy);
    controller->Fuel.SyncValue(hasChanged, currency.fuel);
    if (currency.energyCapacity > 0) {
        controller->Energy.SyncMaxValue(hasChanged, currency.energyCapacity);
    } else {
        engine::Debug::Log("Energy capacity from server < 0");
    }
    if (currency.fuelCapacity > 0) {
        controller->Fuel.SyncMaxValue(hasChanged, currency.fuelCapacity);
    } else {
        engine::Debug::Log("Fuel capacity from server < 0");
    }
    controller->SyncTrophiesValue(hasChanged, trophies);
}

}  // namespace mx::standin
