/*
 * Checks a parsed template and answers with the first fault as a message, or with an empty string
 * when there is none. Check first bounds the nesting of the whole document with a loop, and only
 * then lets Walker recurse through the objects. Walker's Node and Fields call each other once per
 * hierarchy level, sharing a running object count and the stack of names from which a message's
 * path is made. The number and layer rules are public functions, so other readers can apply the
 * same limits.
 */
#include "engine/core/TemplateSchema.h"

#include <cfloat>
#include <cmath>
#include <string_view>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

// The count is exact: a position of four numbers is refused, not cut to three.
bool IsNumbers(const json& v, std::size_t count) {
    if (!v.is_array() || v.size() != count) return false;
    for (const json& x : v)
        if (!TemplateSchema::IsTransformNumber(x)) return false;
    return true;
}

// Depth of the whole document, fields included, without recursing: copying or walking a tree
// recurses once per level, so a hostile nesting must be refused before anything does.
bool NestingWithin(const json& root, std::size_t limit) {
    // The root counts as level 1, so {"a": [1]} has depth 2. Plain values are not pushed, while an
    // empty object or array still counts as a level.
    std::vector<std::pair<const json*, std::size_t>> stack{{&root, 1}};
    while (!stack.empty()) {
        const auto [v, depth] = stack.back();
        stack.pop_back();
        if (depth > limit) return false;
        if (v->is_object() || v->is_array())
            for (const json& child : *v)
                if (child.is_object() || child.is_array()) stack.emplace_back(&child, depth + 1);
    }
    return true;
}

// The messages name the object by its path; they are put together only when something is wrong,
// as a well-formed template (every one the game loads) needs none of them.
struct Walker {
    // Counted over the whole tree, not per branch: a template with exactly kMaxObjects objects
    // passes and one more is refused.
    std::size_t objects = 0;
    // The pointers lead to strings inside the document being checked, which must stay unchanged
    // while the walk runs.
    std::vector<const std::string*> names;  // the path to the node being checked; null: unnamed

    // Joins the first `count` names with slashes; "Bike", an unnamed child and "Rim" give
    // Bike/GameObject/Rim.
    std::string Path(std::size_t count) const {
        std::string path;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) path += '/';
            path += names[i] ? *names[i] : std::string("GameObject");
        }
        return path;
    }

    // The keys the engine reads of an object node, found in one pass over its members (a search
    // per key compared most of the node's keys ten times over).
    struct NodeKeys {
        const json *name = nullptr, *active = nullptr, *layer = nullptr, *tag = nullptr, *position = nullptr,
                   *rotation = nullptr, *scale = nullptr, *quaternion = nullptr, *components = nullptr,
                   *children = nullptr;
        // The node must already be known to be an object, as get_ref throws otherwise. A slot
        // stays null only when its key is absent: a key holding JSON null fills the slot, so
        // "name": null is later refused as not being text.
        explicit NodeKeys(const json& node) {
            static constexpr std::pair<std::string_view, const json * NodeKeys::*> kKeys[] = {
                {"name", &NodeKeys::name},
                {"active", &NodeKeys::active},
                {"layer", &NodeKeys::layer},
                {"tag", &NodeKeys::tag},
                {"position", &NodeKeys::position},
                {"rotation", &NodeKeys::rotation},
                {"scale", &NodeKeys::scale},
                {"quaternion", &NodeKeys::quaternion},
                {"components", &NodeKeys::components},
                {"children", &NodeKeys::children}};
            for (const auto& [key, value] : node.get_ref<const json::object_t&>())
                for (const auto& [known, slot] : kKeys)
                    if (key == known) {
                        this->*slot = &value;
                        break;
                    }
        }
    };

    // The root is depth 0 and depth kMaxDepth still passes. Faults found before the push below are
    // reported under the parent's path, since this node has no usable name yet; for the root that
    // is the word "template".
    std::string Node(const json& node, int depth) {
        // The parent's path until this node's name is known.
        auto at = [&] { return names.empty() ? std::string("template") : "object '" + Path(names.size()) + "'"; };
        if (!node.is_object()) return at() + ": a child is not a JSON object";
        if (depth > TemplateSchema::kMaxDepth) return at() + ": the hierarchy is nested too deeply";
        if (++objects > TemplateSchema::kMaxObjects) return at() + ": the template holds too many objects";

        const NodeKeys keys(node);
        const std::string* name = nullptr;
        if (keys.name) {
            if (!keys.name->is_string()) return at() + ": \"name\" must be text";
            name = &keys.name->get_ref<const std::string&>();
        }
        // The name must be on the stack before Fields runs, as its messages and those of the
        // children build their paths from it. It is popped on failure too, which is harmless to
        // the message because the text is complete by then.
        names.push_back(name);
        std::string error = Fields(keys, depth);
        names.pop_back();
        return error;
    }

    // An absent key is accepted throughout, so {} is a well-formed object.
    std::string Fields(const NodeKeys& keys, int depth) {
        auto where = [&] { return "object '" + Path(names.size()) + "'"; };
        if (keys.active && !keys.active->is_boolean()) return where() + ": \"active\" must be true or false";
        if (keys.layer && !TemplateSchema::IsLayerNumber(*keys.layer))
            return where() + ": \"layer\" must be a layer number 0..31";
        if (keys.tag && !keys.tag->is_string()) return where() + ": \"tag\" must be text";
        const std::pair<const char*, const json*> vectors[] = {
            {"position", keys.position}, {"rotation", keys.rotation}, {"scale", keys.scale}};
        for (const auto& [key, v] : vectors)
            if (v && !IsNumbers(*v, 3)) return where() + ": \"" + key + "\" must be an array of 3 numbers";
        if (keys.quaternion && !IsNumbers(*keys.quaternion, 4))
            return where() + ": \"quaternion\" must be an array of 4 numbers";

        if (const json* comps = keys.components) {
            if (!comps->is_array()) return where() + ": \"components\" must be an array";
            for (const json& c : *comps) {
                if (!c.is_object()) return where() + ": a component entry is not a JSON object";
                const json *type = nullptr, *enabled = nullptr, *fields = nullptr;
                for (const auto& [key, value] : c.get_ref<const json::object_t&>()) {
                    if (key == "type")
                        type = &value;
                    else if (key == "enabled")
                        enabled = &value;
                    else if (key == "fields")
                        fields = &value;
                }
                // This test has to come before `label` is used, because the label reads the type's
                // text through the pointer.
                if (!type || !type->is_string()) return where() + ": a component entry has no \"type\" text";
                auto label = [&] { return where() + ": component " + type->get<std::string>(); };
                if (enabled && !enabled->is_boolean()) return label() + " \"enabled\" must be true or false";
                if (fields && !fields->is_object()) return label() + " \"fields\" must be an object";
            }
        }
        if (const json* kids = keys.children) {
            if (!kids->is_array()) return where() + ": \"children\" must be an array";
            // The first fault in a child ends the loop and travels up unchanged, already carrying
            // the child's full path.
            for (const json& k : *kids)
                if (std::string error = Node(k, depth + 1); !error.empty()) return error;
        }
        return {};
    }
};

}  // namespace

// is_number must be tested first, as get<double> throws on a value such as text.
bool TemplateSchema::IsTransformNumber(const json& v) {
    return v.is_number() && IsTransformNumber(v.get<double>());
}

// For example, 1e38 passes, while 1e39 is a finite double but above FLT_MAX (about 3.4e38) and is
// refused.
bool TemplateSchema::IsTransformNumber(double d) {
    // Transforms hold floats: a finite double beyond their range would turn into infinity.
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

// 0 and 31 pass; 32, -1 and 3.0 do not, the last because the library holds it as a floating-point
// number.
bool TemplateSchema::IsLayerNumber(const json& v) {
    return (v.is_number_unsigned() && v.get<std::uint64_t>() < 32) ||
           (v.is_number_integer() && v.get<std::int64_t>() >= 0 && v.get<std::int64_t>() < 32);
}

// The order matters: Walker expects an object at the root, and its recursion starts after the
// nesting has been bounded.
std::string TemplateSchema::Check(const json& description) {
    if (!description.is_object()) return "the description is not a JSON object";
    if (!NestingWithin(description, kMaxNesting)) return "the description is nested too deeply";
    return Walker().Node(description, 0);
}

}  // namespace engine
