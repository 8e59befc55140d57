#pragma once

#include "src/account/currency/ICoinsEarnedStats.h"

namespace mx {

// Every coins change of the coin account, handed to the profile's statistics (which count only gains).
class ProfileCoinsEarned : public ICoinsEarnedStats {
public:
    void AddCoinsEarned(int change) override;
};

}  // namespace mx
