#pragma once
// Shaders by name, property ids, and the global shader values every material sees.
#include "engine/core/Color.h"
#include "engine/core/MathTypes.h"
#include "engine/core/Object.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

namespace engine {

class Shader : public Object {
public:
    explicit Shader(std::string name) : Object(std::move(name)) {}

    // The shader of that name; made on first use (no GPU programs headless).
    static std::shared_ptr<Shader> Find(const std::string& name);
    // Stable id per property name for the whole run.
    static int PropertyToID(const std::string& name);
    static const std::string& IdToName(int id);

    static void SetGlobalTexture(const std::string& name, std::shared_ptr<Texture> tex);
    static void SetGlobalTexture(int id, std::shared_ptr<Texture> tex);
    static std::shared_ptr<Texture> GetGlobalTexture(const std::string& name);
    static std::shared_ptr<Texture> GetGlobalTexture(int id);
    static void SetGlobalColor(int id, const Color& c);
    static Color GetGlobalColor(int id);
    static void SetGlobalFloat(int id, float v);
    static float GetGlobalFloat(int id);
    static void SetGlobalVector(int id, const Vector4& v);
    static Vector4 GetGlobalVector(int id);
    static void EnableKeyword(const std::string& keyword);
    static void DisableKeyword(const std::string& keyword);
    static bool IsKeywordEnabled(const std::string& keyword);
    // Forgets every global value (tests, scene teardown).
    static void ClearGlobals();
};

}  // namespace engine
