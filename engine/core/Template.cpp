/*
 * Turns a template, given as a builder function or as a checked JSON tree, into a live hierarchy
 * of GameObjects. The JSON factories check a description before they make a Template, while the
 * public JSON constructor stores the problem for Build to report. For a tree, Build works in two
 * passes: BuildNode creates the objects and components and collects their fields in a pending
 * list, then ReadFields runs over that list with a TemplateReadContext, which resolves paths below
 * the new root. Register and Find keep templates by name in the RuntimeImpl.
 */
#include "engine/core/Template.h"

#include <nlohmann/json.hpp>

#include "engine/core/BuildScope.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Debug.h"
#include "engine/core/QuaternionMath.h"
#include "engine/core/TemplateSchema.h"
#include "engine/core/TemplateTree.h"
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

// Accepts a path string or an object with a string "path". Any other shape returns null without a
// log line; only a path that leads nowhere is warned about.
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

// Without a component type, as with a plain path string, the result is the object's Transform.
Component* TemplateReadContext::ResolveComponent(const nlohmann::json& ref) const {
    GameObject* go = ResolveObject(ref);
    if (!go) return nullptr;
    std::string type = ref.is_object() ? ref.value("component", std::string()) : std::string();
    int index = ref.is_object() ? ref.value("index", 0) : 0;
    if (type.empty()) return go->transform();
    int k = 0;
    for (int i = 0; i < go->componentCount(); ++i) {
        Component* c = go->GetComponentAtIndex(i);
        // k advances only on components that match the type, so index counts matches and not
        // slots. With Transform, Collider, Rigidbody, Collider and a reference to "Collider" at
        // index 1, slot 1 takes k from 0 to 1 and slot 3 is returned.
        if (c && ComponentRegistry::IsInstance(*c, type) && k++ == index) return c;
    }
    Debug::LogWarning("Template reference to component '" + type + "' does not resolve");
    return nullptr;
}

// ---------------------------------------------------------------- templates

Template::Template(std::string name, Builder builder) : Object(std::move(name)), builder_(std::move(builder)) {}
Template::Template(std::string name, const nlohmann::json& description)
    : Object(std::move(name)), problem_(TemplateSchema::Check(description)) {
    // A malformed description is not kept (copying one nested without bound would recurse without
    // bound); Build reports the problem instead.
    if (problem_.empty())
        tree_ = std::make_shared<const TemplateTree>(TemplateTree::FromChecked(nlohmann::json(description)));
}
// Has to be public for make_shared, but Checked is a private type with an explicit constructor, so
// code outside the class cannot create the tag and pass in an unchecked tree.
Template::Template(std::string name, TemplateTree&& tree, Checked)
    : Object(std::move(name)), tree_(std::make_shared<const TemplateTree>(std::move(tree))) {}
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
    // The deep copy is made only after the check has passed, because copying recurses through the
    // nesting.
    return FromTree(std::move(name), TemplateTree::FromChecked(nlohmann::json(description)));
}

std::shared_ptr<Template> Template::FromJson(std::string name, nlohmann::json&& description) {
    if (std::string problem = TemplateSchema::Check(description); !problem.empty()) {
        Debug::LogError("Template '" + name + "': " + problem);
        return nullptr;
    }
    return FromTree(std::move(name), TemplateTree::FromChecked(std::move(description)));
}

std::shared_ptr<Template> Template::FromJsonText(std::string name, std::string_view text) {
    TemplateTree::ReadResult read = TemplateTree::Read(text);
    switch (read.outcome) {
        case TemplateTree::Outcome::Read:
            // The tree is present for this outcome only as far as this switch relies on it; its
            // contents are moved into the template.
            return FromTree(std::move(name), std::move(*read.tree));
        case TemplateTree::Outcome::NotJson:
            Debug::LogError("Template '" + name + "': the description is not valid JSON");
            return nullptr;
        case TemplateTree::Outcome::NotObject:
        case TemplateTree::Outcome::Refused:
            break;
    }
    Debug::LogError("Template '" + name + "': " + read.problem);
    return nullptr;
}

std::shared_ptr<Template> Template::FromTree(std::string name, TemplateTree&& tree) {
    return std::make_shared<Template>(std::move(name), std::move(tree), Checked());
}

// Writes the JSON at most once, even when several threads ask together, and keeps ownership: the
// pointer is good for as long as the template lives.
const nlohmann::json* Template::description() const {
    if (!tree_ || !tree_->FieldsProblem().empty()) return nullptr;
    std::call_once(descriptionOnce_, [&] { description_ = std::make_unique<const nlohmann::json>(tree_->ToJson()); });
    return description_.get();
}

namespace {

Vector3 ToVector(const double (&v)[3]) {
    return Vector3(static_cast<float>(v[0]), static_cast<float>(v[1]), static_cast<float>(v[2]));
}

// Field data waiting for the second pass. type and fields point into the tree, which must outlive
// the list; component is a Ref, so that Build can ask whether it still exists.
struct PendingFields {
    Ref<Component> component;
    const std::string* type;
    const nlohmann::json* fields;
};

// Creates one node, then its components, then its children by recursion along the firstChild and
// nextSibling links, where a negative index ends the chain. Fields are only collected, since they
// may refer to objects that come later in the tree.
GameObject* BuildNode(const TemplateTree& tree, std::int32_t index, Transform* parent,
                      std::vector<PendingFields>& pending) {
    using Key = TemplateNodeData::Key;
    const TemplateNodeData& node = tree.nodes[static_cast<std::size_t>(index)];
    GameObject* go = GameObject::Create(node.name);
    if (!go) return nullptr;
    // Active state, layer and tag are set only if the description names them; otherwise the new
    // object keeps what Create gave it. Position and scale are written in any case.
    if (node.Has(Key::kActive)) go->SetActive(node.active);
    if (node.Has(Key::kLayer)) go->set_layer(node.layer);
    if (node.Has(Key::kTag)) go->set_tag(node.tag);
    Transform* t = go->transform();
    if (parent) t->SetParent(parent, false);
    t->set_localPosition(ToVector(node.position));
    // A quaternion takes precedence over Euler angles. The description stores x, y, z, w but the
    // constructor takes w first, so [0, 0, 0, 1] becomes Quaternion(1, 0, 0, 0).
    if (node.Has(Key::kQuaternion)) {
        const double* q = node.quaternion;
        t->set_localRotation(Quaternion(static_cast<float>(q[3]), static_cast<float>(q[0]), static_cast<float>(q[1]),
                                        static_cast<float>(q[2])));
    } else {
        t->set_localEulerAngles(ToVector(node.rotation));
    }
    t->set_localScale(ToVector(node.scale));
    for (std::uint32_t i = 0; i < node.componentCount; ++i) {
        const TemplateComponentData& cd = tree.components[node.firstComponent + i];
        Component* c = ComponentRegistry::Create(*go, cd.type);
        // A type that cannot be created costs only this component; the rest of the node is still
        // built.
        if (!c) continue;
        // The enabled flag applies to Behaviours only, and is left alone when the description does
        // not give it.
        if (auto* b = dynamic_cast<Behaviour*>(c); b && cd.hasEnabled) b->set_enabled(cd.enabled);
        if (cd.hasFields) pending.push_back({Ref<Component>(c), &cd.type, &tree.Fields(cd)});
    }
    for (std::int32_t child = node.firstChild; child >= 0;
         child = tree.nodes[static_cast<std::size_t>(child)].nextSibling)
        BuildNode(tree, child, t, pending);
    return go;
}

}  // namespace

GameObject* Template::Build(std::function<Object*(std::string_view)> resolver) const {
    if (!detail::ImplOrLog("Template::Build")) return nullptr;
    // Lives until the function returns, so the reading of fields also falls inside the scope and
    // is done before the copy is woken.
    BuildScope scope;
    if (builder_) {
        GameObject* root = nullptr;
        try {
            root = builder_();
        } catch (const std::exception& e) {
            // A builder that throws is logged and yields null, so the exception does not reach the
            // caller.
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
    if (!tree_ || tree_->nodes.empty()) {
        Debug::LogError("Template '" + name() + "' is empty");
        return nullptr;
    }
    // The tree reports trouble in component fields separately, so a template its factory accepted
    // can still be refused here, before any object exists.
    if (const std::string& problem = tree_->FieldsProblem(); !problem.empty()) {
        Debug::LogError("Template '" + name() + "': " + problem);
        return nullptr;
    }
    std::vector<PendingFields> pending;
    GameObject* root = nullptr;
    try {
        // Node 0 is the root of the tree and gets no parent.
        root = BuildNode(*tree_, 0, nullptr, pending);
        if (!root) return nullptr;
        TemplateReadContext ctx(root);
        ctx.assetResolver = std::move(resolver);
        // Runs once the whole hierarchy stands, so a field on the first node can refer to the last
        // one. Components that are gone by then are skipped.
        for (auto& p : pending)
            if (Component* c = p.component.Get()) ComponentRegistry::ReadFields(*c, *p.type, *p.fields, ctx);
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
    // A template registered under a name already in use replaces the earlier one; holders of the
    // old pointer keep it alive. std::move is only a cast here, so name() is read before the
    // pointer is handed over.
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
