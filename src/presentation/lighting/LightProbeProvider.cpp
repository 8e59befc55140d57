#include "src/presentation/lighting/LightProbeProvider.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Light.h"
#include "engine/render/MaterialPropertyBlock.h"
#include "engine/render/Renderer.h"
#include "engine/render/SphericalHarmonicsL2.h"
#include "src/frame/GameSettingsController.h"

namespace mx {

namespace {

// An enabled renderer whose objects up to `top` are all active (read from the objects themselves: inside
// an enable of `top` the hierarchy's own flags may not have caught up yet).
bool ActiveBelow(const engine::Renderer& renderer, const engine::Transform& top) {
    if (!renderer.enabled()) return false;
    for (const engine::Transform* t = renderer.transform(); t != nullptr; t = t->parent()) {
        if (!t->gameObject()->activeSelf()) return false;
        if (t == &top) return true;
    }
    return false;
}

}  // namespace

void LightProbeProvider::OnEnable() {
    PassLightProbeToRenderers();
}

void LightProbeProvider::PassLightProbeToRenderers() {
    if (!customLightProbe) {
        engine::Debug::Log("LightProbeProvider: customLightProbe dos't set");
        return;
    }
    _lowDevice = GameSettingsController::LatestSettedQuality() < 2;
    for (engine::Light* light : engine::Light::GetLights(true)) light->set_enabled(!_lowDevice);
    engine::SphericalHarmonicsL2 probe;
    if (_lowDevice) {
        probe.set_coefficients(customLightProbe->probe);
        probe.AddDirectionalLight({-0.5f, 0.1f, -1.0f}, engine::Color(0.831f, 0.831f, 0.831f, 1.0f), 0.8f);
    }
    // Enabling from inside the enable is a no-op; disabling ends this enable.
    if (enabled() != _lowDevice) set_enabled(_lowDevice);
    if (!_lowDevice) return;
    for (engine::Renderer* renderer : GetComponentsInChildren<engine::Renderer>(true)) {
        if (!ActiveBelow(*renderer, *transform())) continue;
        renderer->set_lightProbeUsage(engine::LightProbeUsage::CustomProvided);
        engine::MaterialPropertyBlock block;
        renderer->GetPropertyBlock(block);
        const engine::SphericalHarmonicsL2 probes[] = {probe};
        block.CopySHCoefficientArraysFrom(probes);
        renderer->SetPropertyBlock(block);
    }
}

}  // namespace mx
