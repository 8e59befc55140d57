#pragma once

#include <optional>

#include "src/account/profile/IUserIdSource.h"

namespace mx {

// The signed-in user: the profile manager's user id.
class ProfileManagerUserId : public IUserIdSource {
public:
    std::optional<int> UserId() const override;
};

}  // namespace mx
