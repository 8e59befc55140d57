#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/auth/gsi": the Google ID token.
struct AuthGoogleRequestDTO {
    std::optional<std::string> accessToken;
    std::string appId;
    std::string deviceId;
};
MX_JSON_RECORD(AuthGoogleRequestDTO, accessToken, appId, deviceId)

}  // namespace mx
