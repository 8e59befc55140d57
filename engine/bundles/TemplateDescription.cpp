/*
 * Turns template JSON into a tree of TemplateNode and lists the assets its fields name. Parse
 * hands the decoded document to Parser, whose Node checks one object, fills the node in place and
 * calls itself for each child. The first problem ends the walk, with a message that says which
 * object it is in. AssetReferences later walks the finished tree through CollectNode and
 * CollectAssets.
 */
#include "engine/bundles/TemplateDescription.h"

#include <algorithm>

namespace engine {
namespace {

using nlohmann::json;

// `nodes` counts over the whole tree, so each parse needs a fresh Parser. `error` may be null;
// then only the false result tells of the failure.
struct Parser {
    std::string* error;
    std::size_t nodes = 0;

    // Returns false in every case, so a caller can report and leave in one statement.
    bool Fail(const std::string& where, const std::string& message) {
        if (error) *error = "template " + where + ": " + message;
        return false;
    }

    // [1, 2, "x"] fails with the first two numbers already in `out`; Parse then drops the whole
    // tree.
    bool Vec3(const json& j, glm::vec3& out, const std::string& where) {
        if (!j.is_array() || j.size() != 3) return Fail(where, "expected an array of three numbers");
        for (int i = 0; i < 3; ++i) {
            if (!j[static_cast<std::size_t>(i)].is_number()) return Fail(where, "expected an array of three numbers");
            out[i] = j[static_cast<std::size_t>(i)].get<float>();
        }
        return true;
    }

    bool Node(const json& j, TemplateNode& node, const std::string& path, int depth) {
        // The root is depth 0, so a node at depth 64 passes and one at 65 is refused, which bounds
        // the recursion.
        if (depth > TemplateDescription::kMaxDepth) return Fail(path, "hierarchy is nested too deeply");
        if (++nodes > TemplateDescription::kMaxNodes) return Fail(path, "too many objects");
        if (!j.is_object()) return Fail(path, "an object must be a JSON object");
        // Looked up ahead of the loop because the messages below need the name, wherever the key
        // stands.
        const auto name = j.find("name");
        if (name == j.end() || !name->is_string()) return Fail(path, "every object needs a \"name\" text");
        node.name = name->get<std::string>();
        // Only the root is quoted: child Side of root Ramp is reported as 'Ramp'/Side.
        const std::string here = path.empty() ? "'" + node.name + "'" : path + "/" + node.name;

        // nlohmann::json keeps object keys sorted, so of several mistakes the one under the first
        // key in that order is reported, not the first in the text.
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            if (key == "name") continue;
            if (key == "layer") {
                // 8 sets `layer` and "Ground" sets `layerName`; 32, -1 and 8.0 are refused.
                // Comparing as long long keeps a number too wide for int from being cut down to a
                // legal layer.
                if (v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < 32)
                    node.layer = v.get<int>();
                else if (v.is_string())
                    node.layerName = v.get<std::string>();
                else
                    return Fail(here, "\"layer\" must be 0..31 or a layer name");
            } else if (key == "active") {
                if (!v.is_boolean()) return Fail(here, "\"active\" must be true or false");
                node.active = v.get<bool>();
            } else if (key == "tag") {
                if (!v.is_string()) return Fail(here, "\"tag\" must be text");
                node.tag = v.get<std::string>();
            } else if (key == "transform") {
                if (!v.is_object()) return Fail(here, "\"transform\" must be an object");
                for (auto t = v.begin(); t != v.end(); ++t) {
                    // Parts not given keep the defaults of TemplateNode, so a missing scale stays
                    // 1.
                    glm::vec3* dst = t.key() == "position" ? &node.position
                                     : t.key() == "rotation" ? &node.rotation
                                     : t.key() == "scale"    ? &node.scale
                                                             : nullptr;
                    if (!dst) return Fail(here, "unknown transform key \"" + t.key() + "\"");
                    if (!Vec3(t.value(), *dst, here + " " + t.key())) return false;
                }
            } else if (key == "components") {
                if (!v.is_array()) return Fail(here, "\"components\" must be an array");
                for (const json& c : v) {
                    TemplateComponent comp;
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string())
                        return Fail(here, "every component needs a \"type\" text");
                    // Read before the other keys because their messages name the component.
                    comp.type = c["type"].get<std::string>();
                    for (auto f = c.begin(); f != c.end(); ++f) {
                        if (f.key() == "type") continue;
                        if (f.key() == "enabled") {
                            if (!f.value().is_boolean()) return Fail(here, comp.type + " \"enabled\" must be true or false");
                            comp.enabled = f.value().get<bool>();
                        } else if (f.key() == "fields") {
                            if (!f.value().is_object()) return Fail(here, comp.type + " \"fields\" must be an object");
                            // Copied as it is: only its being an object is checked here, not the
                            // field names or values.
                            comp.fields = f.value();
                        } else {
                            return Fail(here, comp.type + " has unknown key \"" + f.key() + "\"");
                        }
                    }
                    node.components.push_back(std::move(comp));
                }
            } else if (key == "children") {
                if (!v.is_array()) return Fail(here, "\"children\" must be an array");
                node.children.reserve(v.size());
                for (const json& c : v) {
                    // The child is added first and filled in place, so no finished subtree has to
                    // be copied into the list.
                    node.children.emplace_back();
                    if (!Node(c, node.children.back(), here, depth + 1)) return false;
                }
            } else {
                return Fail(here, "unknown key \"" + key + "\"");
            }
        }
        return true;
    }
};

void CollectAssets(const json& j, std::vector<std::string>& out, int depth) {
    // Deeper values are passed over without an error, so assets named there are not listed.
    if (depth > 64) return;
    if (j.is_object()) {
        const auto a = j.find("asset");
        if (a != j.end() && a->is_string()) {
            const std::string name = a->get<std::string>();
            // Only the name is kept: {"asset": "X", "type": "Sprite"} adds "X", and a second
            // reference to X of another kind adds nothing.
            if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
            // An object with an "asset" text counts as a reference as a whole; its other keys are
            // not searched.
            return;
        }
        for (const auto& v : j) CollectAssets(v, out, depth + 1);
    } else if (j.is_array()) {
        for (const auto& v : j) CollectAssets(v, out, depth + 1);
    }
}

void CollectNode(const TemplateNode& n, std::vector<std::string>& out) {
    // A node's own components come before its children, so a parent's assets precede those first
    // used further down.
    for (const auto& c : n.components) CollectAssets(c.fields, out, 0);
    for (const auto& child : n.children) CollectNode(child, out);
}

}  // namespace

std::optional<TemplateDescription> TemplateDescription::Parse(std::string_view text, std::string* error) {
    // With exceptions off, bad JSON comes back as a discarded value, tested next.
    json j = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        if (error) *error = "template is not valid JSON";
        return std::nullopt;
    }
    TemplateDescription d;
    Parser p{error};
    if (!p.Node(j, d.root, "", 0)) return std::nullopt;
    return d;
}

std::vector<std::string> TemplateDescription::AssetReferences() const {
    std::vector<std::string> out;
    CollectNode(root, out);
    return out;
}

}  // namespace engine
