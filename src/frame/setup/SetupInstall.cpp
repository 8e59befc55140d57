#include "src/frame/setup/SetupInstall.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shader.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "src/frame/setup/FirstRiderSetup.h"
#include "src/frame/setup/RiderSetupScript.h"
#include "src/frame/setup/SdftextToTexture.h"

namespace mx {

namespace {

engine::RectTransform* Box(const std::string& name, engine::RectTransform* parent, engine::Vector2 position,
                           engine::Vector2 size) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}

engine::InputField* Field(const std::string& name, engine::RectTransform* parent, engine::Vector2 position) {
    engine::RectTransform* rect = Box(name, parent, position, {500, 90});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* field = rect->gameObject()->AddComponent<engine::InputField>();
    auto* text = Box("Text", rect, {0, 0}, {480, 80})->gameObject()->AddComponent<engine::Text>();
    text->set_raycastTarget(false);
    field->set_textComponent(text);
    return field;
}

}  // namespace

FirstRiderSetup* SetupInstall::BuildSetup() {
    engine::GameObject* host = engine::GameObject::Create("FirstRiderSetup");
    auto* setup = host->AddComponent<FirstRiderSetup>();

    engine::RectTransform* canvas = engine::RectTransform::Create("RiderSetupCanvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* panel = Box("JerseyPanel", canvas, {0, 0}, {900, 700});
    setup->JerseyNumberInputField = Field("JerseyNumber", panel, {0, 220});
    setup->JerseyNameInputField = Field("JerseyName", panel, {0, 100});
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* rect =
            Box("Buttpatch" + std::to_string(i + 1), panel, {-240.0f + 160.0f * i, -80}, {120, 120});
        rect->gameObject()->AddComponent<engine::Image>();
        setup->AllButtpatchToggle.emplace_back(rect->gameObject()->AddComponent<engine::Toggle>());
    }

    engine::GameObject* jersey = engine::GameObject::Create("Jersey");
    auto* renderer = jersey->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Standard")));
    setup->JerseyInfoRenderer = renderer;

    engine::GameObject* texts = engine::GameObject::Create("JerseyTexts");
    auto* toTexture = texts->AddComponent<SdftextToTexture>();
    auto* camera = texts->AddComponent<engine::Camera>();
    camera->set_enabled(false);  // renders on request only
    toTexture->camera = camera;
    toTexture->NumberText = engine::GameObject::Create("JerseyNumberText")->AddComponent<engine::SdfText>();
    toTexture->NameText = engine::GameObject::Create("JerseyNameText")->AddComponent<engine::SdfText>();
    return setup;
}

void SetupInstall::AddScriptPlayer(const std::filesystem::path& file) {
    std::optional<RiderSetupScript::Script> script = RiderSetupScript::Read(file);
    if (!script) return;
    engine::GameObject::Create("RiderSetupScript")->AddComponent<RiderSetupScript>()->script = std::move(*script);
}

void SetupInstall::RegisterComponentTypes() {
    engine::ComponentRegistry::Register<FirstRiderSetup>(
        "FirstRiderSetup", [](FirstRiderSetup&, const nlohmann::json&, engine::TemplateReadContext&) {});
    engine::ComponentRegistry::Register<SdftextToTexture>(
        "SdftextToTexture", [](SdftextToTexture&, const nlohmann::json&, engine::TemplateReadContext&) {});
}

}  // namespace mx
