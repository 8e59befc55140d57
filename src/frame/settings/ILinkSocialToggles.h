#pragma once

namespace mx {

// The social-link popup placed inside the settings' profile tab: sets its Facebook, Apple and Google
// toggles from the linked state of each account when the tab opens.
class ILinkSocialToggles {
public:
    virtual ~ILinkSocialToggles() = default;
    virtual void SetupToggles() = 0;
};

}  // namespace mx
