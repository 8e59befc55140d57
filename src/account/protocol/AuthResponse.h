#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/FacebookProfile.h"
#include "src/account/protocol/GSIProfile.h"
#include "src/account/protocol/User.h"

namespace mx {

// Reply of "/auth", "/auth/facebook", "/auth/apple" and "/auth/gsi". Only success true authorizes;
// accessToken becomes the game service's bearer token.
struct AuthResponse {
    bool success = false;
    bool isNew = false;
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;
    std::int64_t expiresIn = 0;
    std::optional<QuorServices::Authoriztaion::User> user;
    std::optional<GSIProfile> gsiProfile;
    std::optional<FacebookProfile> facebookProfile;
};
MX_JSON_RECORD(AuthResponse, success, isNew, accessToken, refreshToken, expiresIn, user, gsiProfile, facebookProfile)

}  // namespace mx
