#pragma once

#include "engine/core/Debug.h"
#include "src/levels/ICurrencyAccounts.h"

namespace mx::standin {

// Stands for the currency accounts until they exist: nothing can be paid, so nothing is bought
// without a real account behind it.
class NoCurrencyAccounts final : public ICurrencyAccounts {
public:
    bool CanSpend(CurrencyType, int count) const override { return count <= 0; }
    bool Spend(CurrencyType, int count) override {
        if (count <= 0) return true;
        engine::Debug::LogWarning("No currency accounts yet; nothing can be paid");
        return false;
    }
};

}  // namespace mx::standin
