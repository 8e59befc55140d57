/*
 * Reads a light probe from a JSON text resource and returns it only when complete; each way of
 * failing logs its own error line or shares the one for a wrong shape, and gives null.
 */
#include "src/presentation/lighting/LightProbeAsset.h"

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"

namespace mx {

std::shared_ptr<LightProbeAsset> LightProbeAsset::Load(const std::string& asset) {
    const auto text = engine::Resources::Load<engine::TextAsset>(asset);
    if (!text) {
        engine::Debug::LogError("Lighting: no light probe \"" + asset + "\" in the resources");
        return nullptr;
    }
    // With exceptions turned off, broken text yields a discarded value instead of throwing. That
    // is no object, so the probe becomes null and fails the array check below.
    const nlohmann::json description = nlohmann::json::parse(text->text(), nullptr, false);
    const nlohmann::json probe =
        description.is_object() ? description.value("probe", nlohmann::json()) : nlohmann::json();
    auto loaded = std::make_shared<LightProbeAsset>();
    if (!probe.is_array() || probe.size() != loaded->probe.size()) {
        engine::Debug::LogError("Lighting: the light probe \"" + asset + "\" needs 27 coefficients");
        return nullptr;
    }
    for (std::size_t i = 0; i < loaded->probe.size(); ++i) {
        // One bad entry rejects the whole probe, so callers never get a partly filled one.
        if (!probe[i].is_number()) {
            engine::Debug::LogError("Lighting: the light probe \"" + asset + "\" has a coefficient that is no number");
            return nullptr;
        }
        loaded->probe[i] = probe[i].get<float>();
    }
    return loaded;
}

}  // namespace mx
