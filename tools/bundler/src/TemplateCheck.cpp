/*
 * Walks a template's JSON tree and collects shape errors, warnings about unknown keys, and the
 * texts that may name other assets. Run parses the text and starts one Walker at the root; Node
 * checks an object and calls itself for the children, while Fields searches the component data,
 * whose layout is free. All of them append to the same TemplateCheck, and a problem ends the check
 * of that part alone, so one run can report many mistakes.
 */
#include "tools/bundler/src/TemplateCheck.h"

#include <algorithm>

#include <nlohmann/json.hpp>

namespace tools::bundler {
namespace {

using nlohmann::json;

// Keeps the order of first appearance, which a set would lose. The search is linear in the length
// of the list.
void AddOnce(std::vector<std::string>& list, const std::string& s) {
    if (std::find(list.begin(), list.end(), s) == list.end()) list.push_back(s);
}

// Lives for one run. It holds a reference to the caller's result, and its node count spans the
// whole tree rather than one branch.
struct Walker {
    TemplateCheck& out;
    std::size_t nodes = 0;

    void Error(const std::string& where, const std::string& message) { out.errors.push_back(where + ": " + message); }

    // The loop runs while ok holds, so elements are read only after the array type and the exact
    // length have been confirmed.
    void Numbers(const json& v, std::size_t count, const std::string& where, const char* key) {
        bool ok = v.is_array() && v.size() == count;
        for (std::size_t i = 0; ok && i < count; ++i) ok = v[i].is_number();
        if (!ok) Error(where, std::string("\"") + key + "\" must be an array of " + std::to_string(count) + " numbers");
    }

    // Object keys are not collected, only values. The name in {"asset": "Wheel"} lands in both
    // lists: here as a reference, and again as a plain text when the loop reaches the value.
    // Numbers, booleans and nulls are passed over, and anything nested deeper than the limit is
    // skipped without an error.
    void Fields(const json& v, int depth) {
        if (depth > kMaxFieldDepth) return;
        if (v.is_string()) {
            AddOnce(out.fieldTexts, v.get<std::string>());
        } else if (v.is_object()) {
            if (const auto a = v.find("asset"); a != v.end() && a->is_string())
                AddOnce(out.assetReferences, a->get<std::string>());
            for (const auto& x : v) Fields(x, depth + 1);
        } else if (v.is_array()) {
            for (const auto& x : v) Fields(x, depth + 1);
        }
    }
    static constexpr int kMaxFieldDepth = 64;

    // The root is depth 0 and has an empty parent path. The two limits are tested before anything
    // else, which bounds the recursion and the work on a huge template.
    void Node(const json& j, const std::string& parent, int depth) {
        if (depth > TemplateCheck::kMaxDepth) return Error(parent, "hierarchy is nested too deeply");
        if (++nodes > TemplateCheck::kMaxNodes) return Error(parent, "too many objects");
        if (!j.is_object()) return Error(parent, "an object must be a JSON object");
        const auto name = j.find("name");
        if (name == j.end() || !name->is_string())
            return Error(parent.empty() ? "template" : parent, "every object needs a \"name\" text");
        // Builds the path shown in messages: root Bike gives 'Bike', and its child Wheel gives
        // 'Bike'/Wheel. The quotes keep the path non-empty even for an empty root name, so a child
        // is never mistaken for the root.
        const std::string here =
            parent.empty() ? "'" + name->get<std::string>() + "'" : parent + "/" + name->get<std::string>();
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const json& v = it.value();
            if (key == "name") continue;
            if (key == "active") {
                if (!v.is_boolean()) Error(here, "\"active\" must be true or false");
            } else if (key == "layer") {
                // The integer test comes first, so 5.0 is refused although its value is in range.
                if (!(v.is_number_integer() && v.get<long long>() >= 0 && v.get<long long>() < 32))
                    Error(here, "\"layer\" must be a layer number 0..31");
            } else if (key == "tag") {
                if (!v.is_string()) Error(here, "\"tag\" must be text");
            } else if (key == "position" || key == "rotation" || key == "scale") {
                Numbers(v, 3, here, key.c_str());
            } else if (key == "quaternion") {
                Numbers(v, 4, here, "quaternion");
            } else if (key == "components") {
                if (!v.is_array()) {
                    Error(here, "\"components\" must be an array");
                    // Leaves this key only; the object's remaining keys are still checked.
                    continue;
                }
                for (const json& c : v) {
                    if (!c.is_object() || !c.contains("type") || !c["type"].is_string()) {
                        Error(here, "every component needs a \"type\" text");
                        continue;
                    }
                    const std::string type = c["type"].get<std::string>();
                    for (auto f = c.begin(); f != c.end(); ++f) {
                        if (f.key() == "type") continue;
                        if (f.key() == "enabled") {
                            if (!f.value().is_boolean()) Error(here, type + " \"enabled\" must be true or false");
                        } else if (f.key() == "fields") {
                            if (!f.value().is_object())
                                Error(here, type + " \"fields\" must be an object");
                            else
                                Fields(f.value(), 0);
                        } else {
                            out.warnings.push_back(here + ": " + type + " has unknown key \"" + f.key() + "\"");
                        }
                    }
                }
            } else if (key == "children") {
                if (!v.is_array()) {
                    Error(here, "\"children\" must be an array");
                    continue;
                }
                for (const json& c : v) Node(c, here, depth + 1);
            } else {
                out.warnings.push_back(here + ": unknown key \"" + key + "\"");
            }
        }
    }
};

}  // namespace

TemplateCheck TemplateCheck::Run(std::string_view text) {
    TemplateCheck out;
    const json j = json::parse(text.begin(), text.end(), nullptr, /*allow_exceptions=*/false);
    if (j.is_discarded()) {
        out.errors.push_back("template is not valid JSON");
        return out;
    }
    Walker{out}.Node(j, "", 0);
    return out;
}

}  // namespace tools::bundler
