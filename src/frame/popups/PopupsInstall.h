#pragma once

namespace mx {

// Start-up of the popup gate, after the account and content installs and with the engine running:
//  - the refill timers' gate (IRefillPopupGate) in the service container, handing requests to the
//    scene's PopupsTests;
//  - stand-ins of the currency shop (ICurrencyShopGate; the economy's logging one is replaced) and the social screens
//  (ISocialScreens) where the
//    container has none, with their popup templates where none are registered;
//  - a PopupsTests in the menu, track, tutorial and practice scenes, and its component type
//    "PopupsTests" for scene data.
class PopupsInstall {
public:
    PopupsInstall() = delete;
    static void Install();
};

}  // namespace mx
