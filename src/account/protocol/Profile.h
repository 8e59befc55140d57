/*
 * Describes the stored state of a player as the game service returns it, with ProfileResponse as
 * the envelope.
 */
#pragma once

#include <optional>
#include <vector>

#include "engine/json/JsonRecord.h"
#include "src/account/protocol/Player.h"
#include "src/account/protocol/Preference.h"

namespace mx::QuorServices::GameServices::Profile {

// The balances inside a game-service profile.
struct Currency {
    int id = 0;
    int coins = 0;
    int gems = 0;
    int fuel = 0;
    int energy = 0;
};
MX_JSON_RECORD(Currency, id, coins, gems, fuel, energy)

// The profile of GET "/profile".
struct Profile {
    // The login sync treats 0 as having no profile.
    int id = 0;
    int userId = 0;
    // May repeat a key; the login sync keeps the first of each.
    std::vector<Preference> preferences;
    std::vector<Player> players;
    // Without a value when the profile carries no balances.
    std::optional<Currency> currency;
};
MX_JSON_RECORD(Profile, id, userId, preferences, players, currency)

}  // namespace mx::QuorServices::GameServices::Profile
