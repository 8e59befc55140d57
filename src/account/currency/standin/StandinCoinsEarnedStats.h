#pragma once

#include <vector>

#include "src/account/currency/ICoinsEarnedStats.h"

namespace mx::standin {

// The statistics' coins count until the statistics exist: the reported changes are only recorded.
class StandinCoinsEarnedStats : public ICoinsEarnedStats {
public:
    void AddCoinsEarned(int change) override { changes.push_back(change); }

    std::vector<int> changes;
};

}  // namespace mx::standin
