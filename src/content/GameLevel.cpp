/*
 * Constructs level records and moves them to and from JSON field by field. One replay length rule
 * runs both in the constructor and after reading, so either way the record starts with a positive
 * length; assigning the public member directly bypasses it. Writer and reader name the same keys
 * separately, so a new field must be added to both.
 */
#include "src/content/GameLevel.h"

#include <utility>

#include "engine/json/JsonReadContext.h"

namespace mx {
namespace {

// For example, 0 and -5 both become 420, while 1 stays 1.
int ReplayLengthRule(int value) {
    return value > 0 ? value : GameLevel::DefaultMaxReplayLength;
}

}  // namespace

GameLevel::GameLevel(std::string bundleName, std::string backgroundBundle, std::string name, int laps, int discipline,
                     int maxReplayLength, int onlyPracticeAccess)
    : BundleName(std::move(bundleName)),
      BackgroundBundle(std::move(backgroundBundle)),
      Name(std::move(name)),
      Laps(laps),
      Discipline(discipline),
      MaxReplayLength(ReplayLengthRule(maxReplayLength)),
      OnlyPracticeAccess(onlyPracticeAccess) {}

void MxJsonWrite(engine::json::Json& out, const GameLevel& level) {
    out = engine::json::Json::object();
    engine::json::WriteField(out, "BundleName", level.BundleName);
    engine::json::WriteField(out, "BackgroundBundle", level.BackgroundBundle);
    engine::json::WriteField(out, "Name", level.Name);
    engine::json::WriteField(out, "Laps", level.Laps);
    engine::json::WriteField(out, "Discipline", level.Discipline);
    engine::json::WriteField(out, "MaxReplayLength", level.MaxReplayLength);
    engine::json::WriteField(out, "OnlyPracticeAccess", level.OnlyPracticeAccess);
}

bool MxJsonRead(const engine::json::Json& in, GameLevel& level, engine::json::JsonReadContext& ctx) {
    // Fields are read into a copy that is moved to the caller's record only at the end, so a
    // failure part-way leaves that record as it was.
    GameLevel read = level;
    if (!engine::json::ReadField(in, "BundleName", read.BundleName, ctx, false)) return false;
    if (!engine::json::ReadField(in, "BackgroundBundle", read.BackgroundBundle, ctx, false)) return false;
    if (!engine::json::ReadField(in, "Name", read.Name, ctx, false)) return false;
    if (!engine::json::ReadField(in, "Laps", read.Laps, ctx, false)) return false;
    if (!engine::json::ReadField(in, "Discipline", read.Discipline, ctx, false)) return false;
    if (!engine::json::ReadField(in, "MaxReplayLength", read.MaxReplayLength, ctx, false)) return false;
    if (!engine::json::ReadField(in, "OnlyPracticeAccess", read.OnlyPracticeAccess, ctx, false)) return false;
    // Stored values skip the constructor, so the rule is applied here, before the record is handed
    // over.
    read.MaxReplayLength = ReplayLengthRule(read.MaxReplayLength);
    level = std::move(read);
    return true;
}

// Forwards to MxJsonWrite so that both entry points give the same JSON.
void to_json(engine::json::Json& out, const GameLevel& level) {
    MxJsonWrite(out, level);
}

}  // namespace mx
