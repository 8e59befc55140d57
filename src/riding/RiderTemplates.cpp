#include "src/riding/RiderTemplates.h"

#include "engine/core/Debug.h"
#include "engine/core/Runtime.h"
#include "engine/core/Template.h"
#include "src/riding/Bike1975Template.h"
#include "src/riding/RidingComponentTypes.h"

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
    if (Find(Bike1975Template::BikeId)) return;
    std::shared_ptr<engine::Template> tpl =
        engine::Template::FromJsonText(Bike1975Template::TemplateName, Bike1975Template::Json());
    if (!tpl) {
        engine::Debug::LogError("RiderTemplates: the template of bike 1975 does not read");
        return;
    }
    Register(Bike1975Template::BikeId, tpl);
}

void RiderTemplates::Register(const std::string& bikeId, std::shared_ptr<engine::Template> tpl) {
    if (RiderTemplates* self = Current()) self->templates_[bikeId] = std::move(tpl);
}

std::shared_ptr<engine::Template> RiderTemplates::Find(const std::string& bikeId) {
    RiderTemplates* self = Current();
    if (self == nullptr) return nullptr;
    auto it = self->templates_.find(bikeId);
    return it == self->templates_.end() ? nullptr : it->second;
}

}  // namespace mx
