#pragma once

#include <functional>

namespace mx {

// The popups the start-game order opens and closes. The popup manager side registers an implementation
// in the service container under this type; until then the stand-in of OrderInstall records the calls.
class IStartOrderPopups {
public:
    virtual ~IStartOrderPopups() = default;

    // The yes/no popup of the scene popup StartTutorialOffer, not kept for reuse; `yes` runs on its yes
    // button, nothing on no or close.
    virtual void ShowStartTutorialOffer(std::function<void()> yes) = 0;
    // The popup ReturnedLoginToFacebook, not kept for reuse.
    virtual void ShowReturnedLoginToFacebook() = 0;
    // Closes the awaiting-login popup of the social screens.
    virtual void CloseAwaitLogin() = 0;
};

}  // namespace mx
