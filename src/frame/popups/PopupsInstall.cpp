#include "src/frame/popups/PopupsInstall.h"

#include <memory>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "src/account/economy/IRefillPopupGate.h"
#include "src/content/ContentScenes.h"
#include "src/content/Loader.h"
#include "src/frame/AllServices.h"
#include "src/frame/popups/PopupsRefillGate.h"
#include "src/frame/popups/PopupsTests.h"

namespace mx {

namespace {

void AddGate(engine::Scene) {
    engine::GameObject::Create("PopupsTests")->AddComponent<PopupsTests>();
}

}  // namespace

void PopupsInstall::Install() {
    AllServices::Container().RegisterSingle<IRefillPopupGate>(
        std::shared_ptr<IRefillPopupGate>(std::make_shared<PopupsRefillGate>()));

    for (const char* scene : {Loader::MenuScene, Loader::LevelScene, Loader::TutorialScene, Loader::PracticeScene}) {
        ContentScenes::AddToScene(scene, AddGate);
    }
    engine::ComponentRegistry::Register<PopupsTests>(
        "PopupsTests", [](PopupsTests&, const nlohmann::json&, engine::TemplateReadContext&) {});
}

}  // namespace mx
