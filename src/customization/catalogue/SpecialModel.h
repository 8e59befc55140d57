#pragma once

#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"

namespace mx {

// A model part shown only to the listed players: the part PartName under the slot root RootName, for the
// decimal user ids in UniqueList.
struct SpecialModel {
    std::string RootName;
    std::string PartName;
    std::vector<std::string> UniqueList;

    SpecialModel Clone() const { return *this; }
};

MX_JSON_RECORD(SpecialModel, RootName, PartName, UniqueList)

}  // namespace mx
