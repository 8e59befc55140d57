#pragma once

#include <optional>

namespace mx {

// The authorized user id of the account service (the profile manager owns it); nothing before a
// successful authorization. Registered in the service container (CurrencyInstall puts the profile
// manager's ProfileManagerUserId there); the currency queues and the replays read it.
class IUserIdSource {
public:
    virtual ~IUserIdSource() = default;
    virtual std::optional<int> UserId() const = 0;
};

}  // namespace mx
