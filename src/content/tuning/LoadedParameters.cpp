/*
 * Turns the tuning file into shared records and keeps the current set for lookups by name or bike
 * id. A read file arrives as a LoadServerSuccess event, whether it came from the local copy that
 * Awake loads or from the download queue, and TakeOver swaps it in and raises OnUpdated.
 * TakeOverText reaches the same point from plain JSON text. Failed lookups answer nothing, so
 * callers can fall back on defaults.
 */
#include "src/content/tuning/LoadedParameters.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/content/download/JsonServerLoader.h"
#include "src/content/download/LoadersQueue.h"
#include "src/content/tuning/JsonParametersLoaderStrategy.h"
#include "src/frame/ContentEvents.h"
#include "src/frame/EventManager.h"

namespace mx {

namespace {

// Reads a root object; a key the file lacks stays nothing.
LoadedParameters::ServerParameters ReadRoot(const nlohmann::json& root) {
    LoadedParameters::ServerParameters parameters;
    // A value of the wrong type is treated like a missing key, which also lets the nulls written
    // by MxJsonWrite read back as nothing.
    if (auto it = root.find("MXGeneral"); it != root.end() && it->is_object()) {
        parameters.MXGeneral = std::make_shared<MXGeneralDTO>(MXGeneralDTO::FromJson(*it));
    }
    if (auto it = root.find("Motorcycles"); it != root.end() && it->is_array()) {
        std::vector<std::shared_ptr<MotorcycleDTO>> bikes;
        for (const auto& bike : *it) bikes.push_back(std::make_shared<MotorcycleDTO>(MotorcycleDTO::FromJson(bike)));
        // Assigned even when the array is empty: an empty list and no list at all stay distinct,
        // and MxJsonWrite writes them as [] and null.
        parameters.Motorcycles = std::move(bikes);
    }
    return parameters;
}

// A record as the file holds it: "Id", "Name", then every value under its field name.
engine::json::Json WriteRecord(PropertyContainer& record) {
    engine::json::Json out = engine::json::Json::object();
    out["Id"] = record.Id;
    out["Name"] = record.Name;
    for (const auto& property : record.GetProperties()) {
        // The visit writes the type the property holds, so an int stays an int in the JSON.
        std::visit([&](auto v) { out[property->Name] = v; }, property->GetValue());
    }
    return out;
}

}  // namespace

void MxJsonWrite(engine::json::Json& out, const LoadedParameters::ServerParameters& value) {
    out = engine::json::Json::object();
    out["MXGeneral"] = value.MXGeneral ? WriteRecord(*value.MXGeneral) : engine::json::Json(nullptr);
    if (value.Motorcycles) {
        engine::json::Json bikes = engine::json::Json::array();
        for (const auto& bike : *value.Motorcycles) {
            bikes.push_back(bike ? WriteRecord(*bike) : engine::json::Json(nullptr));
        }
        out["Motorcycles"] = std::move(bikes);
    } else {
        out["Motorcycles"] = nullptr;
    }
}

bool MxJsonRead(const engine::json::Json& in, LoadedParameters::ServerParameters& value,
                engine::json::JsonReadContext&) {
    // Missing or mistyped keys only leave their part of the root empty; they do not make the read
    // fail.
    value = ReadRoot(nlohmann::json(in));
    return true;
}

std::optional<LoadedParameters::ServerParameters> LoadedParameters::ServerParameters::FromJsonText(
    std::string_view text) {
    // The last argument turns parse exceptions off; malformed text yields a discarded value,
    // tested next.
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Debug::LogError("mx_parameters: the tuning file is not a JSON object");
        return std::nullopt;
    }
    return ReadRoot(root);
}

std::optional<PropertyValue> LoadedParameters::ServerParameters::GetGeneralValueByName(std::string_view name) const {
    if (!MXGeneral) return std::nullopt;
    auto property = MXGeneral->GetPropertyByName(name);
    if (!property) return std::nullopt;
    return property->GetValue();
}

std::shared_ptr<MotorcycleDTO> LoadedParameters::ServerParameters::GetVehicleContainer(std::string_view bikeId) const {
    if (Motorcycles) {
        const auto& bikes = *Motorcycles;
        if (bikeId.empty()) {
            // A null first entry is not skipped in favour of the second; it falls through to the
            // report below.
            if (!bikes.empty() && bikes.front()) return bikes.front();
        } else {
            for (const auto& bike : bikes) {
                // Ids are compared exactly, and the first match wins if two bikes share one.
                if (bike && bike->Id == bikeId) return bike;
            }
        }
    }
    // Reported, never thrown: the caller (a physics step among them) falls back to its defaults.
    bool first = false;
    {
        std::lock_guard guard(_unknownBikes->lock);
        // emplace reports true only for an id not yet in the set, so repeated lookups stay silent.
        // A newly read file brings its own set, and a bike still missing there is logged again.
        first = _unknownBikes->ids.emplace(bikeId).second;
    }
    // Logging is kept outside the lock, which guards nothing but the set.
    if (first)
        engine::Debug::LogError("id " + std::string(bikeId) + ": no such bike in the tuning file; defaults used");
    return nullptr;
}

std::optional<PropertyValue> LoadedParameters::ServerParameters::GetVehicleValueByName(std::string_view bikeId,
                                                                                       std::string_view name) const {
    auto bike = GetVehicleContainer(bikeId);
    if (!bike) return std::nullopt;
    auto property = bike->GetPropertyByName(name);
    if (!property) return std::nullopt;
    return property->GetValue();
}

int LoadedParameters::ServerParameters::IntOr(std::string_view name, int fallback) const {
    auto value = GetGeneralValueByName(name);
    if (value) {
        // Zero counts as missing because the general record holds 0 for a key the file lacks:
        // without "FuelByRaceMX" the property exists with value 0, and the getter's fallback of 25
        // is returned. Negative values pass through.
        if (const int* i = std::get_if<int>(&*value); i && *i != 0) return *i;
    }
    return fallback;
}

void LoadedParameters::Awake() {
    // A copy that fails to register stops here, with no listener, no loader and _woke still false.
    if (!Singleton<>::AwakeUndestroyableOrDestroyComponent(_registered, this)) return;
    _woke = true;
    // Must come before LoadServer below, whose result is delivered as an event; without a listener
    // the first records would be lost.
    AddListeners();
    _jsonServerLoader = ServerLoaders::JsonServerLoader::Create(
        Name, Group, std::make_shared<ServerLoaders::JsonParametersLoaderStrategy>(), false, 0.0f);
    // The downloaded copy, else the shipped one; it arrives on the bus like a download.
    _jsonServerLoader->LoadServer();
}

void LoadedParameters::OnEnable() {
    // Keeps a rejected copy from subscribing when it is enabled.
    if (_woke) AddListeners();
}

void LoadedParameters::OnDisable() {
    RemoveListeners();
}

void LoadedParameters::OnDestroy() {
    RemoveListeners();
    // Only the registered holder clears the registration; a rejected copy being destroyed must
    // leave the live one in place.
    if (_registered.Get() == this) _registered.Reset();
    Singleton<LoadedParameters>::OnDestroy();
}

void LoadedParameters::Download() {
    if (!_jsonServerLoader) return;
    if (LoadersQueue* queue = LoadersQueue::Instance()) queue->Add(_jsonServerLoader);
}

void LoadedParameters::AddListeners() {
    // Awake and OnEnable may both get here; the flag keeps the subscription single, so one file is
    // not taken over twice.
    if (_isAddListeners) return;
    _isAddListeners = true;
    EventManager::Instance().AddListener<LoadServerSuccess>(this, &LoadedParameters::OnLoadServerSuccess);
}

void LoadedParameters::RemoveListeners() {
    if (!_isAddListeners) return;
    _isAddListeners = false;
    EventManager::Instance().RemoveListener<LoadServerSuccess>(this, &LoadedParameters::OnLoadServerSuccess);
}

void LoadedParameters::OnLoadServerSuccess(const LoadServerSuccess& event) {
    const auto* root = dynamic_cast<const ServerParameters*>(event.Loadable);
    if (root == nullptr) return;  // another content file, or nothing read
    // Copies the root because the event hands it out as const; the copy shares its records and its
    // set of reported ids.
    TakeOver(*root);
}

void LoadedParameters::TakeOver(std::optional<ServerParameters> root) {
    if (!root) return;
    // The records are shared with the read root, not copied deeply: a reader holding the old ones
    // keeps them until it looks again.
    Parameters = std::move(*root);
    // Raised after the assignment, so handlers already read the new values.
    OnUpdated.Invoke();
}

void LoadedParameters::TakeOverText(std::string_view json) {
    TakeOver(ServerParameters::FromJsonText(json));
}

}  // namespace mx
