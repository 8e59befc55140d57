/*
 * Holds process-wide shader state: shaders by name, property ids, global values and keywords.
 * Texture calls that take a name turn it into an id first, and global values are stored and looked
 * up by id. One mutex guards all the tables, so a function must not call another locking one while
 * it holds the lock.
 */
#include "engine/render/Shader.h"

#include <mutex>
#include <set>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

struct Globals {
    std::mutex mutex;
    std::unordered_map<std::string, int> ids;
    std::vector<std::string> names;
    std::unordered_map<std::string, std::shared_ptr<Shader>> shaders;
    std::unordered_map<int, std::shared_ptr<Texture>> textures;
    std::unordered_map<int, Color> colors;
    std::unordered_map<int, float> floats;
    std::unordered_map<int, Vector4> vectors;
    std::set<std::string> keywords;
};

// Built on the first call, which C++ makes thread-safe, so it is ready even for static
// initialisers elsewhere.
Globals& G() {
    static Globals g;
    return g;
}

}  // namespace

std::shared_ptr<Shader> Shader::Find(const std::string& name) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    auto& s = g.shaders[name];
    // The lookup above inserts a null entry for a new name, filled here. The table's own reference
    // then keeps the shader alive, so later calls return the same one.
    if (!s) s = std::make_shared<Shader>(name);
    return s;
}

int Shader::PropertyToID(const std::string& name) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    auto it = g.ids.find(name);
    if (it != g.ids.end()) return it->second;
    // Ids start at 1 and follow the order of first use: the third new name gets 3 and sits at
    // names[2]. Entries are never removed, so an id keeps its meaning.
    const int id = static_cast<int>(g.names.size()) + 1;
    g.ids.emplace(name, id);
    g.names.push_back(name);
    return id;
}

const std::string& Shader::IdToName(int id) {
    static const std::string empty;
    auto& g = G();
    std::lock_guard lock(g.mutex);
    if (id <= 0 || id > static_cast<int>(g.names.size())) return empty;
    return g.names[id - 1];
}

void Shader::SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> tex) {
    // PropertyToID releases the mutex before the overload takes it; one thread can't lock a
    // std::mutex twice.
    SetGlobalTexture(PropertyToID(name), std::move(tex));
}

void Shader::SetGlobalTexture(int id, std::shared_ptr<Texture> tex) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    g.textures[id] = std::move(tex);
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(const std::string& name) {
    // Even a read gives an unknown name an id.
    return GetGlobalTexture(PropertyToID(name));
}

std::shared_ptr<Texture> Shader::GetGlobalTexture(int id) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    auto it = g.textures.find(id);
    // A texture that was never set and one set to null look the same to the caller.
    return it == g.textures.end() ? nullptr : it->second;
}

void Shader::SetGlobalColor(int id, const Color& c) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    g.colors[id] = c;
}

Color Shader::GetGlobalColor(int id) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    auto it = g.colors.find(id);
    // Using find rather than operator[] keeps a read from adding an entry.
    return it == g.colors.end() ? Color(0, 0, 0, 0) : it->second;
}

void Shader::SetGlobalFloat(int id, float v) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    g.floats[id] = v;
}

float Shader::GetGlobalFloat(int id) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    auto it = g.floats.find(id);
    return it == g.floats.end() ? 0.0f : it->second;
}

void Shader::SetGlobalVector(int id, const Vector4& v) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    g.vectors[id] = v;
}

Vector4 Shader::GetGlobalVector(int id) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    auto it = g.vectors.find(id);
    return it == g.vectors.end() ? Vector4(0.0f) : it->second;
}

void Shader::EnableKeyword(const std::string& k) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    g.keywords.insert(k);
}

void Shader::DisableKeyword(const std::string& k) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    g.keywords.erase(k);
}

bool Shader::IsKeywordEnabled(const std::string& k) {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    return g.keywords.count(k) != 0;
}

void Shader::ClearGlobals() {
    auto& g = G();
    std::lock_guard lock(g.mutex);
    // Ids, names and shaders stay, so ids that callers have cached remain valid.
    g.textures.clear();
    g.colors.clear();
    g.floats.clear();
    g.vectors.clear();
    g.keywords.clear();
}

}  // namespace engine
