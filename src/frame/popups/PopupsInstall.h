#pragma once

namespace mx {

// Start-up of the popup gate, after the account and content installs and with the engine running:
//  - the refill timers' gate (IRefillPopupGate) in the service container, handing requests to the
//    scene's PopupsTests;
//  (the currency shop and the social screens it opens are the rewards' and the social stand-ins;)
//  - a PopupsTests in the menu, track, tutorial and practice scenes, and its component type
//    "PopupsTests" for scene data.
class PopupsInstall {
public:
    PopupsInstall() = delete;
    static void Install();
};

}  // namespace mx
