/*
 * Filters a catalogue division by discipline and converts it to and from JSON. Writing goes field
 * by field and passes each level through LevelJson, which adds a derived flag. Reading fills a
 * copy and hands it over only when every field succeeded, with the level records read through
 * ReadAnyCase.
 */
#include "src/levels/DivisionDTO.h"

#include <algorithm>
#include <utility>

#include "engine/json/JsonReadContext.h"

namespace mx {
namespace {

// The flag is added after the level's own writer has filled the object. Both the level list and
// the sudden-death level go through here, so they have the same shape.
engine::json::Json LevelJson(const GameLevel& level) {
    engine::json::Json json;
    MxJsonWrite(json, level);
    json["IsOnlyPracticeAccess"] = level.IsOnlyPracticeAccess();
    return json;
}

// The level records read their keys exactly unless the context says otherwise; the catalogue is
// read in any case, so their part is read under a context that says so.
template <class T>
bool ReadAnyCase(const engine::json::Json& in, std::string_view key, T& member, engine::json::JsonReadContext& ctx) {
    // The options are copied, so the any-case setting applies to this member alone and the
    // caller's context keeps its own.
    engine::json::JsonReadOptions options = ctx.options();
    options.anyCaseKeys = true;
    engine::json::JsonReadContext inner(options);
    if (engine::json::ReadField(in, key, member, inner, true)) return true;
    // The inner context ends with this call, so its error is passed to the caller's context with
    // the key in front; otherwise the reason would be lost.
    return ctx.Fail(std::string(key) + inner.error());
}

}  // namespace

std::vector<GameLevel> DivisionDTO::GetLevelsByDiscepline(int discipline) const {
    std::vector<GameLevel> result;
    for (const GameLevel& level : Levels) {
        if (level.Discipline == discipline) result.push_back(level);
    }
    return result;
}

bool DivisionDTO::HasLevelOfDiscipline(int discipline) const {
    return std::any_of(Levels.begin(), Levels.end(),
                       [discipline](const GameLevel& level) { return level.Discipline == discipline; });
}

// Clones first and then replaces Levels, so this object keeps its full list.
DivisionDTO DivisionDTO::LevelsByDiscipline(int discipline) const {
    DivisionDTO copy = Clone();
    copy.Levels = GetLevelsByDiscepline(discipline);
    return copy;
}

void MxJsonWrite(engine::json::Json& out, const DivisionDTO& division) {
    out = engine::json::Json::object();
    engine::json::WriteField(out, "Id", division.Id);
    engine::json::WriteField(out, "Name", division.Name);
    engine::json::WriteField(out, "Number", division.Number);
    engine::json::WriteField(out, "SkyboxBundle", division.SkyboxBundle);
    engine::json::WriteField(out, "AdditionalBundles", division.AdditionalBundles);
    engine::json::Json levels = engine::json::Json::array();
    for (const GameLevel& level : division.Levels) levels.push_back(LevelJson(level));
    out["Levels"] = std::move(levels);
    // The key is written in either case: a division without a sudden-death level gets an explicit
    // null.
    out["SuddenDeathLevel"] = division.SuddenDeathLevel ? LevelJson(*division.SuddenDeathLevel) : nullptr;
}

bool MxJsonRead(const engine::json::Json& in, DivisionDTO& division, engine::json::JsonReadContext& ctx) {
    // Work on a copy, so that a failure at a late field such as "Levels" leaves the caller's
    // division as it was, not half overwritten.
    DivisionDTO read = division;
    if (!engine::json::ReadField(in, "Id", read.Id, ctx, true)) return false;
    if (!engine::json::ReadField(in, "Name", read.Name, ctx, true)) return false;
    if (!engine::json::ReadField(in, "Number", read.Number, ctx, true)) return false;
    if (!engine::json::ReadField(in, "SkyboxBundle", read.SkyboxBundle, ctx, true)) return false;
    if (!engine::json::ReadField(in, "AdditionalBundles", read.AdditionalBundles, ctx, true)) return false;
    if (!ReadAnyCase(in, "Levels", read.Levels, ctx)) return false;
    if (!ReadAnyCase(in, "SuddenDeathLevel", read.SuddenDeathLevel, ctx)) return false;
    division = std::move(read);
    return true;
}

}  // namespace mx
