#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/levels/DivisionInfoDTO.h"
#include "src/levels/GameDivisionsDTO.h"
#include "src/levels/LevelDisciplineDTO.h"
#include "src/levels/SpecialModes.h"

namespace mx {

// The levels catalogue: the value of "MenuLevelsDTO" in the content file, kept locally as "mx_levels".
// Plain data; copies share nothing, so Clone is a copy.
struct MenuLevelsDTO {
    // The position of an entry is the discipline's number (LevelDisciplineMode).
    std::vector<LevelDisciplineDTO> Disciplines;
    std::vector<DivisionInfoDTO> Divisions;  // the economy of each division number
    GameDivisionsDTO Multiplayer;
    SpecialModes Special;

    // This catalogue becomes a copy of the server's: nothing of the previous content is kept.
    void Sync(const MenuLevelsDTO& server);
    MenuLevelsDTO Clone() const { return *this; }

    // A catalogue from its JSON text, keys in any letter case: read strictly, then once more
    // skipping wrong-typed values. Nothing, logged, when the text is no catalogue.
    static std::optional<MenuLevelsDTO> FromJson(std::string_view text);
    // The catalogue inside a content file's text (its "MenuLevelsDTO" value); nothing, logged, when
    // the text has none.
    static std::optional<MenuLevelsDTO> FromContentJson(std::string_view text);
    // The text of the local copy.
    static std::string ToJson(const MenuLevelsDTO& catalogue);
};

MX_JSON_RECORD_ANYCASE(MenuLevelsDTO, Disciplines, Divisions, Multiplayer, Special)

}  // namespace mx
