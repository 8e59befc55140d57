#pragma once

#include "src/account/economy/IEconomyTuning.h"

namespace mx {

class LoadedParameters;

// The economy's tuning values from a tuning holder: the given one, else the application's; with no
// holder (once the application quits) every value is its default.
class LoadedParametersEconomyTuning final : public IEconomyTuning {
public:
    explicit LoadedParametersEconomyTuning(const LoadedParameters* holder = nullptr) : holder_(holder) {}

    int Get(Value value) const override;

private:
    const LoadedParameters* holder_;
};

}  // namespace mx
