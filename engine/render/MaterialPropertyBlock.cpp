/*
 * Name-based access to the overrides in a property block. Lookups resolve the name to an id and
 * return a neutral default when the block holds no entry, so a caller cannot tell an unset float
 * from one set to 0.
 */
#include "engine/render/MaterialPropertyBlock.h"

namespace engine {

std::shared_ptr<Texture> MaterialPropertyBlock::GetTexture(const std::string& name) const {
    auto it = props_.textures.find(Shader::PropertyToID(name));
    // Null means either no entry or an entry that holds null.
    return it == props_.textures.end() ? nullptr : it->second;
}

Color MaterialPropertyBlock::GetColor(const std::string& name) const {
    auto it = props_.colors.find(Shader::PropertyToID(name));
    return it == props_.colors.end() ? Color(0, 0, 0, 0) : it->second;
}

float MaterialPropertyBlock::GetFloat(const std::string& name) const {
    auto it = props_.floats.find(Shader::PropertyToID(name));
    return it == props_.floats.end() ? 0.0f : it->second;
}

Vector4 MaterialPropertyBlock::GetVector(const std::string& name) const {
    auto it = props_.vectors.find(Shader::PropertyToID(name));
    return it == props_.vectors.end() ? Vector4(0.0f) : it->second;
}

void MaterialPropertyBlock::SetVectorArray(const std::string& name, std::vector<Vector4> values) {
    // Replaces the whole array under this name; its length may differ from the last one.
    props_.vectorArrays[Shader::PropertyToID(name)] = std::move(values);
}

std::vector<Vector4> MaterialPropertyBlock::GetVectorArray(const std::string& name) const {
    auto it = props_.vectorArrays.find(Shader::PropertyToID(name));
    return it == props_.vectorArrays.end() ? std::vector<Vector4>{} : it->second;
}

void MaterialPropertyBlock::CopySHCoefficientArraysFrom(std::span<const SphericalHarmonicsL2> probes) {
    // Copies the probes and discards the earlier set, so the caller's memory need not outlive the
    // call.
    sh_.assign(probes.begin(), probes.end());
}

}  // namespace engine
