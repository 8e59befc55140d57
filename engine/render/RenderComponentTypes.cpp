/*
 * Fills render components from the JSON fields of data templates. One function registers a
 * callback per component type, and each callback copies its fields onto the component through
 * setters. The mesh filter and skinned renderer callbacks also use the read context, which turns
 * names and paths into live assets and objects.
 */
#include "engine/render/RenderComponentTypes.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A missing key, a non-array or fewer than three elements gives the fallback. Alpha defaults to 1,
// so [1, 0.5, 0] reads as (1, 0.5, 0, 1).
Color ReadColor(const nlohmann::json& f, const char* key, const Color& fallback) {
    if (!f.contains(key) || !f.at(key).is_array() || f.at(key).size() < 3) return fallback;
    const auto& c = f.at(key);
    return Color(c[0].get<float>(), c[1].get<float>(), c[2].get<float>(), c.size() > 3 ? c[3].get<float>() : 1.0f);
}

}  // namespace

void RegisterRenderComponentTypes() {
    ComponentRegistry::Register<Camera>("Camera", [](Camera& c, const nlohmann::json& f, TemplateReadContext&) {
        // A missing key writes the default given here over whatever the component held, while a
        // value that can't be converted makes nlohmann's value() throw.
        c.set_fieldOfView(f.value("fieldOfView", 60.0f));
        c.set_depth(f.value("depth", 0.0f));
        c.set_nearClipPlane(f.value("near", 0.3f));
        c.set_farClipPlane(f.value("far", 1000.0f));
        c.set_orthographic(f.value("orthographic", false));
        c.set_orthographicSize(f.value("orthographicSize", 5.0f));
        c.set_backgroundColor(ReadColor(f, "backgroundColor", c.backgroundColor()));
    });
    ComponentRegistry::Register<Light>("Light", [](Light& l, const nlohmann::json& f, TemplateReadContext&) {
        l.set_type(static_cast<LightType>(f.value("type", 1)));
        l.set_intensity(f.value("intensity", 1.0f));
        l.set_color(ReadColor(f, "color", Color::white()));
    });
    ComponentRegistry::Register<MeshFilter>(
        "MeshFilter", [](MeshFilter& m, const nlohmann::json& f, TemplateReadContext& ctx) {
            // A mesh asset by name: the filter takes its own copy, so it outlives the bundle it came from.
            if (f.contains("sharedMesh") && f.at("sharedMesh").is_string()) {
                const std::string name = f.at("sharedMesh").get<std::string>();
                // A null result and an asset of another type both fail the cast, so either one
                // ends in the warning.
                if (auto* mesh = dynamic_cast<Mesh*>(ctx.ResolveAsset(name))) {
                    m.set_sharedMesh(std::make_shared<Mesh>(*mesh));
                } else {
                    Debug::LogWarning("MeshFilter mesh '" + name + "' was not found");
                }
            }
        });
    ComponentRegistry::Register<MeshRenderer>("MeshRenderer",
                                              [](MeshRenderer& r, const nlohmann::json& f, TemplateReadContext&) {
                                                  r.set_enabled(f.value("enabled", true));
                                              });
    ComponentRegistry::Register<SkinnedMeshRenderer>(
        "SkinnedMeshRenderer", [](SkinnedMeshRenderer& r, const nlohmann::json& f, TemplateReadContext& ctx) {
            r.set_enabled(f.value("enabled", true));
            if (f.contains("rootBone")) {
                if (GameObject* go = ctx.ResolveObject(f.at("rootBone"))) r.set_rootBone(go->transform());
            }
            std::vector<Transform*> bones;
            for (const auto& p : f.value("bones", nlohmann::json::array())) {
                GameObject* go = ctx.ResolveObject(p);
                // An unresolved path still takes a slot, as null, so later bones keep their index:
                // if the second of three is unresolved, the third stays at index 2.
                bones.push_back(go ? go->transform() : nullptr);
            }
            // An absent or empty list leaves the renderer's present bones alone.
            if (!bones.empty()) r.set_bones(bones);
        });
}

}  // namespace engine
