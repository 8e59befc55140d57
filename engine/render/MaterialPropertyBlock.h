/*
 * Collects property values and light-probe coefficients apart from any material. The values use
 * the same ShaderProperties store and the same ids as Material, so an id from Shader::PropertyToID
 * fits both. The probes sit in their own list, which isEmpty and Clear have to cover as well.
 */
#pragma once
// Per-renderer overrides of material values, without making material instances.
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"
#include "engine/render/SphericalHarmonicsL2.h"

#include <span>
#include <string>
#include <vector>

namespace engine {

// Unlike a material it has no shader, keywords or render queue, only values.
class MaterialPropertyBlock {
public:
    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
        props_.textures[Shader::PropertyToID(name)] = std::move(t);
    }
    void SetTexture(int id, std::shared_ptr<Texture> t) { props_.textures[id] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const;
    void SetColor(const std::string& name, const Color& c) { props_.colors[Shader::PropertyToID(name)] = c; }
    void SetColor(int id, const Color& c) { props_.colors[id] = c; }
    Color GetColor(const std::string& name) const;
    void SetFloat(const std::string& name, float v) { props_.floats[Shader::PropertyToID(name)] = v; }
    float GetFloat(const std::string& name) const;
    void SetVector(const std::string& name, const Vector4& v) { props_.vectors[Shader::PropertyToID(name)] = v; }
    Vector4 GetVector(const std::string& name) const;
    void SetVectorArray(const std::string& name, std::vector<Vector4> values);
    std::vector<Vector4> GetVectorArray(const std::string& name) const;

    // Light-probe data for custom-provided probes: one probe per renderer instance.
    void CopySHCoefficientArraysFrom(std::span<const SphericalHarmonicsL2> probes);
    // Refers to the internal list: the next copy of probes or Clear changes what the caller sees.
    const std::vector<SphericalHarmonicsL2>& shCoefficients() const { return sh_; }

    // A block holding only probes counts as filled.
    bool isEmpty() const { return props_.empty() && sh_.empty(); }
    void Clear() {
        props_.clear();
        sh_.clear();
    }
    // Gives the live store without copying, so it must not be used after the block is destroyed.
    const ShaderProperties& properties() const { return props_; }

private:
    ShaderProperties props_;
    std::vector<SphericalHarmonicsL2> sh_;
};

}  // namespace engine
