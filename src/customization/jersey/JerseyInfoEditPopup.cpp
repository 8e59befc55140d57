/*
 * Builds the jersey edit popup in code and connects its fields and buttons to the callbacks its
 * opener supplies. RegisterTemplate makes the popup available by name, OnEnable fills the fields
 * from the preferences and binds typing, and Show adds the handlers that finish the popup. Typing
 * goes out through the callbacks in the stored options, while apply also writes the preferences
 * directly. OnDisable drops the listeners from both OnEnable and Show, so each opening needs both
 * again.
 */
#include "src/customization/jersey/JerseyInfoEditPopup.h"

#include "engine/core/GameObject.h"
#include "engine/core/Template.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "src/customization/jersey/JerseyInfoPanel.h"
#include "src/frame/PrefsHelper.h"
#include "src/frame/PrefsKeys.h"
#include "src/frame/ui/PopupDictioary.h"
#include "src/frame/ui/PopupLayout.h"
#include "src/frame/ui/PopupType.h"

namespace mx {

namespace {

// These are the keys JerseyInfoPanel::SetValuesFromPrefs reads, so the side panel picks up what
// the popup stores.
constexpr const char* kNameKey = PrefsKeys::JerseyName;
constexpr const char* kNumberKey = PrefsKeys::JerseyNo;

engine::InputField* Field(const std::string& name, engine::Transform* parent, engine::Vector2 at) {
    engine::RectTransform* box = PopupLayout::Box(name, parent, at, {500, 80});
    auto* field = box->gameObject()->AddComponent<engine::InputField>();
    field->set_textComponent(PopupLayout::Label("Text", box->transform(), {0, 0}));
    return field;
}

engine::GameObject* BuildPopup(const std::string& name) {
    engine::RectTransform* panel = nullptr;
    engine::RectTransform* root = PopupLayout::Root(name, panel);
    auto* popup = root->gameObject()->AddComponent<JerseyInfoEditPopup>();
    popup->_jerseyNameInputField = Field("JerseyName", panel->transform(), {0, 120});
    popup->_jerseyNumberInputField = Field("JerseyNumber", panel->transform(), {0, 20});
    popup->_applyButton = PopupLayout::Button("ApplyButton", panel->transform(), {0, -120}, "APPLY");
    popup->_buttpatchButton = PopupLayout::Button("ButtpatchButton", panel->transform(), {0, -220}, "BUTT PATCH");
    popup->_closeButtons = {PopupLayout::Button("CloseButton", panel->transform(), {260, 220}, "X")};
    return root->gameObject();
}

}  // namespace

void JerseyInfoEditPopup::RegisterTemplate() {
    const std::string name = PopupDictioary::TemplateName(PopupType::JerseyInfoEdit);
    // A second call finds the registered template and leaves it alone.
    if (engine::Template::Find(name)) return;
    // The name is captured by value because the builder can run after this function has returned.
    engine::Template::Register(name, [name] { return BuildPopup(name); });
}

void JerseyInfoEditPopup::OnEnable() {
    if (engine::InputField* name = _jerseyNameInputField.Get()) {
        // The text is set without notifying, and before the listener is added, so filling the
        // field does not count as typing and triggers no render or store.
        name->SetTextWithoutNotify(PrefsHelper::GetString(kNameKey, ""));
        name->onValueChanged.Add(this, &JerseyInfoEditPopup::NameChanged);
    }
    if (engine::InputField* number = _jerseyNumberInputField.Get()) {
        number->SetTextWithoutNotify(PrefsHelper::GetString(kNumberKey, ""));
        number->onValueChanged.Add(this, &JerseyInfoEditPopup::CheckValue);
    }
    for (auto& ref : _closeButtons)
        if (engine::Button* close = ref.Get()) close->onClick.Add([this] { Close(); });
    if (engine::Button* apply = _applyButton.Get())
        apply->onClick.Add([this] {
            // The options are read at the click and not when the listener is added, so whatever
            // Show has stored by then is used. An unset callback is skipped.
            if (_options.Jersey.SaveJerseyInfo) _options.Jersey.SaveJerseyInfo(Number(), Name());
        });
}

void JerseyInfoEditPopup::OnDisable() {
    for (engine::Button* b : {_applyButton.Get(), _buttpatchButton.Get()})
        if (b != nullptr) b->onClick.RemoveAll();
    for (auto& ref : _closeButtons)
        if (engine::Button* close = ref.Get()) close->onClick.RemoveAll();
    if (engine::InputField* name = _jerseyNameInputField.Get()) name->onValueChanged.RemoveAll();
    if (engine::InputField* number = _jerseyNumberInputField.Get()) number->onValueChanged.RemoveAll();
}

// Each call adds another pair of listeners, so it should run once per enable; OnDisable clears
// them before the next opening.
void JerseyInfoEditPopup::Show(const JerseyInfoEditOptions& options) {
    _options = options;
    if (engine::Button* apply = _applyButton.Get())
        apply->onClick.Add([this] {
            // The texts have to be stored before the callback runs: the side panel's callback
            // reads the preferences again and would otherwise show the old values.
            EditFields();
            if (_options.ApplyCallback) _options.ApplyCallback();
            Close();
        });
    if (engine::Button* buttpatch = _buttpatchButton.Get())
        buttpatch->onClick.Add([this] {
            if (_options.ButtonHandler) _options.ButtonHandler();
            Close();
        });
    AnimateShow();
}

// Typing "1234" puts "123" back into the field. Writing it without notifying keeps this handler
// from being called again by its own change, and SetJerseyInfo afterwards reads the shortened text
// from the field.
void JerseyInfoEditPopup::CheckValue(const std::string& text) {
    const std::string kept = JerseyInfoPanel::CheckValue(text);
    if (kept != text)
        if (engine::InputField* number = _jerseyNumberInputField.Get()) number->SetTextWithoutNotify(kept);
    SetJerseyInfo();
}

void JerseyInfoEditPopup::SetJerseyInfo() {
    if (_options.Jersey.SetJerseyInfo) _options.Jersey.SetJerseyInfo(Number(), Name());
}

// Works without the opener's callbacks, so apply stores both texts even when the options carry no
// jersey functions.
void JerseyInfoEditPopup::EditFields() {
    PrefsHelper::SetString(kNumberKey, Number());
    PrefsHelper::SetString(kNameKey, Name());
}

}  // namespace mx
