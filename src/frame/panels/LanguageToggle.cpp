/*
 * Fills one row of the list from its language: label, toggle wiring and flag, each skipped when
 * its reference is not set. Initialize has to run before SetOn, or the action is not yet attached
 * to hear the change.
 */
#include "src/frame/panels/LanguageToggle.h"

#include <utility>

#include "engine/bundles/Sprite.h"
#include "engine/core/Delegate.h"
#include "engine/localization/LocalizationManager.h"
#include "src/frame/AllServices.h"
#include "src/frame/panels/ILanguageFlags.h"

namespace mx {

void LanguageToggle::Initialize(const std::string& language, int, engine::ToggleGroup* group, bool,
                                std::shared_ptr<engine::Font> font, std::function<void(bool)> action) {
    if (engine::SdfText* label = _langText.Get()) {
        // By name, not by index: the library's index counts disabled languages, the list does not.
        label->set_text(engine::LocalizationManager::GetTranslation(NamesTerm, language));
        // A null font leaves the label with the one it has.
        if (font && label->font() != font) label->set_font(std::move(font));
    }
    if (engine::Toggle* toggle = _toggle.Get()) {
        // The group is joined before the listener is added, so a change caused by joining does not
        // reach the action.
        toggle->set_group(group);
        if (action) {
            toggle->onValueChanged.Add(engine::Delegate<void(bool)>::Lambda(this, std::move(action)));
        }
    }
    if (engine::RawImage* flag = _flag.Get()) {
        const ILanguageFlags* flags = AllServices::Container().Single<ILanguageFlags>();
        std::shared_ptr<engine::Sprite> sprite = flags != nullptr ? flags->FlagOf(language) : nullptr;
        // A missing flag service or sprite sets a null texture, which also clears one copied from
        // the template.
        flag->set_texture(sprite ? sprite->sharedTexture() : nullptr);
    }
}

void LanguageToggle::SetOn(bool on) {
    if (engine::Toggle* toggle = _toggle.Get()) toggle->set_isOn(on);
}

}  // namespace mx
