/*
 * Maps a name in three parts to JSON, each optional because a part can be missing.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

struct Name {
    std::optional<std::string> familyName;
    std::optional<std::string> givenName;
    std::optional<std::string> middleName;
};
MX_JSON_RECORD(Name, familyName, givenName, middleName)

}  // namespace mx
