#pragma once
// The rider templates with their abilities: each content bike's riding-core template with its ability
// patches (the bike list names the file) applied, registered as that bike's rider template in place
// of the core-only one.
#include <nlohmann/json.hpp>

namespace mx {

class AbilityRiderTemplates {
public:
    AbilityRiderTemplates() = delete;
    // Registers the riding and ability component types and the content bikes' full templates;
    // harmless when repeated. Needs a running engine.
    static void InstallDefaults();
    // `tpl` with the patches applied (a "patches" list of {path, components, children, set}); a patch whose path does
    // not resolve is logged and skipped.
    static nlohmann::json WithAbilities(nlohmann::json tpl, const nlohmann::json& patches);
};

}  // namespace mx
