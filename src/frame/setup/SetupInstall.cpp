/*
 * Builds the objects of the first rider setup in code and wires their references. BuildSetup makes
 * the host, the canvas with its input fields and toggles, and the jersey model, then calls
 * BuildJerseyTexts for the camera and texts that are rendered into the jersey texture.
 * AddScriptPlayer adds the component that plays a setup from a file, and RegisterComponentTypes
 * makes two of the components known by name.
 */
#include "src/frame/setup/SetupInstall.h"

#include <memory>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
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
#include "src/frame/ui/PopupLayout.h"

namespace mx {

namespace {

// The input field sits on the same object as its background image, with the shown text as a
// slightly smaller child.
engine::InputField* Field(const std::string& name, engine::RectTransform* parent, engine::Vector2 position) {
    engine::RectTransform* rect = PopupLayout::Box(name, parent, position, {500, 90});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* field = rect->gameObject()->AddComponent<engine::InputField>();
    auto* text = PopupLayout::Box("Text", rect, {0, 0}, {480, 80})->gameObject()->AddComponent<engine::Text>();
    // Keeps the text from catching pointer hits meant for the field behind it.
    text->set_raycastTarget(false);
    field->set_textComponent(text);
    return field;
}

// A text of the jersey in front of its camera, centred on `position` (texture pixels from the centre).
engine::SdfText* JerseyText(const std::string& name, engine::GameObject* camera, engine::Vector2 position, float size) {
    engine::GameObject* go = engine::GameObject::Create(name);
    go->transform()->SetParent(camera->transform(), false);
    // The position is local to the camera, with the text 10 units in front of it. The projection
    // is orthographic, so this distance does not change the text's size.
    go->transform()->set_localPosition({position.x, position.y, 10.0f});
    auto* text = go->AddComponent<engine::SdfText>();
    text->set_fontSize(size);
    text->set_alignment(engine::TextAnchor::MiddleCenter);
    return text;
}

}  // namespace

FirstRiderSetup* SetupInstall::BuildSetup() {
    engine::GameObject* host = engine::GameObject::Create("FirstRiderSetup");
    auto* setup = host->AddComponent<FirstRiderSetup>();

    engine::RectTransform* canvas = engine::RectTransform::Create("RiderSetupCanvas");
    canvas->gameObject()->AddComponent<engine::Canvas>();
    engine::RectTransform* panel = PopupLayout::Box("JerseyPanel", canvas, {0, 0}, {900, 700});
    setup->JerseyNumberInputField = Field("JerseyNumber", panel, {0, 220});
    setup->JerseyNameInputField = Field("JerseyName", panel, {0, 100});
    // The boxes stand at x = -240, -80, 80 and 240, named Buttpatch1 to Buttpatch4. Their order in
    // the list is what a script's choice relies on: choice 1 is the first entry. Keep the count
    // equal to RiderSetupScript::kButtpatchChoices.
    for (int i = 0; i < 4; ++i) {
        engine::RectTransform* rect =
            PopupLayout::Box("Buttpatch" + std::to_string(i + 1), panel, {-240.0f + 160.0f * i, -80}, {120, 120});
        rect->gameObject()->AddComponent<engine::Image>();
        setup->AllButtpatchToggle.emplace_back(rect->gameObject()->AddComponent<engine::Toggle>());
    }

    engine::GameObject* jersey = engine::GameObject::Create("Jersey");
    auto* renderer = jersey->AddComponent<engine::MeshRenderer>();
    renderer->set_sharedMaterial(std::make_shared<engine::Material>(engine::Shader::Find("Standard")));
    setup->JerseyInfoRenderer = renderer;

    // The result needs no wiring into the setup, as SdftextToTexture can be reached through its
    // own Instance().
    BuildJerseyTexts();
    return setup;
}

SdftextToTexture* SetupInstall::BuildJerseyTexts() {
    engine::GameObject* texts = engine::GameObject::Create("JerseyTexts");
    auto* toTexture = texts->AddComponent<SdftextToTexture>();
    auto* camera = texts->AddComponent<engine::Camera>();
    camera->set_enabled(false);  // renders on request only
    // One world unit is one pixel of the texture; where no text is drawn the jersey shows through.
    camera->set_orthographic(true);
    // The orthographic size is half the view's height: 256 * 0.5 = 128, so the view runs from -128
    // to 128 and its 256 units match the texture's 256 pixels.
    camera->set_orthographicSize(SdftextToTexture::kSize * 0.5f);
    camera->set_clearFlags(engine::CameraClearFlags::SolidColor);
    camera->set_backgroundColor(engine::Color(0.0f, 0.0f, 0.0f, 0.0f));
    toTexture->camera = camera;
    // At y = 28 the number's centre lies 100 pixels below the top edge (128 - 28); the name's, at
    // -78, lies 50 above the bottom.
    toTexture->NumberText = JerseyText("JerseyNumberText", texts, {0.0f, 28.0f}, 120.0f);
    toTexture->NameText = JerseyText("JerseyNameText", texts, {0.0f, -78.0f}, 36.0f);
    return toTexture;
}

void SetupInstall::AddScriptPlayer(const std::filesystem::path& file) {
    std::optional<RiderSetupScript::Script> script = RiderSetupScript::Read(file);
    // Read has already logged the reason, so no second message is needed.
    if (!script) return;
    engine::GameObject::Create("RiderSetupScript")->AddComponent<RiderSetupScript>()->script = std::move(*script);
}

void SetupInstall::RegisterComponentTypes() {
    // The readers are empty: nothing is taken from a template's JSON, and the components'
    // references stay unset until code fills them, as the builders above do.
    engine::ComponentRegistry::Register<FirstRiderSetup>(
        "FirstRiderSetup", [](FirstRiderSetup&, const nlohmann::json&, engine::TemplateReadContext&) {});
    engine::ComponentRegistry::Register<SdftextToTexture>(
        "SdftextToTexture", [](SdftextToTexture&, const nlohmann::json&, engine::TemplateReadContext&) {});
}

}  // namespace mx
