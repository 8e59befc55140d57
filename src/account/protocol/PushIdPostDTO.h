#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// Body of POST "/push_id": the push registration token.
struct PushIdPostDTO {
    std::string notification_id;
};
MX_JSON_RECORD(PushIdPostDTO, notification_id)

}  // namespace mx
