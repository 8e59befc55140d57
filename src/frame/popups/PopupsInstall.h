#pragma once

#include "engine/core/Scene.h"

namespace mx {

// Start-up of the popup gate, with the engine running:
//  - the refill timers' gate (IRefillPopupGate) in the service container, handing requests to the
//    scene's PopupsTests;
//  - the component type "PopupsTests" for scene data.
// AddGate is the part of the scenes where popups open (the start-up adds it to the menu, track,
// tutorial and practice scenes). The currency shop and the social screens it opens are the rewards'
// and the social stand-ins.
class PopupsInstall {
public:
    PopupsInstall() = delete;
    static void Install();
    // A PopupsTests in the scene.
    static void AddGate(engine::Scene scene);
};

}  // namespace mx
