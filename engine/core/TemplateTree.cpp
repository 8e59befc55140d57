/*
 * Turns a template description into two flat arrays, nodes and components, and back into JSON.
 * Read tries the quick text reader first and otherwise parses, checks and flattens the description
 * through FromChecked and AddNode. Fields kept as text are parsed together on first demand: Fields
 * and FieldsProblem test an atomic flag, and BuildFields does the work under a lock. Kept texts
 * are views into a buffer that the tree owns or keeps alive through an owner, so that buffer must
 * stay with the tree when it is moved.
 */
#include "engine/core/TemplateTree.h"

#include <cstring>
#include <mutex>
#include <utility>

#include "engine/core/JsonReader.h"
#include "engine/core/TemplateSchema.h"
#include "engine/core/detail/JsonQuickParser.h"
#include "engine/core/detail/TemplateTextReader.h"

namespace engine {

namespace {

using nlohmann::json;

// Empties a tree from its leaves up: the library's own teardown first moves every level of a tree
// onto a heap stack, an allocation for each object of the fields. Deeper than a checked template
// goes, the library's teardown takes over.
void EmptyFromLeaves(json& j, int depth) {
    if (depth > 64) return;
    if (j.is_array()) {
        // Children go first, so when clear runs the containers in it are already empty and their
        // destructors have nothing left to unwind.
        for (json& child : j) EmptyFromLeaves(child, depth + 1);
        j.get_ref<json::array_t&>().clear();
    } else if (j.is_object()) {
        for (auto& [key, child] : j.get_ref<json::object_t&>()) EmptyFromLeaves(child, depth + 1);
        j.get_ref<json::object_t&>().clear();
    }
}

// Texts in a component's fields, in key order, within a bounded depth and count.
void CollectTexts(const json& j, std::vector<std::string_view>& out, int depth) {
    if (depth > 64 || out.size() > 4096) return;
    if (j.is_string()) {
        // get_ref matters here: get would return a temporary string and leave the view dangling.
        // The views hold as long as the JSON they lead into is unchanged.
        out.push_back(j.get_ref<const std::string&>());
    } else if (j.is_object() || j.is_array()) {
        for (const auto& v : j) CollectTexts(v, out, depth + 1);
    }
}

template <std::size_t N>
void ReadNumbers(const json& v, double (&out)[N]) {
    // There is no size test, so `v` must be an array of at least N numbers, which the schema check
    // has settled. Integers are converted too.
    for (std::size_t i = 0; i < N; ++i) out[i] = v[i].get<double>();
}

json VectorJson(const double (&v)[3]) {
    return json::array({v[0], v[1], v[2]});
}

// Writes a key only if its bit is set, so a default stays apart from a given value: a node without
// "layer" comes back without it, while one that gave 0 comes back with 0.
json NodeJson(const TemplateTree& tree, std::int32_t index) {
    using Key = TemplateNodeData::Key;
    const TemplateNodeData& n = tree.nodes[index];
    json out = json::object();
    if (n.Has(Key::kName)) out["name"] = n.name;
    if (n.Has(Key::kActive)) out["active"] = n.active;
    if (n.Has(Key::kLayer)) out["layer"] = n.layer;
    if (n.Has(Key::kTag)) out["tag"] = n.tag;
    if (n.Has(Key::kPosition)) out["position"] = VectorJson(n.position);
    if (n.Has(Key::kRotation)) out["rotation"] = VectorJson(n.rotation);
    if (n.Has(Key::kScale)) out["scale"] = VectorJson(n.scale);
    if (n.Has(Key::kQuaternion))
        out["quaternion"] = json::array({n.quaternion[0], n.quaternion[1], n.quaternion[2], n.quaternion[3]});
    if (n.Has(Key::kComponents)) {
        json list = json::array();
        for (std::uint32_t i = 0; i < n.componentCount; ++i) {
            const TemplateComponentData& c = tree.components[n.firstComponent + i];
            json entry = {{"type", c.type}};
            if (c.hasEnabled) entry["enabled"] = c.enabled;
            if (c.hasFields) entry["fields"] = tree.Fields(c);
            list.push_back(std::move(entry));
        }
        out["components"] = std::move(list);
    }
    if (n.Has(Key::kChildren)) {
        json list = json::array();
        // Children form a linked list through nextSibling, and -1 ends it. An empty "children"
        // array has its bit set but no first child, so it is written back as [].
        for (std::int32_t child = n.firstChild; child >= 0; child = tree.nodes[child].nextSibling)
            list.push_back(NodeJson(tree, child));
        out["children"] = std::move(list);
    }
    return out;
}

// Each tree's fields are built once at most, so one lock serves them all.
std::mutex& FieldsBuildMutex() {
    static std::mutex m;
    return m;
}

}  // namespace

// Written by hand because std::atomic cannot be moved. Moving text_ hands over the same heap
// buffer, so the views in texts_ and in the components stay valid; a short std::string could hold
// its bytes inside itself and would break them.
TemplateTree::TemplateTree(TemplateTree&& other) noexcept
    : nodes(std::move(other.nodes)),
      components(std::move(other.components)),
      text_(std::move(other.text_)),
      textOwner_(std::move(other.textOwner_)),
      texts_(std::move(other.texts_)),
      fieldsBuilt_(other.fieldsBuilt_.load(std::memory_order_acquire)),
      fieldsProblem_(std::move(other.fieldsProblem_)) {}

TemplateTree& TemplateTree::operator=(TemplateTree&& other) noexcept {
    nodes = std::move(other.nodes);
    components = std::move(other.components);
    text_ = std::move(other.text_);
    textOwner_ = std::move(other.textOwner_);
    texts_ = std::move(other.texts_);
    // The flag is atomic but the move as a whole is not: no other thread may use either tree
    // meanwhile.
    fieldsBuilt_.store(other.fieldsBuilt_.load(std::memory_order_acquire), std::memory_order_release);
    fieldsProblem_ = std::move(other.fieldsProblem_);
    return *this;
}

TemplateTree::~TemplateTree() {
    // The flag starts out true, so this also covers trees from FromChecked, whose fields were
    // moved in. Where it is false the fields have not been built and there is nothing to empty.
    if (fieldsBuilt_.load(std::memory_order_acquire))
        for (TemplateComponentData& c : components) EmptyFromLeaves(c.fields_, 0);
}

TemplateTree::ReadResult TemplateTree::Read(std::string_view text, std::shared_ptr<const void> owner) {
    ReadResult result;
    TemplateTree tree;
    // If the reader gives up, whatever it put into `tree` is dropped with that local. The owner
    // may be given away here because the path below copies what it needs into JSON values.
    if (detail::ReadTemplateText(text, tree, std::move(owner))) {
        result.outcome = Outcome::Read;
        result.tree = std::move(tree);
        return result;
    }
    // What the quick reader leaves (a fault, or a text it does not take) is read and checked as a
    // parsed description is, so both give the same templates and the same messages.
    json description = JsonReader::Read<json>(text);
    // The outcome is still its default, NotJson, and the problem text stays empty.
    if (description.is_discarded()) return result;
    result.problem = TemplateSchema::Check(description);
    // Check also gives a message for a non-object, so this case must be tested before the
    // non-empty problem, or it would come out as Refused.
    if (!description.is_object()) {
        result.outcome = Outcome::NotObject;
    } else if (!result.problem.empty()) {
        result.outcome = Outcome::Refused;
    } else {
        result.outcome = Outcome::Read;
        result.tree = FromChecked(std::move(description));
    }
    return result;
}

// Recursion is bounded by the check's hierarchy depth.
std::int32_t TemplateTree::AddNode(TemplateTree& tree, json& node) {
    using Key = TemplateNodeData::Key;
    // The index is taken before any child is added, which puts a parent ahead of its descendants
    // and the root at 0.
    const auto index = static_cast<std::int32_t>(tree.nodes.size());
    tree.nodes.emplace_back();
    json* components = nullptr;
    json* children = nullptr;
    {
        // This reference is confined to its block because adding children grows tree.nodes and may
        // move its elements. Later code goes through tree.nodes[index] instead.
        TemplateNodeData& n = tree.nodes.back();
        for (auto& [key, v] : node.get_ref<json::object_t&>()) {
            if (key == "name") {
                // Texts and fields are moved out, so the description is spent afterwards. The
                // values are not tested here: a wrong type would throw, which is why the check has
                // to come first.
                n.name = std::move(v.get_ref<std::string&>());
                n.keys |= Key::kName;
            } else if (key == "active") {
                n.active = v.get<bool>();
                n.keys |= Key::kActive;
            } else if (key == "layer") {
                n.layer = static_cast<std::uint8_t>(v.get<int>());
                n.keys |= Key::kLayer;
            } else if (key == "tag") {
                n.tag = std::move(v.get_ref<std::string&>());
                n.keys |= Key::kTag;
            } else if (key == "position") {
                ReadNumbers(v, n.position);
                n.keys |= Key::kPosition;
            } else if (key == "rotation") {
                ReadNumbers(v, n.rotation);
                n.keys |= Key::kRotation;
            } else if (key == "scale") {
                ReadNumbers(v, n.scale);
                n.keys |= Key::kScale;
            } else if (key == "quaternion") {
                ReadNumbers(v, n.quaternion);
                n.keys |= Key::kQuaternion;
            } else if (key == "components") {
                // Components and children are only noted in this loop. The library's sorted key
                // order meets "children" first, and adding them here could leave `n` dangling.
                components = &v;
                n.keys |= Key::kComponents;
            } else if (key == "children") {
                children = &v;
                n.keys |= Key::kChildren;
            }
        }
    }
    if (components) {
        // A node's components form one unbroken run: with 3 already in the array and 2 added,
        // firstComponent is 3 and componentCount is 2.
        tree.nodes[index].firstComponent = static_cast<std::uint32_t>(tree.components.size());
        for (json& c : *components) {
            TemplateComponentData& d = tree.components.emplace_back();
            for (auto& [key, v] : c.get_ref<json::object_t&>()) {
                if (key == "type") {
                    d.type = std::move(v.get_ref<std::string&>());
                } else if (key == "enabled") {
                    d.enabled = v.get<bool>();
                    d.hasEnabled = true;
                } else if (key == "fields") {
                    d.fields_ = std::move(v);
                    d.hasFields = true;
                }
            }
        }
        tree.nodes[index].componentCount =
            static_cast<std::uint32_t>(tree.components.size()) - tree.nodes[index].firstComponent;
    }
    if (children) {
        std::int32_t last = -1;
        for (json& k : *children) {
            // The link is written after the call returns, since the call may have moved the nodes.
            // For a root with children A and B, where A has a child A1, the indices are root 0, A
            // 1, A1 2, B 3; the root's firstChild is 1 and A's nextSibling is 3.
            const std::int32_t child = AddNode(tree, k);
            (last < 0 ? tree.nodes[index].firstChild : tree.nodes[last].nextSibling) = child;
            last = child;
        }
    }
    return index;
}

TemplateTree TemplateTree::FromChecked(json&& description) {
    TemplateTree tree;
    AddNode(tree, description);
    return tree;
}

json TemplateTree::ToJson() const {
    return nodes.empty() ? json::object() : NodeJson(*this, 0);
}

void TemplateTree::FieldTexts(std::vector<std::string_view>& out) const {
    // This test also keeps the two functions from calling each other forever, as VisitFieldTexts
    // turns to FieldTexts when the tree was not read from text.
    if (readFromText()) {
        out.reserve(out.size() + texts_.size());
        VisitFieldTexts([&](std::string_view text) { out.push_back(text); });
        return;
    }
    // Objects are held parent first, each one's children after it: index order is an object's
    // components, then its children's.
    for (const TemplateNodeData& n : nodes)
        for (std::uint32_t i = 0; i < n.componentCount; ++i)
            if (const TemplateComponentData& c = components[n.firstComponent + i]; c.hasFields)
                CollectTexts(c.fields_, out, 0);
}

// The first call builds the fields of every component, not just this one, so `c` must belong to
// this tree. The acquire load pairs with the release store in BuildFields: a thread that sees true
// also sees the finished fields.
const json& TemplateTree::Fields(const TemplateComponentData& c) const {
    if (!fieldsBuilt_.load(std::memory_order_acquire)) BuildFields();
    return c.fields_;
}

const std::string& TemplateTree::FieldsProblem() const {
    if (!fieldsBuilt_.load(std::memory_order_acquire)) BuildFields();
    return fieldsProblem_;
}

void TemplateTree::BuildFields() const {
    std::lock_guard<std::mutex> lock(FieldsBuildMutex());
    // Two threads may both find the flag false before the lock; the second one stops here. Relaxed
    // is enough because the mutex already orders the two.
    if (fieldsBuilt_.load(std::memory_order_relaxed)) return;
    for (const TemplateComponentData& c : components) {
        if (!c.hasFields) continue;
        // A text kept from a text was checked as this parser reads it, so it builds; one kept
        // from a binary form is checked here, and a fault refuses the whole template.
        detail::JsonQuickParser<json> parser(c.fieldsText_);
        if (!parser.Document(c.fields_)) c.fields_ = JsonReader::Read<json>(c.fieldsText_);
        // Anything but an object becomes {}, so readers still get an object to search, and the
        // first such fault is the one FieldsProblem reports.
        if (!c.fields_.is_object()) {
            if (fieldsProblem_.empty()) fieldsProblem_ = "component " + c.type + " \"fields\" must be a JSON object";
            c.fields_ = json::object();
        }
    }
    // Must stay last: once it is true, other threads read the fields and the problem text without
    // the lock.
    fieldsBuilt_.store(true, std::memory_order_release);
}

// Call this before keeping any fields, and take their views from the returned text: without an
// owner the bytes passed in may be gone later. Clearing the flag is what makes the first Fields
// call parse the kept text.
std::string_view TemplateTree::KeepText(std::string_view text, std::shared_ptr<const void> owner) {
    fieldsBuilt_.store(false, std::memory_order_relaxed);
    if (owner) {
        textOwner_ = std::move(owner);
        return text;
    }
    // Even an empty text gets a non-null pointer, which readFromText relies on to tell how the
    // tree was made.
    text_ = std::make_unique_for_overwrite<char[]>(text.size());
    if (!text.empty()) std::memcpy(text_.get(), text.data(), text.size());  // an empty view may hold no pointer
    return std::string_view(text_.get(), text.size());
}

// The component's texts must already be in texts_, with `firstText` being the list's size before
// they were added: 5 before and 8 now records a start of 5 and a count of 3. hasFields is left to
// the caller, and BuildFields skips a component without it.
void TemplateTree::KeepFieldsText(TemplateComponentData& c, std::string_view fields, std::size_t firstText) {
    c.fieldsText_ = fields;
    c.firstText_ = static_cast<std::uint32_t>(firstText);
    c.textCount_ = static_cast<std::uint32_t>(texts_.size() - firstText);
}

}  // namespace engine
