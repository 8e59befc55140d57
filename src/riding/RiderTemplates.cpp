/*
 * Keeps a map from bike id to rider template inside a system of the running engine, so each engine
 * has its own set. The static methods reach it through Current and do nothing, or return null,
 * when no engine runs.
 */
#include "src/riding/RiderTemplates.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "src/riding/RidingComponentTypes.h"
#include "src/riding/RidingContent.h"
#include "src/riding/crash/CrashSceneReset.h"

namespace mx {

RiderTemplates* RiderTemplates::Current() {
    engine::Runtime* rt = engine::Runtime::Current();
    if (rt == nullptr) {
        engine::Debug::LogError("RiderTemplates: no running engine");
        return nullptr;
    }
    return &rt->GetSystem<RiderTemplates>();
}

void RiderTemplates::InstallDefaults() {
    RegisterRidingComponentTypes();
    if (Current() == nullptr) return;
    CrashSceneReset::Install();
    for (const RidingContent::Bike& bike : RidingContent::Bikes()) {
        // A template registered earlier under this id wins over the content's, which also keeps
        // repeated calls from rebuilding it.
        if (Find(bike.id)) continue;
        const nlohmann::json description = RidingContent::RiderTemplate(bike);
        // A bike without a description is skipped, and Find then returns null for it.
        if (description.is_null()) continue;
        Register(bike.id, engine::Template::FromJson(description.value("name", "Rider_" + bike.id), description));
    }
}

void RiderTemplates::Register(const std::string& bikeId, std::shared_ptr<engine::Template> tpl) {
    // Unlike InstallDefaults, this replaces an existing entry.
    if (RiderTemplates* self = Current()) self->templates_[bikeId] = std::move(tpl);
}

std::shared_ptr<engine::Template> RiderTemplates::Find(const std::string& bikeId) {
    RiderTemplates* self = Current();
    if (self == nullptr) return nullptr;
    auto it = self->templates_.find(bikeId);
    return it == self->templates_.end() ? nullptr : it->second;
}

}  // namespace mx
