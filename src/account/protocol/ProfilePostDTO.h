#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/profile": country and city of the IP geolocation; city is null when the lookup
// gave none.
struct ProfilePostDTO {
    std::string nickname;
    std::string instagramLink;
    std::optional<std::string> country;
    std::optional<std::string> city;
};
MX_JSON_RECORD(ProfilePostDTO, nickname, instagramLink, country, city)

}  // namespace mx
