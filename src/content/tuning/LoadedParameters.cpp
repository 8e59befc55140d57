#include "src/content/tuning/LoadedParameters.h"

#include <fstream>
#include <sstream>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Debug.h"
#include "src/content/JsonSaveLoad.h"
#include "src/content/PathKeys.h"
#include "src/content/PathType.h"

namespace mx {

std::optional<LoadedParameters::ServerParameters> LoadedParameters::ServerParameters::FromJsonText(
    std::string_view text) {
    nlohmann::json root = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (root.is_discarded() || !root.is_object()) {
        engine::Debug::LogError("mx_parameters: the tuning file is not a JSON object");
        return std::nullopt;
    }
    ServerParameters parameters;
    if (auto it = root.find("MXGeneral"); it != root.end() && it->is_object()) {
        parameters.MXGeneral = std::make_shared<MXGeneralDTO>(MXGeneralDTO::FromJson(*it));
    }
    if (auto it = root.find("Motorcycles"); it != root.end() && it->is_array()) {
        std::vector<std::shared_ptr<MotorcycleDTO>> bikes;
        for (const auto& bike : *it) bikes.push_back(std::make_shared<MotorcycleDTO>(MotorcycleDTO::FromJson(bike)));
        parameters.Motorcycles = std::move(bikes);
    }
    return parameters;
}

LoadedParameters& LoadedParameters::Instance() {
    static LoadedParameters* instance = [] {
        auto* holder = new LoadedParameters();  // kept for the whole run, like the scene holder it stands for
        holder->Awake();
        return holder;
    }();
    return *instance;
}

void LoadedParameters::Awake() {
    const std::string name = LoaderName;
    if (auto local = PathKeys::GetJsonFullPath(name, PathType::persistent); local && JsonSaveLoad::ExistsFile(*local)) {
        std::ifstream in(*local, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        if (auto root = ServerParameters::FromJsonText(text.str())) {
            TakeOver(std::move(root));
            return;
        }
    }
    if (auto shipped = PathKeys::GetJsonFullPath(name, PathType::streaming)) {
        if (auto text = JsonSaveLoad::LoadAndroidStreamingFile(*shipped)) {
            TakeOverText(*text);
            return;
        }
    }
    engine::Debug::LogError("Json not found " + PathKeys::GetJsonResourcePath(name));
}

void LoadedParameters::TakeOver(std::optional<ServerParameters> root) {
    if (!root) return;
    Parameters = std::move(*root);
    OnUpdated.Invoke();
}

void LoadedParameters::TakeOverText(std::string_view json) { TakeOver(ServerParameters::FromJsonText(json)); }

std::optional<PropertyValue> LoadedParameters::GetGeneralValueByName(std::string_view name) const {
    if (!Parameters.MXGeneral) return std::nullopt;
    auto property = Parameters.MXGeneral->GetPropertyByName(name);
    if (!property) return std::nullopt;
    return property->GetValue();
}

std::shared_ptr<MotorcycleDTO> LoadedParameters::GetVehicleContainer(std::string_view bikeId) const {
    if (Parameters.Motorcycles) {
        const auto& bikes = *Parameters.Motorcycles;
        if (bikeId.empty()) {
            if (!bikes.empty()) return bikes.front();
        } else {
            for (const auto& bike : bikes) {
                if (bike && bike->Id == bikeId) return bike;
            }
        }
    }
    engine::Debug::LogError("id " + std::string(bikeId));
    return nullptr;
}

std::optional<PropertyValue> LoadedParameters::GetVehicleValueByName(std::string_view bikeId,
                                                                     std::string_view name) const {
    auto bike = GetVehicleContainer(bikeId);
    if (!bike) return std::nullopt;
    auto property = bike->GetPropertyByName(name);
    if (!property) return std::nullopt;
    return property->GetValue();
}

int LoadedParameters::IntOr(std::string_view name, int fallback) const {
    auto value = GetGeneralValueByName(name);
    if (value) {
        if (const int* i = std::get_if<int>(&*value); i && *i != 0) return *i;
    }
    return fallback;
}

}  // namespace mx
