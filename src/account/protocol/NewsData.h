/*
 * Holds one news item as listed in NewsArray; the texts are optional, while id, dt and archived
 * are plain integers starting at 0.
 */
#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

struct NewsData {
    int id = 0;
    std::optional<std::string> title;
    std::optional<std::string> subtitle;
    std::optional<std::string> body;
    std::optional<std::string> link;
    int dt = 0;
    int archived = 0;
};
MX_JSON_RECORD(NewsData, id, title, subtitle, body, link, dt, archived)

}  // namespace mx
