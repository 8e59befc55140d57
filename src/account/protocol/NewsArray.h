#pragma once

#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/NewsData.h"

namespace mx {

// Reply of GET "/news".
struct NewsArray {
    bool success = false;
    std::vector<NewsData> news;
};
MX_JSON_RECORD(NewsArray, success, news)

}  // namespace mx
