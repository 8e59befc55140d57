#pragma once
// Component types by name, for data templates (hierarchies described in JSON, e.g. from asset bundles).
// Each engine module registers its component types (usually from a Register...Types() function that its
// users call once); game code registers its own. Registering a name again replaces it.
//
//   ComponentRegistry::Register<Rigidbody>("Rigidbody", [](Rigidbody& rb, const nlohmann::json& f,
//                                                          TemplateReadContext& ctx) {
//     rb.set_mass(f.value("mass", 1.0f));
//   });
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"

namespace engine {

class TemplateReadContext;

class ComponentRegistry {
public:
    using Factory = std::function<Component*(GameObject&)>;
    using FieldReader = std::function<void(Component&, const nlohmann::json& fields, TemplateReadContext& ctx)>;
    using InstanceTest = std::function<bool(const Component&)>;

    template <class T>
    static void Register(std::string typeName,
                         std::function<void(T&, const nlohmann::json&, TemplateReadContext&)> reader = {}) {
        FieldReader r;
        if (reader)
            r = [reader](Component& c, const nlohmann::json& f, TemplateReadContext& ctx) {
                reader(static_cast<T&>(c), f, ctx);
            };
        RegisterRaw(
            std::move(typeName), [](GameObject& go) -> Component* { return go.AddComponent<T>(); }, std::move(r),
            [](const Component& c) { return dynamic_cast<const T*>(&c) != nullptr; });
    }
    static void RegisterRaw(std::string typeName, Factory factory, FieldReader reader, InstanceTest isInstance = {});
    // The component is of the named registered type.
    static bool IsInstance(const Component& c, std::string_view typeName);
    static bool IsRegistered(std::string_view typeName);
    static void Unregister(std::string_view typeName);
    static std::vector<std::string> RegisteredNames();

    // Adds a component of the named type; null with an error line when the name is unknown.
    static Component* Create(GameObject& go, std::string_view typeName);
    // Applies `fields` with the type's reader; a reader fault is logged and answers false.
    static bool ReadFields(Component& component, std::string_view typeName, const nlohmann::json& fields,
                           TemplateReadContext& ctx);
};

}  // namespace engine
