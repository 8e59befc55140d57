#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

struct Email {
    std::optional<std::string> value;
};
MX_JSON_RECORD(Email, value)

}  // namespace mx
