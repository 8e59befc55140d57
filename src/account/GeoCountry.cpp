/*
 * Fetches the location record over HTTP, keeps it in a static slot and answers later calls from
 * there without a new request. Only a successful, readable reply fills the slot.
 */
#include "src/account/GeoCountry.h"

#include <exception>
#include <memory>
#include <utility>

#include "engine/core/Debug.h"
#include "engine/json/JsonText.h"
#include "engine/web/WebRequest.h"
#include "src/account/BackendSettings.h"

namespace mx {

namespace {

void Call(const GeoCountry::GeoCallback& callback, const GeoData& data) {
    if (!callback) return;
    // A throwing callback is logged and ends here, so the fault does not leave through the
    // routine.
    try {
        callback(data);
    } catch (const std::exception& e) {
        engine::Debug::LogException(e, "geolocation callback");
    } catch (...) {
        engine::Debug::LogError("geolocation callback failed with an unknown fault");
    }
}

}  // namespace

// The callback is taken by value because it must live in the routine until the reply arrives.
engine::Routine GeoCountry::GetGeoData(GeoCallback geoCallback) {
    if (_playerGeoData) {
        Call(geoCallback, *_playerGeoData);
        co_return;
    }
    std::shared_ptr<engine::web::WebRequest> request =
        engine::web::WebRequest::Get(BackendSettings::Current().geoLocationBase + "/json");
    co_await request->SendWebRequest();
    if (request->result() != engine::web::WebRequestResult::Success) {
        engine::Debug::LogError("Geo Country Issue: " + request->error());
        co_return;
    }
    engine::json::JsonReadOptions tolerant;
    tolerant.skipWrongTypes = true;
    std::optional<GeoData> data = engine::json::JsonText::FromJson<GeoData>(request->text(), tolerant);
    if (!data) {
        engine::Debug::LogError("Geo Country Issue: the reply could not be read");
        co_return;
    }
    // Kept before the callback runs, so a callback that reads PlayerGeoData() finds the record.
    // The callback gets the local copy, which stays valid even if it resets the stored one.
    _playerGeoData = *data;
    Call(geoCallback, *data);
}

}  // namespace mx
