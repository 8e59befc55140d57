#pragma once

#include <functional>
#include <optional>

#include "engine/core/Routine.h"
#include "src/account/protocol/GeoData.h"

namespace mx {

// The device's country and city, looked up once per run through the public IP-geolocation service
// (BackendSettings::geoLocationBase + "/json"). Main thread only.
class GeoCountry {
public:
    GeoCountry() = delete;

    using GeoCallback = std::function<void(const GeoData&)>;

    // A routine for the caller to run. With a lookup already made it calls back at once with that
    // record; otherwise it asks the service and, on a readable reply, keeps the record for the run
    // and calls back. A failed lookup logs "Geo Country Issue: " and calls nothing, so a later call
    // tries again.
    static engine::Routine GetGeoData(GeoCallback geoCallback);

    // The record of the run, when a lookup has succeeded.
    static const std::optional<GeoData>& PlayerGeoData() { return _playerGeoData; }
    // Forgets it (a new run, or tests).
    static void ResetRunState() { _playerGeoData.reset(); }

private:
    static inline std::optional<GeoData> _playerGeoData;
};

}  // namespace mx
