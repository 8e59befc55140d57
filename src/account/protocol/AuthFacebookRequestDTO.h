#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/auth/facebook". A token the sign-in gave as missing is written as null.
struct AuthFacebookRequestDTO {
    std::optional<std::string> accessToken;
    std::string appId;
    std::string deviceId;
};
MX_JSON_RECORD(AuthFacebookRequestDTO, accessToken, appId, deviceId)

}  // namespace mx
