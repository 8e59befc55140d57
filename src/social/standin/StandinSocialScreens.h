#pragma once

#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/SdfText.h"
#include "src/frame/popups/ChangeNameInfoCallbackProvider.h"
#include "src/frame/popups/ISocialScreens.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx::standin {

// The login popup until the social screens exist: a message and a close button.
class StandinLoginToFacebookPopup : public BasePopup, public IPopup<> {
public:
    StandinLoginToFacebookPopup() = default;
    StandinLoginToFacebookPopup(const StandinLoginToFacebookPopup&) = default;
    void Show() override { AnimateShow(); }
};

// The rider setup's link-accounts popup until the social screens exist: nothing can be linked
// headless, so it only closes.
class StandinLinkSocialAccountsPopup : public BasePopup, public IPopup<> {
public:
    StandinLinkSocialAccountsPopup() = default;
    StandinLinkSocialAccountsPopup(const StandinLinkSocialAccountsPopup&) = default;
    void Show() override { AnimateShow(); }
};

// The nickname popup until the social screens exist. Apply takes the field's trimmed text as the new
// nickname when the naming rules allow it (NicknameRules): through the profile manager's EditNicknames
// with upload (stored under "newNickname", posted to the game service, ProfileChanged raised; without a
// manager only stored and announced), then runs the apply callback; in rider-setup mode an accepted
// name also closes it. A name the rules refuse is logged with the rule's warning and changes nothing.
class StandinChangeNamePopup : public BasePopup, public IPopup<ChangeNameInfoCallbackProvider> {
public:
    StandinChangeNamePopup() = default;
    StandinChangeNamePopup(const StandinChangeNamePopup&) = default;

    void Show(const ChangeNameInfoCallbackProvider& options) override;
    void OnEnable() override;
    void OnDisable() override;
    void Apply();

    const ChangeNameInfoCallbackProvider& options() const { return _options; }

    engine::Ref<engine::SdfText> _title;
    engine::Ref<engine::InputField> _nameField;
    engine::Ref<engine::Button> _applyButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

private:
    void OnCloseClicked() { Close(); }

    ChangeNameInfoCallbackProvider _options;
};

// The social screens' stand-in: opens the three popups above; no Facebook user is ever signed in.
class StandinSocialScreens : public ISocialScreens {
public:
    void ShowLoginToFacebook() override;
    void ShowNickname(const ChangeNameInfoCallbackProvider& options) override;
    void ShowLinkSocialAccountsStartSetup() override;
    void CloseLinkSocialAccountsStartSetup() override;
    std::string FacebookUserName() const override { return {}; }

    // Registers the three templates when nothing has.
    static void RegisterTemplates();
};

}  // namespace mx::standin
