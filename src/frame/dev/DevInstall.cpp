/*
 * Assembles the developer panel in code: a canvas, a box for the tools, the input fields, two
 * buttons and the components that drive them. Two helpers make the boxes and buttons. BuildPanel
 * adds and binds the tool's parts while the canvas is inactive and switches it on last.
 */
#include "src/frame/dev/DevInstall.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "src/frame/dev/DevPanel.h"
#include "src/frame/dev/GameController.h"
#include "src/frame/dev/PinPong.h"
#include "src/frame/dev/TestDebugBreak.h"
#include "src/frame/ui/PopupLayout.h"

namespace mx {

namespace {

// A box of the shared popup layout with a plain image on it.
engine::RectTransform* ImageBox(const std::string& name, engine::RectTransform* parent, engine::Vector2 position,
                                engine::Vector2 size) {
    engine::RectTransform* rect = PopupLayout::Box(name, parent, position, size);
    rect->gameObject()->AddComponent<engine::Image>();
    return rect;
}

engine::Button* Button(const std::string& name, engine::RectTransform* parent, engine::Vector2 position,
                       const std::string& text) {
    engine::RectTransform* rect = ImageBox(name, parent, position, {300, 80});
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    auto* label = engine::RectTransform::Create("Label", rect)->gameObject()->AddComponent<engine::SdfText>();
    label->set_text(text);
    // Lets pointer hits pass through the text to the button's image.
    label->set_raycastTarget(false);
    return button;
}

}  // namespace

void DevInstall::BuildPanel() {
    engine::Debug::LogWarning("Developer panel in this scene: a debug configuration");
    engine::GameObject* canvas = engine::GameObject::Create(PanelName);
    if (canvas == nullptr) return;
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    auto* root = canvas->GetComponent<engine::RectTransform>();
    engine::RectTransform* panel = ImageBox("Tools", root, {-600, 0}, {400, 800});
    canvas->SetActive(false);  // the panel starts once its tool is bound

    auto* dev = canvas->AddComponent<DevPanel>();
    // DevPanel reads the fields by index, so this order must match ReadLootbox: type, seconds,
    // number of contents, then the first content's type and amount. The names only label the
    // objects. The loop below runs to FieldsNeeded, so raising that constant needs a further name
    // here.
    const char* fields[] = {"LootboxType", "SecondsToOpen", "Contents", "FirstContentType", "FirstAmount"};
    for (int i = 0; i < DevPanel::FieldsNeeded; ++i) {
        // The y positions are 300, 210, 120, 30 and -60: steps of 90 for boxes 70 high leave gaps
        // of 20.
        engine::RectTransform* rect = ImageBox(fields[i], panel, {0, 300.0f - 90.0f * i}, {320, 70});
        dev->AddLootboxItem.InputFields.emplace_back(rect->gameObject()->AddComponent<engine::InputField>());
    }
    engine::Button* add = Button("AddLootbox", panel, {0, -180}, "ADD LOOTBOX");
    add->gameObject()->AddComponent<PinPong>();
    // Must be set before DevPanel::Start runs, which adds its click listener only if it finds the
    // button.
    dev->AddLootboxItem.InvokeButton = add;
    engine::Button* menu = Button("Menu", panel, {0, -300}, "MENU");
    auto* controller = menu->gameObject()->AddComponent<GameController>();
    // The controller sits on the button whose click it serves, so listener and event belong to the
    // same object.
    menu->onClick.Add(controller, &GameController::LoadMenuScene);
    canvas->AddComponent<TestDebugBreak>();
    canvas->SetActive(true);
}

}  // namespace mx
