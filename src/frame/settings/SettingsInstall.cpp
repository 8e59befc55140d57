/*
 * Builds the settings popup in code and registers it as the template for the Settings popup type.
 * Registration only stores a builder; when that runs, BuildPopup lays out the root, panel, tabs
 * and pages, and small helpers make the labels, buttons, sliders and switches. Each control is
 * then stored in a field of the popup view or of its tab component, which is how those find their
 * controls. The builder attaches no click or change handlers and reads no settings.
 */
#include "src/frame/settings/SettingsInstall.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/core/Transform.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/localization/Localize.h"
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
#include "src/frame/ui/PopupLayout.h"

namespace mx {

namespace {

using engine::RectTransform;
using engine::Vector2;

// Labels take no pointer hits, so a press on the text of a button or tab reaches the image behind
// it.
engine::SdfText* Label(const std::string& name, RectTransform* parent, Vector2 position, const std::string& text) {
    auto* label = PopupLayout::Box(name, parent, position, {400, 60})->gameObject()->AddComponent<engine::SdfText>();
    label->set_text(text);
    label->set_raycastTarget(false);
    return label;
}

// The English text of each label's term, shown when the texts lack the term.
const std::map<std::string, std::string>& EnglishOf() {
    // Built on the first call and kept for the whole run, so the returned reference stays valid. A
    // new label term needs an entry here, or its raw key is shown when the texts lack it.
    static const std::map<std::string, std::string> english = {
        {"Settings/System", "SYSTEM"},
        {"Settings/Control", "CONTROL"},
        {"Settings/Profile", "PROFILE"},
        {"Settings/Graphics", "GRAPHICS"},
        {"Settings/Low", "LOW"},
        {"Settings/Medium", "MEDIUM"},
        {"Settings/High", "HIGH"},
        {"Settings/Music", "MUSIC"},
        {"Settings/Sounds", "SOUNDS"},
        {"Settings/Language", "LANGUAGE"},
        {"Settings/Sensitivity", "SENSITIVITY"},
        {"Settings/Stabilization", "STABILIZATION"},
        {"Settings/AcceleratorRight", "ACCELERATOR RIGHT"},
        {"Settings/Change", "CHANGE"},
        {"Settings/LogIn", "LOG IN"},
        {"Settings/Privacy", "PRIVACY"},
        {"Settings/Terms", "TERMS"},
        {"Settings/Data", "DATA"},
    };
    return english;
}

// A label that shows a term of the texts in the current language and follows every change of it; without
// the term in the texts (none loaded, a broken table) it keeps its English text.
engine::SdfText* Term(const std::string& name, RectTransform* parent, Vector2 position, const std::string& term) {
    const auto english = EnglishOf().find(term);
    // The plain text is set first, so the label is readable even if no Localize is added below. A
    // term without an English entry shows its key, such as Settings/Low.
    engine::SdfText* label = Label(name, parent, position, english != EnglishOf().end() ? english->second : term);
    for (const auto& source : engine::LocalizationManager::Sources()) {
        if (!source->HasTerm(term)) continue;
        label->gameObject()->AddComponent<engine::Localize>()->SetTerm(term);
        // One source with the term is enough; going on would add a second Localize to the same
        // label.
        break;
    }
    return label;
}

// A button labelled with a term of the texts, or with a sign shown as it is.
engine::Button* MakeButton(const std::string& name, RectTransform* parent, Vector2 position, const std::string& term,
                           bool isTerm = true) {
    RectTransform* rect = PopupLayout::Box(name, parent, position, {260, 80});
    // The image gives the button a surface to be pressed, since its label ignores the pointer.
    rect->gameObject()->AddComponent<engine::Image>();
    auto* button = rect->gameObject()->AddComponent<engine::Button>();
    if (isTerm) {
        Term("Label", rect, {0, 0}, term);
    } else {
        Label("Label", rect, {0, 0}, term);
    }
    return button;
}

// Labels are terms of the texts when `terms` is set, else shown as they are (numbers).
SliderLevelWrapper* LevelSlider(const std::string& name, RectTransform* parent, Vector2 position,
                                const std::vector<std::string>& labels, bool terms = false) {
    // Builds the track, the fill, the handle and one label for each level, and hands them to the
    // wrapper. The number of labels sets the number of label positions, spread evenly over the 600
    // units of the track.
    RectTransform* rect = PopupLayout::Box(name, parent, position, {600, 60});
    rect->gameObject()->AddComponent<engine::Image>();
    RectTransform* area = PopupLayout::Box("FillArea", rect, {0, 0}, {600, 20});
    // The fill starts with no width; it and the handle are handed to the wrapper below.
    RectTransform* fill = PopupLayout::Box("Fill", area, {0, 0}, {0, 20});
    fill->gameObject()->AddComponent<engine::Image>()->set_raycastTarget(false);
    auto* handle = PopupLayout::Box("Handle", rect, {0, 0}, {40, 40})->gameObject()->AddComponent<engine::Image>();
    // Fill and handle ignore the pointer, so presses on them land on the track, whose object
    // carries the slider component.
    handle->set_raycastTarget(false);
    auto* slider = rect->gameObject()->AddComponent<SliderLevelWrapper>();
    slider->_filledRectTransform = fill;
    slider->_handleImg = handle;
    // Three labels give a step of 300 and stand at x -300, 0 and 300; five give 150. The size
    // check avoids dividing by zero for a single label, which stands at -300; an empty list adds
    // no labels.
    const float step = labels.size() > 1 ? 600.0f / static_cast<float>(labels.size() - 1) : 0.0f;
    for (std::size_t i = 0; i < labels.size(); ++i) {
        const std::string level = "Level" + std::to_string(i);
        const Vector2 at{-300.0f + step * i, 50};
        // Texts is filled in level order, so its index is the level counted from zero: the label
        // "1" of a numbered slider is entry 0.
        slider->Texts.emplace_back(terms ? Term(level, rect, at, labels[i]) : Label(level, rect, at, labels[i]));
    }
    return slider;
}

SliderSwitchWrapper* Switch(const std::string& name, RectTransform* parent, Vector2 position) {
    RectTransform* rect = PopupLayout::Box(name, parent, position, {200, 70});
    rect->gameObject()->AddComponent<engine::Image>();
    auto* toggle = rect->gameObject()->AddComponent<SliderSwitchWrapper>();
    // The off and on marks stand 170 to the left and right, outside the 200-wide box, and the
    // wrapper gets their transforms.
    toggle->ZeroImage = PopupLayout::Box("Off", rect, {-170, 0}, {80, 60})->transform();
    toggle->OneImage = PopupLayout::Box("On", rect, {170, 0}, {80, 60})->transform();
    return toggle;
}

// The tab order is fixed here: index 0 is system, 1 control, 2 profile. The name arrays, the pages
// and the view's toggle and page lists all follow it, so a new or moved tab must change in each of
// them.
engine::GameObject* BuildPopup(const std::string& name, const SettingsInstall::PageBuilder& addToSystemPage) {
    RectTransform* root = RectTransform::Create(name);
    root->set_anchorMin({0, 0});
    root->set_anchorMax({1, 1});
    // With the anchors at opposite corners, a zero size delta makes the root exactly fill its
    // parent.
    root->set_sizeDelta({0, 0});
    RectTransform* panel = PopupLayout::Box("Panel", root, {0, 0}, {1000, 1400});
    panel->gameObject()->AddComponent<engine::Image>()->set_color({0.12f, 0.12f, 0.14f, 1.0f});
    auto* view = root->gameObject()->AddComponent<SettingsPopupView>();

    auto* group = panel->gameObject()->AddComponent<engine::ToggleGroup>();
    const char* tabNames[] = {"SYSTEM", "CONTROL", "PROFILE"};
    const char* tabTerms[] = {"Settings/System", "Settings/Control", "Settings/Profile"};
    std::vector<RectTransform*> pages;
    for (int i = 0; i < 3; ++i) {
        // Tabs stand at x -300, 0 and 300; at 280 wide they leave gaps of 20.
        RectTransform* rect =
            PopupLayout::Box(std::string("Tab") + tabNames[i], panel, {-300.0f + 300.0f * i, 600}, {280, 90});
        rect->gameObject()->AddComponent<engine::Image>();
        auto* toggle = rect->gameObject()->AddComponent<engine::Toggle>();
        // The toggle joins the group before its state is set, and just the first tab starts on.
        toggle->set_group(group);
        toggle->set_isOn(i == 0);
        engine::SdfText* label = Term("Label", rect, {0, 0}, tabTerms[i]);
        // The view keeps the label of the profile tab alone, picked by the view's own index
        // constant.
        if (i == static_cast<int>(SettingsPopupView::kProfileToggle)) view->_profileToggleText = label;
        view->_toggles.emplace_back(toggle);
        pages.push_back(PopupLayout::Box(std::string("Page") + tabNames[i], panel, {0, -50}, {950, 1100}));
        // Toggle and page are added in the same pass, so entry i of _toggles belongs to entry i of
        // _tabObjects. The pages are not switched off here, whatever their toggle's state.
        view->_tabObjects.emplace_back(pages.back()->gameObject());
    }

    auto* system = pages[0]->gameObject()->AddComponent<SettingsSystemTab>();
    Term("QualityTitle", pages[0], {0, 420}, "Settings/Graphics");
    // The final true marks the labels as terms, so they follow the language; the numbered sliders
    // of the control page leave it out.
    system->_qualitySlider =
        LevelSlider("Quality", pages[0], {0, 320}, {"Settings/Low", "Settings/Medium", "Settings/High"}, true);
    Term("MusicTitle", pages[0], {-250, 150}, "Settings/Music");
    system->_musicToggle = Switch("Music", pages[0], {200, 150});
    Term("SoundsTitle", pages[0], {-250, 30}, "Settings/Sounds");
    system->_soundsToggle = Switch("Sounds", pages[0], {200, 30});
    view->_systemTab = system;
    // The caller may fill a 600 by 400 box under the language title. With an empty builder neither
    // the title nor the box is made.
    if (addToSystemPage) {
        Term("LanguageTitle", pages[0], {0, -90}, "Settings/Language");
        RectTransform* languages = PopupLayout::Box("Languages", pages[0], {0, -330}, {600, 400});
        addToSystemPage(languages);
    }

    auto* control = pages[1]->gameObject()->AddComponent<SettingsControlTab>();
    const std::vector<std::string> levels = {"1", "2", "3", "4", "5"};
    Term("SensitivityTitle", pages[1], {0, 420}, "Settings/Sensitivity");
    control->_sensitivity = LevelSlider("Sensitivity", pages[1], {0, 320}, levels);
    Term("StabilizationTitle", pages[1], {0, 180}, "Settings/Stabilization");
    control->_stabilization = LevelSlider("Stabilization", pages[1], {0, 80}, levels);
    Term("SideTitle", pages[1], {-250, -80}, "Settings/AcceleratorRight");
    control->_leftRightControlSwitcher = Switch("AcceleratorSide", pages[1], {200, -80});
    view->_controlTab = control;

    auto* profile = pages[2]->gameObject()->AddComponent<SettingsProfileTab>();
    // The name labels start empty, as the builder has no profile to read.
    profile->_nickname = Label("Nickname", pages[2], {-150, 420}, "");
    profile->_changeNameButtons = {MakeButton("ChangeName", pages[2], {300, 420}, "Settings/Change")};
    auto* instaField =
        PopupLayout::Box("InstaField", pages[2], {-150, 300}, {400, 70})->gameObject()->AddComponent<engine::Image>();
    profile->_instaUsernameFieldView = instaField;
    // The field is held as an image, while a label needs a RectTransform as its parent, so that is
    // fetched back from the same object.
    profile->_instaUsername = Label("InstaName", instaField->gameObject()->GetComponent<RectTransform>(), {0, 0}, "");
    profile->_facebookName = Label("FacebookName", pages[2], {-150, 150}, "");
    profile->_facebookLogin = MakeButton("FacebookLogin", pages[2], {300, 150}, "Settings/LogIn");
    auto* tick =
        PopupLayout::Box("GreenTick", pages[2], {120, 150}, {50, 50})->gameObject()->AddComponent<engine::Image>();
    // The tick starts hidden, so a freshly built popup does not show Facebook as signed in.
    tick->gameObject()->SetActive(false);
    profile->_facebookGreenTick = tick;
    view->_profileTab = profile;

    // The X is a sign, not a term, so it gets no lookup in the texts and stays the same in each
    // language.
    view->_closeButtons = {MakeButton("CloseButton", panel, {430, 660}, "X", false)};
    view->_privacyPolicy = MakeButton("PrivacyPolicy", panel, {-320, -640}, "Settings/Privacy");
    view->_termsOfUse = MakeButton("TermsOfUse", panel, {0, -640}, "Settings/Terms");
    view->_gdpr = MakeButton("Gdpr", panel, {320, -640}, "Settings/Data");
    return root->gameObject();
}

}  // namespace

void SettingsInstall::RegisterTemplate(PageBuilder addToSystemPage) {
    const std::string name = PopupDictioary::TemplateName(PopupType::Settings);
    // The first registration wins: a later call returns here and its page builder is ignored.
    if (engine::Template::Find(name)) return;
    // Name and page builder are captured by value, because the template can be built after this
    // call has returned.
    engine::Template::Register(name, [name, addToSystemPage] { return BuildPopup(name, addToSystemPage); });
}

}  // namespace mx
