#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx::QuorServices::Authoriztaion {

// The raw profile part ("_json") of a Facebook profile. Not read.
struct Json {
    std::optional<std::string> id;
    std::optional<std::string> name;
    std::optional<std::string> last_name;
    std::optional<std::string> first_name;
};
MX_JSON_RECORD(Json, id, name, last_name, first_name)

}  // namespace mx::QuorServices::Authoriztaion
