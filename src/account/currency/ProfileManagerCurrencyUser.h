#pragma once

#include <optional>

#include "src/account/currency/ICurrencyUser.h"

namespace mx {

// The signed-in user of the transaction queues: the profile manager's user id.
class ProfileManagerCurrencyUser : public ICurrencyUser {
public:
    std::optional<int> UserId() const override;
};

}  // namespace mx
