/*
 * Teaches the component registry to fill a metrics counter placed in a scene from its template's
 * JSON fields; a field that is missing or of the wrong type leaves the member as it was.
 */
#include "src/account/AccountInstall.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "src/account/MetricsObserver.h"

namespace mx {

void AccountInstall::RegisterComponentTypes() {
    engine::ComponentRegistry::Register<MetricsObserver>(
        "MetricsObserver", [](MetricsObserver& observer, const nlohmann::json& fields, engine::TemplateReadContext&) {
            if (!fields.is_object()) return;
            if (auto it = fields.find("_metricsType"); it != fields.end() && it->is_string()) {
                observer._metricsType = it->get<std::string>();
            }
            if (auto it = fields.find("_assignType"); it != fields.end() && it->is_number_integer()) {
                const int raw = it->get<int>();
                // Keeps the cast inside the range 0 to 2: a raw 2 is cast as it stands, while 3 or
                // -1 becomes inc.
                observer._assignType = raw >= 0 && raw <= 2 ? static_cast<AssignTypes>(raw) : AssignTypes::inc;
            }
            if (auto it = fields.find("value"); it != fields.end() && it->is_number_integer()) {
                observer.value = it->get<int>();
            }
        });
}

}  // namespace mx
