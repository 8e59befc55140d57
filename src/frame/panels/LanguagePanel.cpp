/*
 * Builds one row per language by cloning a template and sends a row's "on" event to GameLanguage.
 * SpawnToggles must fill _languages and _currentLanguage first, because SpawnToggle reads both;
 * SpawnToggle notes the current language's row in _isOnToggle, which is switched on at the end.
 */
#include "src/frame/panels/LanguagePanel.h"

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/RectTransform.h"
#include "src/frame/panels/GameLanguage.h"

namespace mx {

void LanguagePanel::Start() {
    SpawnToggles();
}

void LanguagePanel::SpawnToggles() {
    _languages = engine::LocalizationManager::GetAllLanguages();
    _currentLanguage = engine::LocalizationManager::CurrentLanguage();
    // Cleared so that after the loop it tells whether a row matched the current language.
    _isOnToggle.Reset();
    for (const std::string& language : _languages) {
        LanguageToggle* toggle = SpawnToggle(language);
        if (toggle != nullptr) toggles.emplace_back(toggle);
    }
    if (!_isOnToggle && !toggles.empty()) {
        // A language that is not among the texts would leave no toggle on: the first listed one stands in.
        engine::Debug::LogWarning("Language: \"" + _currentLanguage + "\" is not among the listed; " +
                                  _languages.front() + " instead");
        _isOnToggle = toggles.front();
    }
    if (LanguageToggle* on = _isOnToggle.Get()) on->SetOn(true);
    if (engine::ToggleGroup* group = _toggleGroup.Get()) {
        if (auto* rect = group->GetComponent<engine::RectTransform>()) {
            // Three languages give 3 * 50 = 150 units of height; the width is kept.
            rect->set_sizeDelta({rect->sizeDelta().x, RowHeight * static_cast<float>(_languages.size())});
        }
    }
}

LanguageToggle* LanguagePanel::SpawnToggle(const std::string& language) {
    LanguageToggle* mould = _toggleMouldset.Get();
    if (mould == nullptr) return nullptr;
    engine::GameObject* made = engine::Object::Instantiate(mould->gameObject(), _root.Get());
    // The template is kept inactive, so its clone has to be switched on.
    made->SetActive(true);
    auto* toggle = made->GetComponent<LanguageToggle>();
    const auto font = _fonts.find(language);
    int index = 0;
    while (index < static_cast<int>(_languages.size()) && _languages[static_cast<std::size_t>(index)] != language) {
        ++index;
    }
    engine::Ref<LanguagePanel> self(this);
    toggle->Initialize(language, index, _toggleGroup.Get(), false, font != _fonts.end() ? font->second : _defaultFont,
                       [self, language](bool on) {
                           // Both checks matter: a toggle also reports being switched off when
                           // another row takes over, and the panel may be gone by the time of the
                           // call.
                           if (on && self) self->ChangeLanguage(language);
                       });
    if (language == _currentLanguage) _isOnToggle = toggle;
    return toggle;
}

void LanguagePanel::ChangeLanguage(const std::string& language) {
    // When Choose refuses the language, _currentLanguage keeps its old value.
    if (GameLanguage::Choose(language)) _currentLanguage = engine::LocalizationManager::CurrentLanguage();
}

}  // namespace mx
