/*
 * Builds each content bike's full rider template by editing JSON before the engine template is
 * made from it. InstallDefaults registers the component types, then takes the bikes' core
 * templates one by one, passes them with their patches through WithAbilities and registers the
 * result under the bike's id. WithAbilities works through the patches in list order on one tree,
 * so a later patch can address children that an earlier one added.
 */
#include "src/riding/abilities/AbilityRiderTemplates.h"

#include <memory>
#include <string>

#include "engine/core/Debug.h"
#include "engine/core/Template.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingComponentTypes.h"
#include "src/riding/RidingContent.h"
#include "src/riding/abilities/RidingAbilityComponentTypes.h"

namespace mx {

namespace {

using json = nlohmann::json;

// The node at a '/'-separated path of child names below `root` ("." or "" is the root itself).
json* FindNode(json& root, const std::string& path) {
    // "Bike/RearFork" is walked as "Bike", then "RearFork" from index 5. Among children of the
    // same name the first wins, and a step without a match gives null.
    json* node = &root;
    if (path.empty() || path == ".") return node;
    std::size_t start = 0;
    while (start <= path.size()) {
        const std::size_t end = path.find('/', start);
        const std::string name = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
        json* next = nullptr;
        if (node->contains("children") && (*node)["children"].is_array()) {
            for (json& child : (*node)["children"])
                if (child.is_object() && child.value("name", std::string()) == name) {
                    next = &child;
                    break;
                }
        }
        if (next == nullptr) return nullptr;
        node = next;
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return node;
}

// Adds to the end of the list, creating it when the key is missing and replacing a value that is
// not an array.
void Append(json& node, const char* key, const json& items) {
    if (!items.is_array()) return;
    json& list = node[key];
    if (!list.is_array()) list = json::array();
    for (const json& item : items) list.push_back(item);
}

}  // namespace

json AbilityRiderTemplates::WithAbilities(json tpl, const json& patches) {
    const json* list = patches.is_object() && patches.contains("patches") ? &patches["patches"] : nullptr;
    if (list == nullptr || !list->is_array()) {
        engine::Debug::LogError("AbilityRiderTemplates: the ability patches have no \"patches\" list");
        return tpl;
    }
    for (const json& patch : *list) {
        const std::string path = patch.value("path", std::string("."));
        json* node = FindNode(tpl, path);
        if (node == nullptr) {
            engine::Debug::LogError("AbilityRiderTemplates: no node \"" + path + "\" in the template; patch skipped");
            continue;
        }
        if (patch.contains("components")) Append(*node, "components", patch["components"]);
        if (patch.contains("children")) Append(*node, "children", patch["children"]);
        if (patch.contains("set") && patch["set"].is_array()) {
            // Changes come after the appended components, so they can also reach one added by this
            // same patch; the first component of the type is taken.
            for (const json& change : patch["set"]) {
                const std::string type = change.value("type", std::string());
                json* target = nullptr;
                if (node->contains("components") && (*node)["components"].is_array())
                    for (json& c : (*node)["components"])
                        if (c.value("type", std::string()) == type) {
                            target = &c;
                            break;
                        }
                if (target == nullptr) {
                    engine::Debug::LogError("AbilityRiderTemplates: no " + type + " on \"" + path + "\" to change");
                    continue;
                }
                // A merge patch joins nested objects key by key, replaces arrays whole and removes
                // a key whose new value is null.
                if (change.contains("fields")) (*target)["fields"].merge_patch(change["fields"]);
            }
        }
    }
    return tpl;
}

void AbilityRiderTemplates::InstallDefaults() {
    RegisterRidingComponentTypes();
    RegisterRidingAbilityComponentTypes();
    for (const RidingContent::Bike& bike : RidingContent::Bikes()) {
        const json core = RidingContent::RiderTemplate(bike);
        if (core.is_null()) continue;
        const std::string name = core.value("name", "Rider_" + bike.id) + "+abilities";
        const std::shared_ptr<engine::Template> current = RiderTemplates::Find(bike.id);
        // The suffix marks a finished template, so a second call skips the bike, while a template
        // of another name under the same id is replaced.
        if (current && current->name() == name) continue;
        const json patches = RidingContent::AbilityPatches(bike);
        // A bike without patches gets its core template alone, still under the suffixed name.
        RiderTemplates::Register(
            bike.id, engine::Template::FromJson(name, patches.is_null() ? core : WithAbilities(core, patches)));
    }
}

}  // namespace mx
