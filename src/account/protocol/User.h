#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"
#include "src/account/protocol/Token.h"

namespace mx::QuorServices::Authoriztaion {

// The authorized user of an authorization reply. Texts are null when the reply lacks them.
struct User {
    int id = 0;                           // the authorized user id
    std::optional<std::string> facebook;  // linked Facebook id
    std::optional<std::string> apple_id;  // linked Apple id
    std::optional<std::string> google_id;
    std::optional<std::string> gsi_id;         // linked Google sign-in id
    std::optional<std::string> fbAccessToken;  // long-lived Facebook token, kept through TokenHelper
    std::optional<std::string> apple_accessToken;
    std::optional<std::string> google_accessToken;
    std::optional<std::string> gsi_access_token;
    std::optional<std::string> instagramLink;
    std::vector<Token> tokens;
    std::vector<::engine::json::Json> games;
    std::vector<::engine::json::Json> messageSubscriptionTokens;
    std::optional<std::string> socialAuthHash;  // kept under "SocHash" after a social authorization
};
MX_JSON_RECORD(User, id, facebook, apple_id, google_id, gsi_id, fbAccessToken, apple_accessToken, google_accessToken,
               gsi_access_token, instagramLink, tokens, games, messageSubscriptionTokens, socialAuthHash)

}  // namespace mx::QuorServices::Authoriztaion
