#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One asset inside a bundle, as listed by the bundle's "bundle_items" text.
struct BundleItem {
    std::int32_t Id = 0;  // the asset's number within its bundle
    std::string Name;
    // The Id of the asset that holds this one as a sub-asset; none for a top-level asset.
    std::optional<std::int32_t> Parent;

    BundleItem Clone() const { return *this; }
};

MX_JSON_RECORD(BundleItem, Id, Name, Parent)

}  // namespace mx
