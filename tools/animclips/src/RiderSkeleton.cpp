#include "tools/animclips/src/RiderSkeleton.h"

#include <functional>
#include <vector>

namespace tools::animclips {

namespace {

using json = nlohmann::json;

const json* FindNode(const json& node, const std::string& name) {
    if (!node.is_object()) return nullptr;
    if (node.value("name", std::string()) == name) return &node;
    if (node.contains("children") && node["children"].is_array())
        for (const json& child : node["children"])
            if (const json* found = FindNode(child, name)) return found;
    return nullptr;
}

// The game builds each "_R" limb from its "_L" one (same place, mirrored), so the clips pose both.
std::string Mirrored(const std::string& path) {
    std::string out = path;
    for (std::size_t at = out.find("_L"); at != std::string::npos; at = out.find("_L", at + 2)) out[at + 1] = 'R';
    return out;
}

}  // namespace

bool RiderSkeleton::Read(const json& riderTemplate, std::string& error) {
    paths_.clear();
    const json* root = FindNode(riderTemplate, RootName);
    if (root == nullptr) {
        error = std::string("the template has no animator root \"") + RootName + "\"";
        return false;
    }
    std::function<void(const json&, const std::string&)> walk = [&](const json& node, const std::string& prefix) {
        if (!node.contains("children") || !node["children"].is_array()) return;
        for (const json& child : node["children"]) {
            const std::string name = child.value("name", std::string());
            if (name.empty()) continue;
            const std::string path = prefix.empty() ? name : prefix + "/" + name;
            paths_[name] = path;
            if (name.find("_L") != std::string::npos) paths_[Mirrored(name)] = Mirrored(path);
            walk(child, path);
        }
    };
    walk(*root, "");
    for (const char* needed : {"Pelvis", "Torso", "Head", "UpperArm_L", "LowerArm_L", "UpperArm_R", "LowerArm_R",
                               "Thigh_L", "Shin_L", "Thigh_R", "Shin_R"}) {
        if (paths_.count(needed) == 0) {
            error = std::string("the ragdoll has no bone \"") + needed + "\"";
            return false;
        }
    }
    return true;
}

std::string RiderSkeleton::PathOf(const std::string& bone) const {
    const auto it = paths_.find(bone);
    return it == paths_.end() ? std::string() : it->second;
}

}  // namespace tools::animclips
