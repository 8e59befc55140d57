#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/Preference.h"

namespace mx {

// Body of POST "/preferences": {"preferences":[{"key":..,"value":..},...]}, [] when empty.
struct PreferencesPostDTO {
    std::vector<Preference> preferences;
};
MX_JSON_RECORD(PreferencesPostDTO, preferences)

}  // namespace mx
