#pragma once

#include <optional>
#include <string>

#include "engine/json/Json.h"
#include "engine/json/JsonRecord.h"

namespace mx {

// Reply of GET "/config"; downloadHost is the CDN host.
struct ConfigResponse {
    engine::json::Json content;
    engine::json::Json tips;
    engine::json::Json disciplines;
    engine::json::Json bikes;
    std::optional<std::string> downloadHost;
};
MX_JSON_RECORD(ConfigResponse, content, tips, disciplines, bikes, downloadHost)

}  // namespace mx
