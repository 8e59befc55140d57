/*
 * Sets up the fog and probe lighting of a track scene. BuildTrackScene creates one object carrying
 * the fog controller and this component; Start subscribes to every level builder, and each
 * finished build runs OnLevelBuilt, which gives the track and background parents a probe provider
 * or makes the existing one decide again. The provider itself chooses between probe and real-time
 * lights.
 */
#include "src/presentation/lighting/TrackLighting.h"

#include <nlohmann/json.hpp>

#include "engine/bundles/Resources.h"
#include "engine/bundles/TextAsset.h"
#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Transform.h"
#include "src/levels/track/LevelBuilder.h"
#include "src/presentation/lighting/ColorFogController.h"
#include "src/presentation/lighting/LightProbeProvider.h"

namespace mx {

namespace {

// The fog gradient's colour keys: {"keys": [[time, [r, g, b]], ...]}; white when missing or broken.
engine::Gradient FogGradient() {
    engine::Gradient gradient;
    const auto text = engine::Resources::Load<engine::TextAsset>(TrackLighting::FogAsset);
    // Broken text gives a discarded value rather than an exception, and then no keys are read.
    const nlohmann::json description = text ? nlohmann::json::parse(text->text(), nullptr, false) : nlohmann::json();
    std::vector<engine::GradientColorKey> keys;
    for (const nlohmann::json& key :
         description.is_object() ? description.value("keys", nlohmann::json::array()) : nlohmann::json::array()) {
        // A malformed key is skipped on its own: of [[0, [1, 0, 0]], ["a", [0, 0, 1]]] only the
        // red key at time 0 remains.
        if (!key.is_array() || key.size() != 2 || !key[0].is_number() || !key[1].is_array() || key[1].size() != 3 ||
            !key[1][0].is_number() || !key[1][1].is_number() || !key[1][2].is_number())
            continue;
        keys.emplace_back(engine::Color(key[1][0].get<float>(), key[1][1].get<float>(), key[1][2].get<float>(), 1.0f),
                          key[0].get<float>());
    }
    if (keys.empty())
        engine::Debug::LogError(std::string("Lighting: no fog gradient in \"") + TrackLighting::FogAsset + "\"");
    gradient.SetKeys(std::move(keys), {});
    return gradient;
}

void LightBuilt(engine::Transform* parent, const std::shared_ptr<LightProbeAsset>& probe) {
    if (parent == nullptr) return;
    auto* provider = parent->gameObject()->GetComponent<LightProbeProvider>();
    if (provider == nullptr) {
        // Adding the provider to an active object would run its OnEnable before the probe is set,
        // and it would give up. Switching the object back on runs OnEnable with the probe in
        // place.
        parent->gameObject()->SetActive(false);
        provider = parent->gameObject()->AddComponent<LightProbeProvider>();
        provider->customLightProbe = probe;
        parent->gameObject()->SetActive(true);
    } else if (provider->enabled()) {
        provider->PassLightProbeToRenderers();
    } else {
        provider->set_enabled(true);  // decides again
    }
}

}  // namespace

void TrackLighting::BuildTrackScene() {
    engine::GameObject* lighting = engine::GameObject::Create("TrackLighting");
    // Inactive while it is put together: the fog controller bakes its texture on enable and needs
    // the gradient by then.
    lighting->SetActive(false);
    lighting->AddComponent<ColorFogController>()->fogGradient = FogGradient();
    lighting->AddComponent<TrackLighting>();
    lighting->SetActive(true);
}

void TrackLighting::Start() {
    for (LevelBuilder* builder : engine::Object::FindObjectsOfType<LevelBuilder>(true)) {
        builder->BuildLevelComplete.Add(this, &TrackLighting::OnLevelBuilt);
        _builders.emplace_back(builder);
    }
    OnLevelBuilt();  // a track built before this started
}

void TrackLighting::OnDestroy() {
    for (const auto& ref : _builders) {
        // A builder may be destroyed before this object, hence the check.
        if (LevelBuilder* builder = ref.Get()) builder->BuildLevelComplete.Remove(this, &TrackLighting::OnLevelBuilt);
    }
}

void TrackLighting::OnLevelBuilt() {
    // The providers hold the probe and this only watches it, so the resource is not read again
    // while one of them lives. A failed load is not remembered and is tried again at the next
    // build.
    static std::weak_ptr<LightProbeAsset> cached;
    std::shared_ptr<LightProbeAsset> probe = cached.lock();
    if (!probe) cached = probe = LightProbeAsset::Load(ProbeAsset);
    if (!probe) return;
    for (const auto& ref : _builders) {
        if (LevelBuilder* builder = ref.Get()) {
            LightBuilt(builder->_trackParent.Get(), probe);
            LightBuilt(builder->_backParent.Get(), probe);
        }
    }
}

}  // namespace mx
