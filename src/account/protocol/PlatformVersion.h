/*
 * Holds an optional version text per platform; VersionResponse::NeededVersion reads the android
 * one.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

struct PlatformVersion {
    std::optional<std::string> ios;
    std::optional<std::string> android;
};
MX_JSON_RECORD(PlatformVersion, ios, android)

}  // namespace mx
