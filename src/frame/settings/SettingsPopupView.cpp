/*
 * Switches popup pages by wiring each toggle to the page at the same index, and routes button
 * clicks to closing or to an external-link service. OnEnable attaches the listeners and OnDisable
 * removes them, so the two must stay symmetrical. Show relies on OnEnable having run first,
 * because it opens page 0 by raising the first toggle's event and not by touching the page
 * directly.
 */
#include "src/frame/settings/SettingsPopupView.h"

#include "engine/core/SceneManager.h"
#include "src/frame/order/IMenuSceneLoader.h"
#include "src/frame/AllServices.h"
#include "src/frame/settings/IExternalLinks.h"

namespace mx {

namespace {

// Looked up at each click rather than cached; the handlers below test the result for null, and the
// click then does nothing.
IExternalLinks* Links() {
    return AllServices::Container().Single<IExternalLinks>();
}

}  // namespace

// _toggleListeners is left out on purpose: those delegates are bound to the original's address,
// and the copy makes its own in OnEnable.
SettingsPopupView::SettingsPopupView(const SettingsPopupView& other)
    : BasePopup(other),
      IPopup<>(),
      _toggles(other._toggles),
      _profileToggleText(other._profileToggleText),
      _tabObjects(other._tabObjects),
      _closeButtons(other._closeButtons),
      _privacyPolicy(other._privacyPolicy),
      _termsOfUse(other._termsOfUse),
      _gdpr(other._gdpr),
      _systemTab(other._systemTab),
      _controlTab(other._controlTab),
      _profileTab(other._profileTab) {}

void SettingsPopupView::OnEnable() {
    // Opened from a race: the profile tab belongs to the menu.
    if (engine::SceneManager::GetActiveScene().name() != IMenuSceneLoader::kMainMenuScene &&
        _toggles.size() > kProfileToggle) {
        if (engine::Toggle* profile = _toggles[kProfileToggle].Get()) profile->set_interactable(false);
        if (engine::SdfText* label = _profileToggleText.Get()) {
            engine::Color color = label->color();
            color.a = 0.5f;
            label->set_color(color);
        }
    }
    for (std::size_t i = 0; i < _toggles.size(); ++i) {
        engine::Toggle* toggle = _toggles[i].Get();
        if (toggle == nullptr) continue;
        engine::Ref<engine::GameObject> page =
            i < _tabObjects.size() ? _tabObjects[i] : engine::Ref<engine::GameObject>();
        // The reference is captured by value and resolved at each call, so a page destroyed in the
        // meantime is skipped.
        auto listener = engine::Delegate<void(bool)>::Lambda(this, [page](bool on) {
            if (engine::GameObject* go = page.Get()) go->SetActive(on);
        });
        toggle->onValueChanged.Add(listener);
        // Remove needs the same delegate that was added, and a lambda has no name to rebuild it
        // from, so it is kept beside its toggle.
        _toggleListeners.emplace_back(toggle, listener);
    }
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Add(this, &SettingsPopupView::OnCloseClicked);
    }
    if (engine::Button* b = _privacyPolicy.Get()) b->onClick.Add(this, &SettingsPopupView::OnPrivacyPolicy);
    if (engine::Button* b = _termsOfUse.Get()) b->onClick.Add(this, &SettingsPopupView::OnTermsOfUse);
    if (engine::Button* b = _gdpr.Get()) b->onClick.Add(this, &SettingsPopupView::OnGdpr);
}

void SettingsPopupView::OnDisable() {
    for (auto& [toggle, listener] : _toggleListeners) {
        if (engine::Toggle* t = toggle.Get()) t->onValueChanged.Remove(listener);
    }
    // Without this, the next enable would append to old entries and the list would grow with each
    // cycle.
    _toggleListeners.clear();
    for (const auto& button : _closeButtons) {
        if (engine::Button* b = button.Get()) b->onClick.Remove(this, &SettingsPopupView::OnCloseClicked);
    }
    if (engine::Button* b = _privacyPolicy.Get()) b->onClick.Remove(this, &SettingsPopupView::OnPrivacyPolicy);
    if (engine::Button* b = _termsOfUse.Get()) b->onClick.Remove(this, &SettingsPopupView::OnTermsOfUse);
    if (engine::Button* b = _gdpr.Get()) b->onClick.Remove(this, &SettingsPopupView::OnGdpr);
}

// Hides every page first, so that whichever was active in the template or at the last opening
// cannot stay visible beside page 0.
void SettingsPopupView::Show() {
    for (const auto& page : _tabObjects) {
        if (engine::GameObject* go = page.Get()) go->SetActive(false);
    }
    // Page 0 opens; the first toggle's own state stays as the template has it.
    if (!_toggles.empty()) {
        // Invoke calls the listeners without setting the toggle, so page 0 appears even if that
        // toggle is already on.
        if (engine::Toggle* first = _toggles.front().Get()) first->onValueChanged.Invoke(true);
    }
    AnimateShow();
}

void SettingsPopupView::OnPrivacyPolicy() {
    if (IExternalLinks* links = Links()) links->ShowPrivacyPolicy();
}

void SettingsPopupView::OnTermsOfUse() {
    if (IExternalLinks* links = Links()) links->ShowTermsOfUseUrl();
}

void SettingsPopupView::OnGdpr() {
    if (IExternalLinks* links = Links()) links->ShowGDPR();
}

}  // namespace mx
