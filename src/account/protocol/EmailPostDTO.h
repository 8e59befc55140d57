#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/email", sent by each social sign-in.
struct EmailPostDTO {
    std::string email;
    std::string type;  // "facebook", "apple" or "google"
};
MX_JSON_RECORD(EmailPostDTO, email, type)

}  // namespace mx
