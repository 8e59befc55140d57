#include "src/frame/popups/PopupsInstall.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "src/frame/popups/IRefillPopupGate.h"
#include "src/frame/AllServices.h"
#include "src/frame/popups/PopupsRefillGate.h"
#include "src/frame/popups/PopupsTests.h"

namespace mx {

void PopupsInstall::AddGate(engine::Scene) {
    engine::GameObject::Create("PopupsTests")->AddComponent<PopupsTests>();
}

void PopupsInstall::Install() {
    AllServices::Container().RegisterSingle<IRefillPopupGate>(
        std::shared_ptr<IRefillPopupGate>(std::make_shared<PopupsRefillGate>()));
    engine::ComponentRegistry::Register<PopupsTests>(
        "PopupsTests", [](PopupsTests&, const nlohmann::json&, engine::TemplateReadContext&) {});
}

}  // namespace mx
