#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/Email.h"
#include "src/account/protocol/Json.h"
#include "src/account/protocol/Name.h"
#include "src/account/protocol/Photo.h"

namespace mx {

// The Facebook profile of an authorization reply. Not read.
struct FacebookProfile {
    std::optional<std::string> accessToken;
    std::optional<std::string> provider;
    std::optional<std::string> id;
    std::optional<std::string> displayName;
    std::optional<Name> name;
    std::optional<std::string> gender;
    std::vector<Email> emails;
    std::vector<QuorServices::Authoriztaion::Photo> photos;
    std::optional<QuorServices::Authoriztaion::Json> _json;
};
MX_JSON_RECORD(FacebookProfile, accessToken, provider, id, displayName, name, gender, emails, photos, _json)

}  // namespace mx
