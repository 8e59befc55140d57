/*
 * Answers price and trophy questions by asking the scene's currency controller, which is looked up
 * again on every call, so no pointer to it is kept between scenes. Without a controller, a
 * positive price is refused and trophy counts read as zero.
 */
#include "app/root/bind/CurrencyControllerAccounts.h"

#include "engine/core/Debug.h"
#include "src/account/currency/Currency.h"
#include "src/account/currency/CurrencyController.h"

namespace mx::root {

bool CurrencyControllerAccounts::CanSpend(CurrencyType type, int count) const {
    // The free case comes before the look-up: a count of 0 is affordable even with no controller,
    // while a count of 5 is then refused.
    if (count <= 0) return true;
    CurrencyController* currencies = CurrencyController::Instance();
    return currencies != nullptr && currencies->GetCurrencyByType(type).CheckDecrease(count);
}

bool CurrencyControllerAccounts::Spend(CurrencyType type, int count) {
    if (count <= 0) return true;
    CurrencyController* currencies = CurrencyController::Instance();
    if (currencies == nullptr) {
        engine::Debug::LogWarning("No currency controller in the scene; nothing can be paid");
        return false;
    }
    return currencies->GetCurrencyByType(type).Decrease(count);
}

int CurrencyControllerAccounts::TrophiesSum(LevelDisciplineMode discipline) {
    CurrencyController* currencies = CurrencyController::Instance();
    return currencies != nullptr ? currencies->GetTrophiesByType(discipline).GetSum() : 0;
}

int CurrencyControllerAccounts::DivisionTrophies(LevelDisciplineMode discipline, int key) {
    CurrencyController* currencies = CurrencyController::Instance();
    // Both tests guard the read, so a negative key gives 0 and never reaches Get.
    return currencies != nullptr && key >= 0 ? currencies->GetTrophiesByType(discipline).Get(key).Value() : 0;
}

}  // namespace mx::root
