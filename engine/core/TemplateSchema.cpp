#include "engine/core/TemplateSchema.h"

#include <cfloat>
#include <cmath>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using nlohmann::json;

bool IsFloat(const json& v) {
    if (!v.is_number()) return false;
    const double d = v.get<double>();
    // Transforms hold floats: a finite double beyond their range would turn into infinity.
    return std::isfinite(d) && std::fabs(d) <= FLT_MAX;
}

bool IsNumbers(const json& v, std::size_t count) {
    if (!v.is_array() || v.size() != count) return false;
    for (const json& x : v)
        if (!IsFloat(x)) return false;
    return true;
}

// Depth of the whole document, fields included, without recursing: copying or walking a tree
// recurses once per level, so a hostile nesting must be refused before anything does.
bool NestingWithin(const json& root, std::size_t limit) {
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
    std::size_t objects = 0;
    std::vector<const std::string*> names;  // the path to the node being checked; null: unnamed

    std::string Path(std::size_t count) const {
        std::string path;
        for (std::size_t i = 0; i < count; ++i) {
            if (i > 0) path += '/';
            path += names[i] ? *names[i] : std::string("GameObject");
        }
        return path;
    }

    std::string Node(const json& node, int depth) {
        // The parent's path until this node's name is known.
        auto at = [&] { return names.empty() ? std::string("template") : "object '" + Path(names.size()) + "'"; };
        if (!node.is_object()) return at() + ": a child is not a JSON object";
        if (depth > TemplateSchema::kMaxDepth) return at() + ": the hierarchy is nested too deeply";
        if (++objects > TemplateSchema::kMaxObjects) return at() + ": the template holds too many objects";

        const std::string* name = nullptr;
        if (const auto v = node.find("name"); v != node.end()) {
            if (!v->is_string()) return at() + ": \"name\" must be text";
            name = &v->get_ref<const std::string&>();
        }
        names.push_back(name);
        std::string error = Fields(node, depth);
        names.pop_back();
        return error;
    }

    std::string Fields(const json& node, int depth) {
        auto where = [&] { return "object '" + Path(names.size()) + "'"; };
        if (const auto v = node.find("active"); v != node.end() && !v->is_boolean())
            return where() + ": \"active\" must be true or false";
        if (const auto v = node.find("layer"); v != node.end()) {
            const bool ok = (v->is_number_unsigned() && v->get<std::uint64_t>() < 32) ||
                            (v->is_number_integer() && v->get<std::int64_t>() >= 0 && v->get<std::int64_t>() < 32);
            if (!ok) return where() + ": \"layer\" must be a layer number 0..31";
        }
        if (const auto v = node.find("tag"); v != node.end() && !v->is_string())
            return where() + ": \"tag\" must be text";
        for (const char* key : {"position", "rotation", "scale"})
            if (const auto v = node.find(key); v != node.end() && !IsNumbers(*v, 3))
                return where() + ": \"" + key + "\" must be an array of 3 numbers";
        if (const auto v = node.find("quaternion"); v != node.end() && !IsNumbers(*v, 4))
            return where() + ": \"quaternion\" must be an array of 4 numbers";

        if (const auto comps = node.find("components"); comps != node.end()) {
            if (!comps->is_array()) return where() + ": \"components\" must be an array";
            for (const json& c : *comps) {
                if (!c.is_object()) return where() + ": a component entry is not a JSON object";
                const auto type = c.find("type");
                if (type == c.end() || !type->is_string()) return where() + ": a component entry has no \"type\" text";
                auto label = [&] { return where() + ": component " + type->get<std::string>(); };
                if (const auto e = c.find("enabled"); e != c.end() && !e->is_boolean())
                    return label() + " \"enabled\" must be true or false";
                if (const auto f = c.find("fields"); f != c.end() && !f->is_object())
                    return label() + " \"fields\" must be an object";
            }
        }
        if (const auto kids = node.find("children"); kids != node.end()) {
            if (!kids->is_array()) return where() + ": \"children\" must be an array";
            for (const json& k : *kids)
                if (std::string error = Node(k, depth + 1); !error.empty()) return error;
        }
        return {};
    }
};

}  // namespace

std::string TemplateSchema::Check(const json& description) {
    if (!description.is_object()) return "the description is not a JSON object";
    if (!NestingWithin(description, kMaxNesting)) return "the description is nested too deeply";
    return Walker{}.Node(description, 0);
}

}  // namespace engine
