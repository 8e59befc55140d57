#pragma once

#include <array>
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/BusEvents.h"
#include "src/frame/settings/ILinkSocialToggles.h"
#include "src/frame/settings/SliderSwitchWrapper.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"
#include "src/social/signin/ISocialInit.h"

namespace mx {

// The three switches that link a Facebook, Apple or Google account. A linked account's switch stays on
// and locked; turning a switch on locks it and starts that provider's sign-in, and a failed or aborted
// sign-in turns it off, which makes it usable again. A provider the device cannot use hides its switch.
class LinkSocialAccountsPopup : public BasePopup, public IPopup<>, public ILinkSocialToggles {
public:
    LinkSocialAccountsPopup() = default;
    LinkSocialAccountsPopup(const LinkSocialAccountsPopup&) = default;

    engine::Ref<SliderSwitchWrapper> _FbToggle;
    engine::Ref<SliderSwitchWrapper> _AppleToggle;
    engine::Ref<SliderSwitchWrapper> _GoogleToggle;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Show() override;
    void SetupToggles() override;
    void OnEnable() override;
    void OnDisable() override;

    // The switch of entry 0 (Facebook), 1 (Apple) or 2 (Google).
    SliderSwitchWrapper* Toggle(int index) const;

private:
    struct SocialToggle {
        engine::Ref<SliderSwitchWrapper> toggle;
        std::function<ISocialInit*()> socialInit;
        std::function<bool()> checkIsLinked;
    };

    std::array<SocialToggle, 3> Entries() const;
    void CheckIsToggle(int index, bool isOn);
    void OnAuthorizationComplete(const AutorizationProcessComplete&) { SetupToggles(); }
    void OnClose() { Close(); }
    void TurnOff(int index);
    void FbAbort() { TurnOff(0); }
    void AppleAbort() { TurnOff(1); }
    void GoogleAbort() { TurnOff(2); }
};

}  // namespace mx
