/*
 * Stores what a surface is drawn with: a shared shader, a set of keywords and values keyed by
 * property id. Name overloads resolve the id through Shader::PropertyToID and end in the same maps
 * as the id overloads, so both can be mixed freely. Textures, colours, floats and vectors live in
 * separate maps, and setting one kind leaves a value of another kind under the same name
 * untouched.
 */
#pragma once
// Shader, keywords and property values of one surface. Copying a material makes an
// independent instance (what a renderer's per-object material is).
#include "engine/render/Shader.h"
#include "engine/render/ShaderProperties.h"

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {

class Material : public Object {
public:
    // A null shader is replaced by the one found as "Standard".
    explicit Material(std::shared_ptr<Shader> shader);
    Material(const Material& source);  // new instance, name kept
    static std::shared_ptr<Material> Create(const std::string& shaderName, const std::string& name = {});

    std::shared_ptr<Shader> shader() const { return shader_; }
    // Stores the pointer as given; the constructor's fallback for null does not apply here.
    void set_shader(std::shared_ptr<Shader> s) { shader_ = std::move(s); }

    void EnableKeyword(const std::string& k) { keywords_.insert(k); }
    void DisableKeyword(const std::string& k) { keywords_.erase(k); }
    bool IsKeywordEnabled(const std::string& k) const { return keywords_.count(k) != 0; }
    // Comes out sorted and without duplicates, because the keywords live in a std::set.
    std::vector<std::string> shaderKeywords() const { return {keywords_.begin(), keywords_.end()}; }
    // Replaces the whole set, so keywords enabled earlier but absent from k are dropped.
    void set_shaderKeywords(const std::vector<std::string>& k) { keywords_ = {k.begin(), k.end()}; }

    void SetTexture(const std::string& name, std::shared_ptr<Texture> t) {
        SetTexture(Shader::PropertyToID(name), std::move(t));
    }
    // Storing null still creates an entry, so HasProperty then reports true.
    void SetTexture(int id, std::shared_ptr<Texture> t) { props_.textures[id] = std::move(t); }
    std::shared_ptr<Texture> GetTexture(const std::string& name) const {
        return GetTexture(Shader::PropertyToID(name));
    }
    std::shared_ptr<Texture> GetTexture(int id) const;
    std::shared_ptr<Texture> mainTexture() const { return GetTexture("_MainTex"); }
    void set_mainTexture(std::shared_ptr<Texture> t) { SetTexture("_MainTex", std::move(t)); }

    void SetColor(const std::string& name, const Color& c) { SetColor(Shader::PropertyToID(name), c); }
    void SetColor(int id, const Color& c) { props_.colors[id] = c; }
    Color GetColor(const std::string& name) const { return GetColor(Shader::PropertyToID(name)); }
    Color GetColor(int id) const;
    // The main colour "_Color"; white until set.
    Color color() const;
    void set_color(const Color& c) { SetColor("_Color", c); }

    void SetFloat(const std::string& name, float v) { SetFloat(Shader::PropertyToID(name), v); }
    void SetFloat(int id, float v) { props_.floats[id] = v; }
    float GetFloat(const std::string& name) const { return GetFloat(Shader::PropertyToID(name)); }
    float GetFloat(int id) const;
    // Integers share the float map, so GetFloat sees them too. Beyond 16777216 not every integer
    // fits: 16777217 reads back as 16777216.
    void SetInt(const std::string& name, int v) { SetFloat(name, static_cast<float>(v)); }
    // The cast cuts towards zero: a stored 2.9 reads as 2.
    int GetInt(const std::string& name) const { return static_cast<int>(GetFloat(name)); }
    void SetVector(const std::string& name, const Vector4& v) { props_.vectors[Shader::PropertyToID(name)] = v; }
    Vector4 GetVector(const std::string& name) const;

    // A property this material has a value for.
    bool HasProperty(const std::string& name) const;
    int renderQueue() const { return renderQueue_; }
    void set_renderQueue(int q) { renderQueue_ = q; }
    // A reference to the live values, valid only as long as this material and showing later
    // changes.
    const ShaderProperties& properties() const { return props_; }

private:
    std::shared_ptr<Shader> shader_;
    std::set<std::string> keywords_;
    ShaderProperties props_;
    int renderQueue_ = 2000;
};

}  // namespace engine
