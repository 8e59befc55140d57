#pragma once

#include <functional>

#include "src/frame/order/IStartOrderPopups.h"

namespace mx {

// The start-game order's popups on the popup manager. The tutorial offer is the frame's yes/no popup of
// the scene popup StartTutorialOffer. The returned-login offer and the awaiting-login popup belong to the
// social screens, which the composition root hands in (SetSocialPopups); without them the offer is
// logged and the close does nothing.
class StartOrderPopups : public IStartOrderPopups {
public:
    void ShowStartTutorialOffer(std::function<void()> yes) override;
    void ShowReturnedLoginToFacebook() override;
    void CloseAwaitLogin() override;

    static void SetSocialPopups(std::function<void()> showReturnedLogin, std::function<void()> closeAwaitLogin);

private:
    static inline std::function<void()> _showReturnedLogin;
    static inline std::function<void()> _closeAwaitLogin;
};

}  // namespace mx
