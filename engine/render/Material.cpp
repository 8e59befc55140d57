/*
 * Builds materials and reads back their values. A getter given a name turns it into an id with
 * Shader::PropertyToID, then searches the map for that kind of value. A missing entry yields a
 * fixed default; the shader is not consulted.
 */
#include "engine/render/Material.h"

namespace engine {

Material::Material(std::shared_ptr<Shader> shader) : shader_(std::move(shader)) {
    if (!shader_) shader_ = Shader::Find("Standard");
}

// The keywords and property maps are copied, so later edits stay separate, while the shader and
// textures remain shared through their pointers.
Material::Material(const Material& source)
    : Object(source),
      shader_(source.shader_),
      keywords_(source.keywords_),
      props_(source.props_),
      renderQueue_(source.renderQueue_) {}

std::shared_ptr<Material> Material::Create(const std::string& shaderName, const std::string& name) {
    auto m = std::make_shared<Material>(Shader::Find(shaderName));
    m->set_name(name);
    return m;
}

std::shared_ptr<Texture> Material::GetTexture(int id) const {
    auto it = props_.textures.find(id);
    return it == props_.textures.end() ? nullptr : it->second;
}

Color Material::GetColor(int id) const {
    auto it = props_.colors.find(id);
    return it == props_.colors.end() ? Color(0, 0, 0, 0) : it->second;
}

// Differs from GetColor("_Color"), which gives transparent black when nothing is set.
Color Material::color() const {
    auto it = props_.colors.find(Shader::PropertyToID("_Color"));
    return it == props_.colors.end() ? Color::white() : it->second;
}

float Material::GetFloat(int id) const {
    auto it = props_.floats.find(id);
    return it == props_.floats.end() ? 0.0f : it->second;
}

Vector4 Material::GetVector(const std::string& name) const {
    auto it = props_.vectors.find(Shader::PropertyToID(name));
    return it == props_.vectors.end() ? Vector4(0.0f) : it->second;
}

bool Material::HasProperty(const std::string& name) const {
    const int id = Shader::PropertyToID(name);
    // One id may have a value in several maps; a hit in one is enough. Vector arrays are not
    // looked at.
    return props_.textures.count(id) || props_.colors.count(id) || props_.floats.count(id) || props_.vectors.count(id);
}

}  // namespace engine
