#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/json/JsonValue.h"
#include "src/content/GameLevel.h"

namespace mx {

// One division of a play mode in the levels catalogue, with its levels of every discipline.
struct DivisionDTO {
    int Id = 0;  // identifier within the play mode: division key and practice bought key
    std::string Name;
    int Number = 0;                              // selects the economy record and the trophy account (Number - 1)
    std::string SkyboxBundle;                    // name of the skybox object; empty for none
    std::vector<std::string> AdditionalBundles;  // those beginning with "bg_" are backgrounds
    std::vector<GameLevel> Levels;
    std::optional<GameLevel> SuddenDeathLevel;  // raced on a tied series; none when absent

    // The levels of one discipline number, in order.
    std::vector<GameLevel> GetLevelsByDiscepline(int discipline) const;
    bool HasLevelOfDiscipline(int discipline) const;
    // A copy holding only the levels of that discipline; everything else, the sudden-death level
    // included, unchanged.
    DivisionDTO LevelsByDiscipline(int discipline) const;

    DivisionDTO Clone() const { return *this; }
};

// Keys match in any letter case, whatever options the caller reads with (the level records too).
// Each written level object also carries its derived IsOnlyPracticeAccess, which reading ignores.
void MxJsonWrite(engine::json::Json& out, const DivisionDTO& division);
bool MxJsonRead(const engine::json::Json& in, DivisionDTO& division, engine::json::JsonReadContext& ctx);

}  // namespace mx
