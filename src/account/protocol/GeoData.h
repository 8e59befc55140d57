#pragma once

#include <optional>
#include <string>

#include "engine/json/JsonValue.h"

namespace mx {

// The IP-geolocation reply. The game reads CountryCode (the player's country) and City; members the
// reply lacks are null.
struct GeoData {
    std::optional<std::string> Status;       // "status"
    std::optional<std::string> City;         // "city"
    std::optional<std::string> Country;      // "country"
    std::optional<std::string> IpAddress;    // "query"
    std::optional<std::string> CountryCode;  // "countryCode"

    static constexpr const char* SuccessResult = "success";
};

inline void MxJsonWrite(engine::json::Json& out, const GeoData& g) {
    out = engine::json::Json::object();
    engine::json::WriteField(out, "status", g.Status);
    engine::json::WriteField(out, "city", g.City);
    engine::json::WriteField(out, "country", g.Country);
    engine::json::WriteField(out, "query", g.IpAddress);
    engine::json::WriteField(out, "countryCode", g.CountryCode);
}

inline bool MxJsonRead(const engine::json::Json& in, GeoData& g, engine::json::JsonReadContext& ctx) {
    using engine::json::ReadField;
    return ReadField(in, "status", g.Status, ctx, false) && ReadField(in, "city", g.City, ctx, false) &&
           ReadField(in, "country", g.Country, ctx, false) && ReadField(in, "query", g.IpAddress, ctx, false) &&
           ReadField(in, "countryCode", g.CountryCode, ctx, false);
}

}  // namespace mx
