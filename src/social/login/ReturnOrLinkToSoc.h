#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/account/profile/ReturnOrLinkToSocPopupData.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx {

// The link-conflict popup: the social account belongs to another player. The left button (shown only
// when this account already has a social link) links it here anyway, the right one signs in as that
// player; each of its buttons closes it first.
class ReturnOrLinkToSoc : public BasePopup, public IPopup<ReturnOrLinkToSocPopupData> {
public:
    ReturnOrLinkToSoc() = default;
    ReturnOrLinkToSoc(const ReturnOrLinkToSoc&) = default;

    struct SocialUIGroup {
        engine::Ref<engine::GameObject> _linkAuth;
        engine::Ref<engine::GameObject> _authOnly;
    };

    engine::Ref<engine::Button> _leftButton;
    engine::Ref<engine::Button> _rightButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;
    std::vector<SocialUIGroup> _socialUIGroups;

    // Closes the wait popup, then opens this one.
    static void FastShow(const ReturnOrLinkToSocPopupData& data);

    void Show(const ReturnOrLinkToSocPopupData& data) override;
    void OnEnable() override;
    void OnDisable() override;
    void Close() override;
};

}  // namespace mx
