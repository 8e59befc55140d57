#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"

namespace mx {

// Body of POST "/stats" (camelCase keys). Every form is playerId followed by the members it sets, in
// this order; members left empty are not written. Values are changes, except maxSpeed (the new
// maximum) and the first upload (the local totals, every member set).
struct PlayerStatsPostDTO {
    int playerId = 0;
    std::optional<int> coinsEarned;
    std::optional<int> gamesPlayed;
    std::optional<int> gamesWon;
    std::optional<int> gamesLost;
    std::optional<int> tricksDone;
    std::optional<int> metersDrove;
    std::optional<float> maxSpeed;
    std::optional<int> rating;
    // The game's id of the change: the service applies a change sent again once (none: applied each time).
    std::optional<std::string> id;
};

inline void MxJsonWrite(engine::json::Json& out, const PlayerStatsPostDTO& s) {
    out = engine::json::Json::object();
    engine::json::WriteField(out, "playerId", s.playerId);
    auto put = [&out](const char* key, const auto& member) {
        if (member) engine::json::WriteField(out, key, *member);
    };
    put("coinsEarned", s.coinsEarned);
    put("gamesPlayed", s.gamesPlayed);
    put("gamesWon", s.gamesWon);
    put("gamesLost", s.gamesLost);
    put("tricksDone", s.tricksDone);
    put("metersDrove", s.metersDrove);
    put("maxSpeed", s.maxSpeed);
    put("rating", s.rating);
    put("id", s.id);
}

inline bool MxJsonRead(const engine::json::Json& in, PlayerStatsPostDTO& s, engine::json::JsonReadContext& ctx) {
    using engine::json::ReadField;
    return ReadField(in, "playerId", s.playerId, ctx, false) &&
           ReadField(in, "coinsEarned", s.coinsEarned, ctx, false) &&
           ReadField(in, "gamesPlayed", s.gamesPlayed, ctx, false) &&
           ReadField(in, "gamesWon", s.gamesWon, ctx, false) && ReadField(in, "gamesLost", s.gamesLost, ctx, false) &&
           ReadField(in, "tricksDone", s.tricksDone, ctx, false) &&
           ReadField(in, "metersDrove", s.metersDrove, ctx, false) &&
           ReadField(in, "maxSpeed", s.maxSpeed, ctx, false) && ReadField(in, "rating", s.rating, ctx, false) &&
           ReadField(in, "id", s.id, ctx, false);
}

}  // namespace mx
