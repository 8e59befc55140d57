#pragma once
// The rider template of each bike id, per running engine. InstallDefaults registers the bikes of the
// shipped content (RidingContent: the bike list and each bike's template file); a level spawns a
// rider by asking for the template of the applied bike.
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineSystem.h"

namespace engine {
class Template;
}

namespace mx {

class RiderTemplates : public engine::EngineSystem {
public:
    // Registers the riding component types and the templates of the content's bikes that have none
    // yet (harmless when repeated).
    static void InstallDefaults();
    static void Register(const std::string& bikeId, std::shared_ptr<engine::Template> tpl);
    // Null when no template is registered for the id.
    static std::shared_ptr<engine::Template> Find(const std::string& bikeId);

private:
    static RiderTemplates* Current();
    std::map<std::string, std::shared_ptr<engine::Template>> templates_;
};

}  // namespace mx
