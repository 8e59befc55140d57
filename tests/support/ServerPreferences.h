#pragma once
// The preferences the game service holds for the signed-in player, as key to value (a null value as
// ""), read through the game's own client; empty when the reply does not come within the frames given.
#include <map>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Runtime.h"
#include "src/account/ProfileServerCommands.h"
#include "tests/support/Frames.h"

namespace mx::test {

inline std::map<std::string, std::string> ServerPreferences(engine::Runtime& runtime, int maxFrames = 4000) {
    std::map<std::string, std::string> result;
    bool answered = false;
    ProfileServerCommands::Instance()->GetPreferences([&](const std::string& text) {
        const auto reply = nlohmann::json::parse(text, nullptr, false);
        if (reply.is_object() && reply.contains("preferences"))
            for (const auto& p : reply["preferences"])
                result[p["key"].get<std::string>()] = p["value"].is_string() ? p["value"].get<std::string>() : "";
        answered = true;
    });
    PumpFrames(
        runtime, [&] { return answered; }, maxFrames);
    return result;
}

}  // namespace mx::test
