#pragma once

#include <functional>

#include "src/frame/order/IStartOrderPopups.h"

namespace mx {

// The start-game order's popups on the popup manager. The tutorial offer is the frame's yes/no popup of
// the scene popup StartTutorialOffer. The returned-login offer and the awaiting-login popup belong to the
// social screens, which do not exist yet: the offer is logged, the close does nothing.
class StartOrderPopups : public IStartOrderPopups {
public:
    void ShowStartTutorialOffer(std::function<void()> yes) override;
    void ShowReturnedLoginToFacebook() override;
    void CloseAwaitLogin() override;
};

}  // namespace mx
