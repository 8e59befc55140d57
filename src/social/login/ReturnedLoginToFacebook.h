#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "src/frame/ui/BasePopup.h"
#include "src/frame/ui/IPopup.h"

namespace mx {

// The start-up offer to return to the Facebook account: log in (the order goes on with its yes state),
// or create a new account (its no state).
class ReturnedLoginToFacebook : public BasePopup, public IPopup<> {
public:
    ReturnedLoginToFacebook() = default;
    ReturnedLoginToFacebook(const ReturnedLoginToFacebook&) = default;

    engine::Ref<engine::Button> _logiinButton;
    engine::Ref<engine::Button> _createNewAccountButton;
    std::vector<engine::Ref<engine::Button>> _closeButtons;

    void Show() override;
    void YesLogin();
    void CreateNewAccount();
    void Close() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void OnLogin();
    void OnCreate();
};

}  // namespace mx
