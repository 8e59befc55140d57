#include "src/frame/ui/MenuPanels.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/ui/PopupType.h"
#include "src/frame/ui/ShowPopupButton.h"
#include "src/frame/ui/UIActionsHolder.h"
#include "src/frame/ui/UIChildMotion.h"
#include "src/frame/ui/ViewState.h"

namespace mx {

namespace {

constexpr engine::Vector2 ScreenSize{1920.0f, 1080.0f};

// A panel whose content slides in from below and leaves upward.
UIChildMotion* MakePanel(const std::string& name, engine::Transform* parent) {
    engine::RectTransform* rect = engine::RectTransform::Create(name, parent);
    rect->set_sizeDelta(ScreenSize);
    engine::RectTransform* content = engine::RectTransform::Create("Content", rect);
    content->set_sizeDelta(ScreenSize);
    content->gameObject()->AddComponent<engine::Image>()->set_raycastTarget(false);
    auto* panel = rect->gameObject()->AddComponent<UIChildMotion>();
    UIAnimatedGroup group;
    group.ShowFrom = UIMotionType::Down;
    group.HideTo = UIMotionType::Up;
    group.GroupTransforms.emplace_back(content);
    panel->UiAnimatedGroups.push_back(std::move(group));
    return panel;
}

// The menu states and popup panels the menu's own flows call: the main menu, the tutorials menu the
// tutorials return to, and the first rider setup's steps.
constexpr ViewState MenuStates[] = {ViewState::MainMenu, ViewState::TutorialsMenu, ViewState::RiderSetup1};
constexpr PopupType PopupPanels[] = {PopupType::StartRiderSetup, PopupType::RiderSetup3, PopupType::AddFirstCoins};

void AddTopPanel(engine::Transform* canvas) {
    engine::RectTransform* top = engine::RectTransform::Create(MenuPanels::TopPanelName, canvas);
    top->set_sizeDelta({ScreenSize.x, 120.0f});
    top->set_anchoredPosition({0.0f, (ScreenSize.y - 120.0f) / 2.0f});
    engine::RectTransform* settings = engine::RectTransform::Create(MenuPanels::SettingsButtonName, top);
    settings->set_sizeDelta({100.0f, 100.0f});
    settings->set_anchoredPosition({ScreenSize.x / 2.0f - 80.0f, 0.0f});
    settings->gameObject()->AddComponent<engine::Image>();
    auto* button = settings->gameObject()->AddComponent<engine::Button>();
    auto* opener = settings->gameObject()->AddComponent<ShowPopupButton>();
    opener->set_button(button);
    opener->set_type(PopupType::Settings);  // enabled with the canvas, when it knows its button
}

}  // namespace

void MenuPanels::Build() {
    engine::GameObject* canvas = engine::GameObject::Create(CanvasName);
    if (canvas == nullptr) return;
    canvas->AddComponent<engine::RectTransform>();
    canvas->AddComponent<engine::Canvas>();
    // The switch wakes once its panels are listed: its wake initialises them and shows the start state.
    canvas->SetActive(false);
    auto* holder = canvas->AddComponent<UIActionsHolder>();
    for (ViewState state : MenuStates) {
        UIChildMotion* panel = MakePanel(std::string("Menu_") + ToString(state), canvas->transform());
        panel->MenuState = state;
        holder->ViewStates.emplace_back(panel);
    }
    for (PopupType popup : PopupPanels) {
        UIChildMotion* panel = MakePanel(std::string("Popup_") + ToString(popup), canvas->transform());
        panel->PopupType = popup;
        holder->Popups.emplace_back(panel);
    }
    holder->StartState = ViewState::MainMenu;
    holder->Immediately = true;
    AddTopPanel(canvas->transform());
    canvas->SetActive(true);
}

}  // namespace mx
