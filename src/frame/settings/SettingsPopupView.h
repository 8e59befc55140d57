#pragma once

#include <utility>
#include <vector>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/SdfText.h"
#include "engine/ui/Toggle.h"
#include "src/frame/settings/SettingsControlTab.h"
#include "src/frame/settings/SettingsProfileTab.h"
#include "src/frame/settings/SettingsSystemTab.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx {

// The settings popup (PopupType Settings, never kept): tab pages switched by toggles, toggle 2 being
// the profile tab, which cannot be chosen outside the menu scene; close buttons and the three outside
// links. The tabs read and write their own settings.
class SettingsPopupView : public BasePopup, public IPopup<> {
public:
    static constexpr std::size_t kProfileToggle = 2;

    SettingsPopupView() = default;
    // A copy starts with no listeners of its own.
    SettingsPopupView(const SettingsPopupView& other);

    std::vector<engine::Ref<engine::Toggle>> _toggles;
    engine::Ref<engine::SdfText> _profileToggleText;
    std::vector<engine::Ref<engine::GameObject>> _tabObjects;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    engine::Ref<engine::Button> _privacyPolicy;
    engine::Ref<engine::Button> _termsOfUse;
    engine::Ref<engine::Button> _gdpr;
    engine::Ref<SettingsSystemTab> _systemTab;
    engine::Ref<SettingsControlTab> _controlTab;
    engine::Ref<SettingsProfileTab> _profileTab;

    void Show() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnCloseClicked() { Close(); }
    void OnPrivacyPolicy();
    void OnTermsOfUse();
    void OnGdpr();

    std::vector<std::pair<engine::Ref<engine::Toggle>, engine::Delegate<void(bool)>>> _toggleListeners;
};

}  // namespace mx
