#pragma once

#include <string>

#include "engine/json/JsonRecord.h"

namespace mx {

// One discipline of the levels catalogue. Its number is its position in the catalogue's list, not Id.
struct LevelDisciplineDTO {
    int Id = 0;
    std::string Name;  // becomes the discipline text of the runtime play modes
    std::string Hint;

    LevelDisciplineDTO Clone() const { return *this; }
};

MX_JSON_RECORD_ANYCASE(LevelDisciplineDTO, Id, Name, Hint)

}  // namespace mx
