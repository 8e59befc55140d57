#pragma once

#include <memory>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/content/holders/BundleItem.h"
#include "src/content/holders/LoadedItem.h"

namespace mx {

// One bundle of the bundle catalogue: Name is the bundle's file name; BundleItems what it holds.
class SceneBundle final : public LoadedItem {
public:
    std::vector<BundleItem> BundleItems;

    std::unique_ptr<LoadedItem> Clone() const override { return std::make_unique<SceneBundle>(*this); }
};

MX_JSON_RECORD(SceneBundle, Id, Name, LoadGroup, Version, IsNotUpdated, BundleItems)

}  // namespace mx
