#pragma once

#include "src/levels/ICurrencyAccounts.h"

namespace mx::root {

// The level menus pay through the menu's currency controller; with none in the scene nothing is paid.
class CurrencyControllerAccounts final : public ICurrencyAccounts {
public:
    bool CanSpend(CurrencyType type, int count) const override;
    bool Spend(CurrencyType type, int count) override;
    int TrophiesSum(LevelDisciplineMode discipline) override;
    int DivisionTrophies(LevelDisciplineMode discipline, int key) override;
};

}  // namespace mx::root
