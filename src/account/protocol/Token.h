#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx::QuorServices::Authoriztaion {

// One entry of user.tokens in an authorization reply. The client reads none of it.
struct Token {
    int id = 0;
    std::optional<std::string> accessToken;
    std::optional<std::string> refreshToken;
    std::int64_t expiresIn = 0;
    std::int64_t updatedAt = 0;
    std::optional<std::string> appId;
    std::optional<std::string> deviceId;
    std::optional<std::string> ip;
    std::optional<std::string> userId;
    bool longLife = false;
};
MX_JSON_RECORD(Token, id, accessToken, refreshToken, expiresIn, updatedAt, appId, deviceId, ip, userId, longLife)

}  // namespace mx::QuorServices::Authoriztaion
