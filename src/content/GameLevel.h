#pragma once

#include <string>

#include "engine/json/JsonValue.h"
#include "src/account/protocol/LevelDisciplineMode.h"

namespace mx {

// One level of the levels catalogue: a value record, copied whole wherever it is assigned.
// Declared with the content code because the scene loader builds levels for its legacy scene loads;
// the levels code reads the catalogue into this same record.
struct GameLevel {
    // Any maximum replay length of 0 or less reads as this.
    static constexpr int DefaultMaxReplayLength = 420;

    GameLevel() = default;
    GameLevel(std::string bundleName, std::string backgroundBundle, std::string name, int laps, int discipline,
              int maxReplayLength, int onlyPracticeAccess);

    std::string BundleName;        // the bundle holding the track and its "track_items" list
    std::string BackgroundBundle;  // background of a sudden-death race; empty for none
    std::string Name;
    int Laps = 0;
    int Discipline = 0;  // a LevelDisciplineMode number
    int MaxReplayLength = DefaultMaxReplayLength;
    int OnlyPracticeAccess = 0;

    LevelDisciplineMode DisciplineMode() const { return static_cast<LevelDisciplineMode>(Discipline); }
    bool IsOnlyPracticeAccess() const { return OnlyPracticeAccess == 1; }

    bool operator==(const GameLevel&) const = default;
};

// JSON keys are the member names; a missing or non-positive MaxReplayLength reads as 420.
void MxJsonWrite(engine::json::Json& out, const GameLevel& level);
bool MxJsonRead(const engine::json::Json& in, GameLevel& level, engine::json::JsonReadContext& ctx);
void to_json(engine::json::Json& out, const GameLevel& level);

}  // namespace mx
