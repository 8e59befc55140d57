#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Reply of the three link endpoints; the client reads socialAuthHash.
struct FBLinkResponse {
    bool success = false;
    int userId = 0;
    std::optional<std::string> erasedUserId;
    std::optional<std::string> socialAuthHash;
    std::optional<std::string> error;
};
MX_JSON_RECORD(FBLinkResponse, success, userId, erasedUserId, socialAuthHash, error)

}  // namespace mx
