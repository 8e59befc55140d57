#pragma once
// Template: describes a hierarchy; Object::Instantiate builds a fresh copy of it (root named
// "<name>(Clone)"), optionally under a parent and at a pose. Two kinds:
//  - builder templates: a function that creates the hierarchy (GameObject::Create + AddComponent...) and
//    returns its root;
//  - data templates: a JSON description, components by registered type name with their fields:
//      { "name": "Bike", "active": true, "layer": 0, "tag": "Untagged",
//        "position": [0,0,0], "rotation": [0,0,0] (Euler degrees) or "quaternion": [x,y,z,w],
//        "scale": [1,1,1],
//        "components": [ { "type": "Rigidbody", "enabled": true, "fields": { ... } } ],
//        "children": [ { ...same shape... } ] }
//    Fields are read after the whole copy exists, so a reader can resolve references within the copy
//    through TemplateReadContext ("Wheels/Front" paths, relative to the template root).
// Everything is woken after the whole copy is built (BuildScope).
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {

class TemplateTree;

class TemplateReadContext {
public:
    explicit TemplateReadContext(GameObject* root) : root_(root) {}
    GameObject* root() const { return root_; }
    // "" or "." is the root; otherwise a '/'-separated path of child names below the root.
    GameObject* FindObject(std::string_view path) const;
    // A reference field: a path string, or { "path": "...", "component": "TypeName", "index": n }.
    // Null (with a warning) when it does not resolve.
    GameObject* ResolveObject(const nlohmann::json& ref) const;
    Component* ResolveComponent(const nlohmann::json& ref) const;
    template <class T>
    T* Resolve(const nlohmann::json& ref) const {
        GameObject* go = ResolveObject(ref);
        return go ? FindTyped<T>(go) : nullptr;
    }
    // Asset lookup supplied by whoever loads the data (e.g. the bundle module); may be empty.
    std::function<Object*(std::string_view name)> assetResolver;
    Object* ResolveAsset(std::string_view name) const { return assetResolver ? assetResolver(name) : nullptr; }

private:
    template <class T>
    static T* FindTyped(GameObject* go) {
        return go->GetComponent<T>();
    }
    GameObject* root_;
};

class Template : public Object {
    // Only the factories have the description already checked.
    struct Checked {
        explicit Checked() = default;
    };

public:
    using Builder = std::function<GameObject*()>;

    static std::shared_ptr<Template> FromBuilder(std::string name, Builder builder);
    // Null with an error line when the description is not a well-formed template (TemplateSchema):
    // a field of the wrong type refuses the whole template.
    static std::shared_ptr<Template> FromJson(std::string name, const nlohmann::json& description);
    static std::shared_ptr<Template> FromJson(std::string name, nlohmann::json&& description);
    // Null with an error line when the text is not valid JSON or not a well-formed template.
    static std::shared_ptr<Template> FromJsonText(std::string name, std::string_view text);
    // Around a tree already read and checked (TemplateTree::Read).
    static std::shared_ptr<Template> FromTree(std::string name, TemplateTree&& tree);

    Template(std::string name, Builder builder);
    Template(std::string name, const nlohmann::json& description);
    Template(std::string name, TemplateTree&& tree, Checked);
    ~Template() override;

    bool isData() const { return static_cast<bool>(tree_) || !problem_.empty(); }
    // The JSON description of a data template (null for a builder template or one that failed to
    // read, or whose fields do not build); builders of derived templates start from it. Written out
    // of the tree when first asked.
    const nlohmann::json* description() const;
    // The checked description a data template builds from (null as for description()).
    const std::shared_ptr<const TemplateTree>& tree() const { return tree_; }
    // Builds a copy (root keeps the template's own root name); null with an error line on failure.
    GameObject* Build(std::function<Object*(std::string_view)> assetResolver = {}) const;
    std::function<Object*(std::string_view)> assetResolver;  // used by Instantiate for data templates

    // Named templates of the running Runtime.
    static void Register(std::shared_ptr<Template> tpl);
    static void Register(std::string name, Builder builder);
    static std::shared_ptr<Template> Find(std::string_view name);

private:
    Builder builder_;
    std::shared_ptr<const TemplateTree> tree_;
    mutable std::once_flag descriptionOnce_;
    mutable std::unique_ptr<const nlohmann::json> description_;
    std::string problem_;  // why the description is refused; empty when it is well-formed
};

}  // namespace engine
