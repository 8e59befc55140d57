/*
 * Walks a JSON node tree and rebuilds its child lists, adding a renamed copy after a left node
 * that lacks a right one. Mirror finds the places, LeftNames collects the left names inside the
 * subtree to be copied, and MirrorSubtree renames nodes and references from that set. A reference
 * to a left node outside the limb therefore keeps its target.
 */
#include "src/riding/LimbMirror.h"

#include <set>
#include <string>

namespace mx {

namespace {

using json = nlohmann::json;
using Names = std::set<std::string>;

bool IsLeft(const std::string& name) {
    // A bare "_L" does not count, as no name would be left in front of the suffix.
    return name.size() > 2 && name.compare(name.size() - 2, 2, "_L") == 0;
}

std::string Right(const std::string& left) {
    return left.substr(0, left.size() - 2) + "_R";
}

std::string NameOf(const json& node) {
    return node.is_object() ? node.value("name", std::string()) : std::string();
}

void LeftNames(const json& node, Names& out) {
    const std::string name = NameOf(node);
    if (IsLeft(name)) out.insert(name);
    if (node.contains("children") && node["children"].is_array())
        for (const json& child : node["children"]) LeftNames(child, out);
}

// Path segments that name a mirrored node are turned to its right twin.
void RenameReferences(json& value, const Names& names) {
    if (value.is_string()) {
        const std::string text = value.get<std::string>();
        std::string out;
        std::size_t start = 0;
        while (true) {
            const std::size_t end = text.find('/', start);
            // Whole segments are compared: with Arm_L and Hand_L in the set, "Arm_L/Hand_L/Grip_L"
            // becomes "Arm_R/Hand_R/Grip_L".
            const std::string segment = text.substr(start, end == std::string::npos ? std::string::npos : end - start);
            out += names.count(segment) ? Right(segment) : segment;
            if (end == std::string::npos) break;
            out += '/';
            start = end + 1;
        }
        value = out;
    } else if (value.is_array() || value.is_object()) {
        for (json& item : value) RenameReferences(item, names);
    }
}

void MirrorSubtree(json& node, const Names& names, bool top) {
    const std::string name = NameOf(node);
    if (names.count(name)) node["name"] = Right(name);
    if (top && node.contains("position") && node["position"].is_array() && node["position"].size() == 3 &&
        node["position"][2].is_number())
        node["position"][2] = -node["position"][2].get<double>();
    if (node.contains("components") && node["components"].is_array())
        for (json& component : node["components"])
            if (component.is_object() && component.contains("fields")) RenameReferences(component["fields"], names);
    if (node.contains("children") && node["children"].is_array())
        for (json& child : node["children"]) MirrorSubtree(child, names, false);
}

void Mirror(json& node) {
    if (!node.is_object() || !node.contains("children") || !node["children"].is_array()) return;
    // Names are gathered before twins are added, so an existing right node counts whether it
    // stands before or after its left one.
    Names present;
    for (const json& child : node["children"]) present.insert(NameOf(child));
    json children = json::array();
    for (json& child : node["children"]) {
        const std::string name = NameOf(child);
        children.push_back(child);
        // Left subtrees are not searched further: the twin copies everything below, so left nodes
        // nested in a limb are renamed there and get no twin of their own.
        if (!IsLeft(name)) {
            Mirror(children.back());
            continue;
        }
        if (present.count(Right(name))) continue;
        Names names;
        LeftNames(child, names);
        json twin = child;
        MirrorSubtree(twin, names, true);
        children.push_back(std::move(twin));
    }
    node["children"] = std::move(children);
}

}  // namespace

json LimbMirror::MirrorLimbs(json description) {
    Mirror(description);
    return description;
}

}  // namespace mx
