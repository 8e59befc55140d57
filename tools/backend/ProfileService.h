#pragma once

#include <cstdint>

#include <nlohmann/json.hpp>

#include "tools/backend/Router.h"
#include "tools/backend/ServiceContext.h"
#include "tools/backend/Transaction.h"

namespace backend {

// "/profile", "/preferences" and "/preferences/remove": the player's own profile fields and synced
// preferences. A profile counts as new until its first currency upload, so a client that stopped
// before uploading its local state is asked again, and one that did is never asked twice.
class ProfileService {
public:
    explicit ProfileService(ServiceContext& ctx) : ctx_(ctx) {}
    void Register(Router& router);

    // Shared with other services: a display name that is never empty.
    static std::string Nickname(const DbRow& row, std::size_t column, std::int64_t player);
    static std::int64_t TrophiesTotal(Transaction& tx, std::int64_t player);
    static nlohmann::ordered_json DivisionTrophies(Transaction& tx, std::int64_t player);
    static nlohmann::ordered_json CurrencyRecord(const DbRow& row);  // id, coins, gems, energy, fuel, capacities

private:
    void GetProfile(RouteCall& call);
    void PostProfile(RouteCall& call);
    void GetPreferences(RouteCall& call);
    void PostPreferences(RouteCall& call);
    void RemovePreferences(RouteCall& call);

    ServiceContext& ctx_;
};

}  // namespace backend
