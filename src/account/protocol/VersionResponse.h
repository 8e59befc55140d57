#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/PlatformVersion.h"

namespace mx {

// Reply of GET "/version".
struct VersionResponse {
    std::optional<std::string> version;
    std::optional<PlatformVersion> platform_version;

    // The version the app needs: platform_version.android when it is not empty, else version ("" when
    // neither is given).
    std::string NeededVersion() const {
        if (platform_version && platform_version->android && !platform_version->android->empty()) {
            return *platform_version->android;
        }
        return version.value_or("");
    }
};
MX_JSON_RECORD(VersionResponse, version, platform_version)

}  // namespace mx
