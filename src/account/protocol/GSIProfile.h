#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// The Google sign-in profile of an authorization reply. Not read.
struct GSIProfile {
    std::optional<std::string> iss;
    std::optional<std::string> azp;
    std::optional<std::string> aud;
    std::optional<std::string> sub;
    std::optional<std::string> name;
    std::optional<std::string> picture;
    std::optional<std::string> given_name;
    std::optional<std::string> family_name;
    std::optional<std::string> locale;
    int iat = 0;
    int exp = 0;
};
MX_JSON_RECORD(GSIProfile, iss, azp, aud, sub, name, picture, given_name, family_name, locale, iat, exp)

}  // namespace mx
