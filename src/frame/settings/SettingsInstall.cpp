#include "src/frame/settings/SettingsInstall.h"

#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/ToggleGroup.h"
#include "src/frame/settings/SettingsPopupView.h"
#include "src/frame/settings/SliderLevelWrapper.h"
#include "src/frame/settings/SliderSwitchWrapper.h"
#include "src/frame/ui/PopupDictioary.h"

namespace mx {

namespace {

using engine::RectTransform;
using engine::Vector2;

RectTransform* Box(const std::string& name, RectTransform* parent, Vector2 position, Vector2 size) {
    RectTransform* rect = RectTransform::Create(name, parent);
    rect->set_sizeDelta(size);
    rect->set_anchoredPosition(position);
    return rect;
}

engine::SdfText* Label(const std::string& name, RectTransform* parent, Vector2 position, const std::string& text) {
    auto* label = Box(name, parent, position, {400, 60})->gameObject()->AddComponent<engine::SdfText>();
    label->set_text(text);
    label->set_raycastTarget(false);
    return label;
}

engine::Button* MakeButton(const std::string& name, RectTransform* parent, Vector2 position, const std::string& text) {
    RectTransform* rect = Box(name, parent, position, {260, 80});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    Label("Label", rect, {0, 0}, text);
    return button;
}

SliderLevelWrapper* LevelSlider(const std::string& name, RectTransform* parent, Vector2 position,
                                const std::vector<std::string>& labels) {
    RectTransform* rect = Box(name, parent, position, {600, 60});
    rect->gameObject()->AddComponent<engine::Image>();
    RectTransform* area = Box("FillArea", rect, {0, 0}, {600, 20});
    RectTransform* fill = Box("Fill", area, {0, 0}, {0, 20});
    fill->gameObject()->AddComponent<engine::Image>()->set_raycastTarget(false);
    auto* handle = Box("Handle", rect, {0, 0}, {40, 40})->gameObject()->AddComponent<engine::Image>();
    handle->set_raycastTarget(false);
    auto* slider = rect->gameObject()->AddComponent<SliderLevelWrapper>();
    slider->_filledRectTransform = fill;
    slider->_handleImg = handle;
    const float step = labels.size() > 1 ? 600.0f / static_cast<float>(labels.size() - 1) : 0.0f;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        slider->Texts.emplace_back(Label("Level" + std::to_string(i), rect, {-300.0f + step * i, 50}, labels[i]));
    }
    return slider;
}

SliderSwitchWrapper* Switch(const std::string& name, RectTransform* parent, Vector2 position) {
    RectTransform* rect = Box(name, parent, position, {200, 70});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* toggle = rect->gameObject()->AddComponent<SliderSwitchWrapper>();
    toggle->ZeroImage = Box("Off", rect, {-170, 0}, {80, 60})->transform();
    toggle->OneImage = Box("On", rect, {170, 0}, {80, 60})->transform();
    return toggle;
}

engine::GameObject* BuildPopup(const std::string& name) {
    RectTransform* root = RectTransform::Create(name);
    root->set_anchorMin({0, 0});
    root->set_anchorMax({1, 1});
    root->set_sizeDelta({0, 0});
    RectTransform* panel = Box("Panel", root, {0, 0}, {1000, 1400});
    panel->gameObject()->AddComponent<engine::Image>()->set_color({0.12f, 0.12f, 0.14f, 1.0f});
    auto* view = root->gameObject()->AddComponent<SettingsPopupView>();

    auto* group = panel->gameObject()->AddComponent<engine::ToggleGroup>();
    const char* tabNames[] = {"SYSTEM", "CONTROL", "PROFILE"};
    std::vector<RectTransform*> pages;
    for (int i = 0; i < 3; ++i) {
        RectTransform* rect = Box(std::string("Tab") + tabNames[i], panel, {-300.0f + 300.0f * i, 600}, {280, 90});
        rect->gameObject()->AddComponent<engine::Image>();
        auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
        toggle->set_group(group);
        toggle->set_isOn(i == 0);
        engine::SdfText* label = Label("Label", rect, {0, 0}, tabNames[i]);
        if (i == static_cast<int>(SettingsPopupView::kProfileToggle)) view->_profileToggleText = label;
        view->_toggles.emplace_back(toggle);
        pages.push_back(Box(std::string("Page") + tabNames[i], panel, {0, -50}, {950, 1100}));
        view->_tabObjects.emplace_back(pages.back()->gameObject());
    }

    auto* system = pages[0]->gameObject()->AddComponent<SettingsSystemTab>();
    Label("QualityTitle", pages[0], {0, 420}, "GRAPHICS");
    system->_qualitySlider = LevelSlider("Quality", pages[0], {0, 320}, {"LOW", "MEDIUM", "HIGH"});
    Label("MusicTitle", pages[0], {-250, 150}, "MUSIC");
    system->_musicToggle = Switch("Music", pages[0], {200, 150});
    Label("SoundsTitle", pages[0], {-250, 30}, "SOUNDS");
    system->_soundsToggle = Switch("Sounds", pages[0], {200, 30});
    view->_systemTab = system;

    auto* control = pages[1]->gameObject()->AddComponent<SettingsControlTab>();
    const std::vector<std::string> levels = {"1", "2", "3", "4", "5"};
    Label("SensitivityTitle", pages[1], {0, 420}, "SENSITIVITY");
    control->_sensitivity = LevelSlider("Sensitivity", pages[1], {0, 320}, levels);
    Label("StabilizationTitle", pages[1], {0, 180}, "STABILIZATION");
    control->_stabilization = LevelSlider("Stabilization", pages[1], {0, 80}, levels);
    Label("SideTitle", pages[1], {-250, -80}, "ACCELERATOR RIGHT");
    control->_leftRightControlSwitcher = Switch("AcceleratorSide", pages[1], {200, -80});
    view->_controlTab = control;

    auto* profile = pages[2]->gameObject()->AddComponent<SettingsProfileTab>();
    profile->_nickname = Label("Nickname", pages[2], {-150, 420}, "");
    profile->_changeNameButtons = {MakeButton("ChangeName", pages[2], {300, 420}, "CHANGE")};
    auto* instaField = Box("InstaField", pages[2], {-150, 300}, {400, 70})->gameObject()->AddComponent<engine::Image>();
    profile->_instaUsernameFieldView = instaField;
    profile->_instaUsername = Label("InstaName", instaField->gameObject()->GetComponent<RectTransform>(), {0, 0}, "");
    profile->_facebookName = Label("FacebookName", pages[2], {-150, 150}, "");
    profile->_facebookLogin = MakeButton("FacebookLogin", pages[2], {300, 150}, "LOG IN");
    auto* tick = Box("GreenTick", pages[2], {120, 150}, {50, 50})->gameObject()->AddComponent<engine::Image>();
    tick->gameObject()->SetActive(false);
    profile->_facebookGreenTick = tick;
    view->_profileTab = profile;

    view->_closeButtons = {MakeButton("CloseButton", panel, {430, 660}, "X")};
    view->_privacyPolicy = MakeButton("PrivacyPolicy", panel, {-320, -640}, "PRIVACY");
    view->_termsOfUse = MakeButton("TermsOfUse", panel, {0, -640}, "TERMS");
    view->_gdpr = MakeButton("Gdpr", panel, {320, -640}, "DATA");
    return root->gameObject();
}

}  // namespace

void SettingsInstall::RegisterTemplate() {
    const std::string name = PopupDictioary::TemplateName(PopupType::Settings);
    if (engine::Template::Find(name)) return;
    engine::Template::Register(name, [name] { return BuildPopup(name); });
}

}  // namespace mx
