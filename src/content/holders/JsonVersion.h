#pragma once

#include <memory>

#include "engine/json/JsonRecord.h"
#include "src/content/holders/LoadedItem.h"

namespace mx {

// One data file of the version list; Name is the loader name of the holder that downloads it.
class JsonVersion final : public LoadedItem {
public:
    std::unique_ptr<LoadedItem> Clone() const override { return std::make_unique<JsonVersion>(*this); }
};

MX_JSON_RECORD(JsonVersion, Id, Name, LoadGroup, Version, IsNotUpdated)

}  // namespace mx
