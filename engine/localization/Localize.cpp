/*
 * Shows a term's translation on the object's text component, refreshing it when the term is set,
 * on enable and on each language change.
 */
#include "engine/localization/Localize.h"

#include "engine/core/GameObject.h"
#include "engine/localization/LocalizationManager.h"
#include "engine/ui/TextGraphic.h"

namespace engine {

void Localize::SetTerm(std::string term) {
    term_ = std::move(term);
    OnLocalize();
}

void Localize::OnLocalize() {
    if (term_.empty()) return;
    if (TextGraphic* text = gameObject()->GetComponent<TextGraphic>())
        text->set_text(LocalizationManager::GetTranslation(term_));
}

void Localize::OnEnable() {
    LocalizationManager::OnLocalizeEvent().Add(this, &Localize::OnLocalize);
    // Catches up with any language change missed while disabled.
    OnLocalize();
}

void Localize::OnDisable() {
    LocalizationManager::OnLocalizeEvent().Remove(this, &Localize::OnLocalize);
}

}  // namespace engine
