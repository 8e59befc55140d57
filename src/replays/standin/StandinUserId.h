#pragma once

#include "src/account/profile/IUserIdSource.h"

namespace mx::standin {

// Not authorized: no user id.
class StandinUserId : public IUserIdSource {
public:
    std::optional<int> UserId() const override { return std::nullopt; }
};

}  // namespace mx::standin
