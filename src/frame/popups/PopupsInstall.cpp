/*
 * Puts the popup gate into a scene, either built in code or by type name from scene data.
 */
#include "src/frame/popups/PopupsInstall.h"

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "src/frame/popups/PopupsTests.h"

namespace mx {

void PopupsInstall::BuildGate() {
    engine::GameObject::Create("PopupsTests")->AddComponent<PopupsTests>();
}

void PopupsInstall::RegisterComponentTypes() {
    // The reader is empty, so no field is loaded from the JSON.
    engine::ComponentRegistry::Register<PopupsTests>(
        "PopupsTests", [](PopupsTests&, const nlohmann::json&, engine::TemplateReadContext&) {});
}

}  // namespace mx
