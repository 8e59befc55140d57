/*
 * Wraps one optional text under the key "value" as a JSON object.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx::QuorServices::Authoriztaion {

struct Photo {
    std::optional<std::string> value;
};
MX_JSON_RECORD(Photo, value)

}  // namespace mx::QuorServices::Authoriztaion
