#pragma once

#include <optional>

namespace mx {

// The authorized user id of the account service (the profile manager owns it); nothing before a
// successful authorization.
class IUserIdSource {
public:
    virtual ~IUserIdSource() = default;
    virtual std::optional<int> UserId() const = 0;
};

}  // namespace mx
