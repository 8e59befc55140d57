/*
 * Counts every merge request, then hands balances, trophies and hasChanged to the live currency
 * controller; without one it logs a warning, drops the data and leaves hasChanged as it was.
 */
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
    controller->SyncAllCurrencies(hasChanged, currency, trophies);
}

}  // namespace mx::standin
