#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/levels/DivisionDTO.h"

namespace mx {

// The divisions of one play mode, in the order the menus show them.
struct GameDivisionsDTO {
    // Opens the play mode; only the special mode's is compared. Exists only in downloaded data.
    std::optional<std::string> Password;
    std::vector<DivisionDTO> Divisions;

    // The divisions, in catalogue order, holding at least one level of that discipline number.
    std::vector<DivisionDTO> GetDivisionsContainingDiscepline(int discipline) const;

    GameDivisionsDTO Clone() const { return *this; }
};

MX_JSON_RECORD_ANYCASE(GameDivisionsDTO, Password, Divisions)

}  // namespace mx
