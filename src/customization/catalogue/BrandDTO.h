#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// A brand of one customizable object. Its preview sprite is "BrandPreview" + Name in BundleName; "dis" as
// the name marks a brand whose carousel the menus hide.
struct BrandDTO {
    int Id = 0;
    std::string Name;
    std::string BundleName;
    int Weight = 0;

    BrandDTO Clone() const { return *this; }
};

MX_JSON_RECORD(BrandDTO, Id, Name, BundleName, Weight)

}  // namespace mx
