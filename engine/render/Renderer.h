#pragma once
// Base of everything drawn: enabled flag, materials (shared, or per-renderer
// instances made on first access), a property block, light-probe usage and bounds.
#include "engine/core/Behaviour.h"
#include "engine/render/Bounds.h"
#include "engine/render/Material.h"
#include "engine/render/MaterialPropertyBlock.h"

#include <memory>
#include <vector>

namespace engine {

enum class LightProbeUsage { Off = 0, BlendProbes = 1, UseProxyVolume = 2, CustomProvided = 4 };
enum class ShadowCastingMode { Off = 0, On = 1, TwoSided = 2, ShadowsOnly = 3 };

class Renderer : public Behaviour {
public:
    Renderer() = default;
    Renderer(const Renderer& o);

    std::shared_ptr<Material> sharedMaterial() const { return shared_.empty() ? nullptr : shared_.front(); }
    void set_sharedMaterial(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& sharedMaterials() const { return shared_; }
    void set_sharedMaterials(std::vector<std::shared_ptr<Material>> m);
    // This renderer's own copies of its materials (made once, then kept).
    std::shared_ptr<Material> material();
    void set_material(std::shared_ptr<Material> m);
    const std::vector<std::shared_ptr<Material>>& materials();
    // What is drawn: the instances once made, else the shared materials (never makes instances).
    const std::vector<std::shared_ptr<Material>>& drawnMaterials() const { return instanced_ ? instances_ : shared_; }
    void set_materials(std::vector<std::shared_ptr<Material>> m);

    void SetPropertyBlock(const MaterialPropertyBlock& block) { block_ = block; }
    void GetPropertyBlock(MaterialPropertyBlock& out) const { out = block_; }
    bool HasPropertyBlock() const { return !block_.isEmpty(); }

    LightProbeUsage lightProbeUsage() const { return lightProbeUsage_; }
    void set_lightProbeUsage(LightProbeUsage u) { lightProbeUsage_ = u; }
    ShadowCastingMode shadowCastingMode() const { return shadowCasting_; }
    void set_shadowCastingMode(ShadowCastingMode m) { shadowCasting_ = m; }
    bool receiveShadows() const { return receiveShadows_; }
    void set_receiveShadows(bool v) { receiveShadows_ = v; }
    int sortingOrder() const { return sortingOrder_; }
    void set_sortingOrder(int v) { sortingOrder_ = v; }
    // Headless: drawn whenever enabled on an active object.
    bool isVisible() const { return isActiveAndEnabled(); }

    // World-space box of what this renderer draws.
    virtual Bounds bounds() const;

private:
    void MakeInstances();
    std::vector<std::shared_ptr<Material>> shared_;
    std::vector<std::shared_ptr<Material>> instances_;
    bool instanced_ = false;
    MaterialPropertyBlock block_;
    LightProbeUsage lightProbeUsage_ = LightProbeUsage::BlendProbes;
    ShadowCastingMode shadowCasting_ = ShadowCastingMode::On;
    bool receiveShadows_ = true;
    int sortingOrder_ = 0;
};

}  // namespace engine
