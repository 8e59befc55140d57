#pragma once

#include <optional>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/Profile.h"

namespace mx {

// Reply of GET "/profile". isNew: the game service has just created the profile, so the login sync
// uploads the local state.
struct ProfileResponse {
    bool success = false;
    bool isNew = false;
    std::optional<QuorServices::GameServices::Profile::Profile> profile;
};
MX_JSON_RECORD(ProfileResponse, success, isNew, profile)

}  // namespace mx
