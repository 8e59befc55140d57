#include "src/riding/TuningLink.h"

#include "engine/core/Debug.h"
#include "src/riding/IInstanceCore.h"
#include "src/content/tuning/ITuningSource.h"

namespace mx {

void TuningLink::Link(IInstanceCore& core, std::shared_ptr<const ITuningSource> source) {
    if (!source) {
        engine::Debug::LogWarning("TuningLink: no tuning source; the vehicle rides on its defaults");
        return;
    }
    // Every read goes through TuningRead, which turns a throwing look-up into a logged default.
    core.LinkGetterGeneralValueByName(
        [source](const std::string& name) { return source->GetGeneralValueByName(name); });
    core.LinkGetterVehicleValueByName([source](const std::string& bikeId, const std::string& name) {
        return source->GetVehicleValueByName(bikeId, name);
    });
}

}  // namespace mx
