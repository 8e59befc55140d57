#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One tip of the texts file.
struct TipDTO {
    std::string title;
    std::string text;
};

MX_JSON_RECORD(TipDTO, title, text)

}  // namespace mx
