#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/BuildScope.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/JsonReader.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TemplateSchema.h"
#include "engine/core/Transform.h"
#include "engine/core/detail/RuntimeImpl.h"

namespace engine {

// ---------------------------------------------------------------- read context

GameObject* TemplateReadContext::FindObject(std::string_view path) const {
    if (!root_) return nullptr;
    if (path.empty() || path == ".") return root_;
    Transform* t = root_->transform()->Find(path);
    return t ? t->gameObject() : nullptr;
}

GameObject* TemplateReadContext::ResolveObject(const nlohmann::json& ref) const {
    std::string path;
    if (ref.is_string()) {
        path = ref.get<std::string>();
    } else if (ref.is_object() && ref.contains("path") && ref["path"].is_string()) {
        path = ref["path"].get<std::string>();
    } else {
        return nullptr;
    }
    GameObject* go = FindObject(path);
    if (!go)
        Debug::LogWarning("Template reference '" + path + "' does not resolve below '" + (root_ ? root_->name() : "") +
                          "'");
    return go;
}

Component* TemplateReadContext::ResolveComponent(const nlohmann::json& ref) const {
    GameObject* go = ResolveObject(ref);
    if (!go) return nullptr;
    std::string type = ref.is_object() ? ref.value("component", std::string()) : std::string();
    int index = ref.is_object() ? ref.value("index", 0) : 0;
    if (type.empty()) return go->transform();
    int k = 0;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        if (c && ComponentRegistry::IsInstance(*c, type) && k++ == index) return c;
    }
    Debug::LogWarning("Template reference to component '" + type + "' does not resolve");
    return nullptr;
}

// ---------------------------------------------------------------- templates

namespace {

// Empties a tree from its leaves up: the library's own teardown first moves every level of a tree
// onto a heap stack, which took as long as reading the description. Deeper than a checked template
// goes, the library's teardown takes over.
void EmptyFromLeaves(nlohmann::json& j, int depth) {
    if (depth > 64) return;
    if (j.is_array()) {
        for (nlohmann::json& child : j) EmptyFromLeaves(child, depth + 1);
        j.get_ref<nlohmann::json::array_t&>().clear();
    } else if (j.is_object()) {
        for (auto& [key, child] : j.get_ref<nlohmann::json::object_t&>()) EmptyFromLeaves(child, depth + 1);
        j.get_ref<nlohmann::json::object_t&>().clear();
    }
}

std::shared_ptr<const nlohmann::json> KeepDescription(nlohmann::json&& description) {
    return std::shared_ptr<const nlohmann::json>(new nlohmann::json(std::move(description)),
                                                 [](const nlohmann::json* j) {
                                                     auto* tree = const_cast<nlohmann::json*>(j);
                                                     EmptyFromLeaves(*tree, 0);
                                                     delete tree;
                                                 });
}

}  // namespace

Template::Template(std::string name, Builder builder) : Object(std::move(name)), builder_(std::move(builder)) {}
Template::Template(std::string name, const nlohmann::json& description)
    : Object(std::move(name)), problem_(TemplateSchema::Check(description)) {
    // A malformed description is not kept (copying one nested without bound would recurse without
    // bound); Build reports the problem instead.
    if (problem_.empty()) description_ = KeepDescription(nlohmann::json(description));
}
Template::Template(std::string name, nlohmann::json&& description, Checked)
    : Object(std::move(name)), description_(KeepDescription(std::move(description))) {}
Template::~Template() = default;

std::shared_ptr<Template> Template::FromBuilder(std::string name, Builder builder) {
    return std::make_shared<Template>(std::move(name), std::move(builder));
}

// Checked once here: a bundle loads every template it holds, and each check walks the whole tree.
std::shared_ptr<Template> Template::FromJson(std::string name, const nlohmann::json& description) {
    if (std::string problem = TemplateSchema::Check(description); !problem.empty()) {
        Debug::LogError("Template '" + name + "': " + problem);
        return nullptr;
    }
    return std::make_shared<Template>(std::move(name), nlohmann::json(description), Checked());
}

std::shared_ptr<Template> Template::FromJson(std::string name, nlohmann::json&& description,
                                             std::vector<const std::string*>* fieldTexts) {
    // The texts point into nodes below the root, which moving the root into the template keeps.
    if (std::string problem = TemplateSchema::Check(description, fieldTexts); !problem.empty()) {
        Debug::LogError("Template '" + name + "': " + problem);
        return nullptr;
    }
    return std::make_shared<Template>(std::move(name), std::move(description), Checked());
}

std::shared_ptr<Template> Template::FromJsonText(std::string name, std::string_view text) {
    nlohmann::json j = JsonReader::Read<nlohmann::json>(text);
    if (j.is_discarded()) {
        Debug::LogError("Template '" + name + "': the description is not valid JSON");
        return nullptr;
    }
    return FromJson(std::move(name), std::move(j));
}

namespace {

Vector3 ReadVec3(const nlohmann::json& j, const char* key, Vector3 def) {
    auto it = j.find(key);
    if (it == j.end() || !it->is_array() || it->size() != 3) return def;
    Vector3 v = def;
    for (int i = 0; i < 3; ++i)
        if ((*it)[static_cast<std::size_t>(i)].is_number()) v[i] = (*it)[static_cast<std::size_t>(i)].get<float>();
    return v;
}

struct PendingFields {
    Ref<Component> component;
    std::string type;
    const nlohmann::json* fields;
};

GameObject* BuildNode(const nlohmann::json& node, Transform* parent, std::vector<PendingFields>& pending) {
    std::string name = node.value("name", std::string("GameObject"));
    GameObject* go = GameObject::Create(name);
    if (!go) return nullptr;
    if (node.contains("active") && node["active"].is_boolean()) go->SetActive(node["active"].get<bool>());
    if (node.contains("layer") && node["layer"].is_number_integer()) go->set_layer(node["layer"].get<int>());
    if (node.contains("tag") && node["tag"].is_string()) go->set_tag(node["tag"].get<std::string>());
    Transform* t = go->transform();
    if (parent) t->SetParent(parent, false);
    t->set_localPosition(ReadVec3(node, "position", Vector3(0.0f)));
    if (auto q = node.find("quaternion"); q != node.end() && q->is_array() && q->size() == 4) {
        t->set_localRotation(
            Quaternion((*q)[3].get<float>(), (*q)[0].get<float>(), (*q)[1].get<float>(), (*q)[2].get<float>()));
    } else {
        t->set_localEulerAngles(ReadVec3(node, "rotation", Vector3(0.0f)));
    }
    t->set_localScale(ReadVec3(node, "scale", Vector3(1.0f)));
    if (auto comps = node.find("components"); comps != node.end() && comps->is_array()) {
        for (const auto& cj : *comps) {
            std::string type = cj["type"].get<std::string>();
            Component* c = ComponentRegistry::Create(*go, type);
            if (!c) continue;
            if (auto* b = dynamic_cast<Behaviour*>(c); b && cj.contains("enabled") && cj["enabled"].is_boolean())
                b->set_enabled(cj["enabled"].get<bool>());
            if (auto f = cj.find("fields"); f != cj.end()) pending.push_back({Ref<Component>(c), type, &*f});
        }
    }
    if (auto kids = node.find("children"); kids != node.end() && kids->is_array())
        for (const auto& k : *kids)
            if (k.is_object()) BuildNode(k, t, pending);
    return go;
}

}  // namespace

GameObject* Template::Build(std::function<Object*(std::string_view)> resolver) const {
    if (!detail::ImplOrLog("Template::Build")) return nullptr;
    BuildScope scope;
    if (builder_) {
        GameObject* root = nullptr;
        try {
            root = builder_();
        } catch (const std::exception& e) {
            Debug::LogException(e, "template builder '" + name() + "'");
            return nullptr;
        }
        if (!root) Debug::LogError("Template '" + name() + "': its builder made no object");
        return root;
    }
    if (!problem_.empty()) {
        Debug::LogError("Template '" + name() + "': " + problem_);
        return nullptr;
    }
    if (!description_) {
        Debug::LogError("Template '" + name() + "' is empty");
        return nullptr;
    }
    std::vector<PendingFields> pending;
    GameObject* root = nullptr;
    try {
        root = BuildNode(*description_, nullptr, pending);
        if (!root) return nullptr;
        TemplateReadContext ctx(root);
        ctx.assetResolver = std::move(resolver);
        for (auto& p : pending)
            if (Component* c = p.component.Get()) ComponentRegistry::ReadFields(*c, p.type, *p.fields, ctx);
    } catch (const std::exception& e) {
        // The description was checked, so this is out of memory or a fault of ours: no half copy.
        Debug::LogException(e, "template '" + name() + "'");
        if (root) Object::DestroyImmediate(root);
        return nullptr;
    }
    return root;
}

void Template::Register(std::shared_ptr<Template> tpl) {
    detail::RuntimeImpl* rt = detail::ImplOrLog("Template::Register");
    if (!rt || !tpl) return;
    rt->templates[tpl->name()] = std::move(tpl);
}

void Template::Register(std::string name, Builder builder) {
    Register(FromBuilder(std::move(name), std::move(builder)));
}

std::shared_ptr<Template> Template::Find(std::string_view name) {
    detail::RuntimeImpl* rt = detail::Impl();
    if (!rt) return nullptr;
    auto it = rt->templates.find(name);
    return it == rt->templates.end() ? nullptr : it->second;
}

}  // namespace engine
