/*
 * Builds the complete rider template of each content bike by layering JSON patches over its
 * riding-core template and registering the result under the bike's id. Component types are
 * registered first, before a template is made from JSON.
 */
#include "src/riding/animation/RiderAnimationTemplates.h"

#include <memory>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/core/Template.h"
#include "src/riding/RiderTemplates.h"
#include "src/riding/RidingContent.h"
#include "src/riding/abilities/AbilityRiderTemplates.h"
#include "src/riding/animation/RiderAnimationComponentTypes.h"

namespace mx {

void RiderAnimationTemplates::InstallDefaults() {
    RegisterRiderAnimationComponentTypes();
    for (const RidingContent::Bike& bike : RidingContent::Bikes()) {
        nlohmann::json tpl = RidingContent::RiderTemplate(bike);
        if (tpl.is_null()) continue;
        const std::string name = tpl.value("name", "Rider_" + bike.id) + "+animation";
        const std::shared_ptr<engine::Template> current = RiderTemplates::Find(bike.id);
        // The "+animation" suffix marks a finished template. On a second call the names match and
        // the bike is skipped; a template registered under another name is replaced.
        if (current && current->name() == name) continue;
        const nlohmann::json abilities = RidingContent::AbilityPatches(bike);
        if (!abilities.is_null()) tpl = AbilityRiderTemplates::WithAbilities(std::move(tpl), abilities);
        const nlohmann::json animation = RidingContent::AnimationPatches(bike);
        if (!animation.is_null()) tpl = AbilityRiderTemplates::WithAbilities(std::move(tpl), animation);
        RiderTemplates::Register(bike.id, engine::Template::FromJson(name, tpl));
    }
}

}  // namespace mx
