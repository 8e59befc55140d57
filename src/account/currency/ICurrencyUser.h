#pragma once

#include <optional>

namespace mx {

// The signed-in user whose coins and gems queues are in use: the profile manager's user id, nothing
// before an authorization. Registered in the service container; CurrencyInstall puts the profile
// manager's adapter there.
class ICurrencyUser {
public:
    virtual ~ICurrencyUser() = default;
    virtual std::optional<int> UserId() const = 0;
};

}  // namespace mx
